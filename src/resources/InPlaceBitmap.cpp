#include "resources/InPlaceBitmap.h"

#include <QResource>

#include "resources/BitmapHeader.h"

QImage inPlaceBitmap(const uchar* bytes, qint64 size) {
  constexpr int kLargest = 1 << 15;
  const std::optional<BitmapHeader> header = readBitmapHeader(bytes, size);
  if (!header) return {};
  const quint32 dataOffset = header->dataOffset;
  const BitmapInfo& info = header->info;
  const qint32 width = info.width, height = info.height;
  // Top row first (a negative height), so that the rows run as QImage's do.
  if (info.bits != 32 || info.compression != 0 || width <= 0 || width > kLargest || height >= 0 || height < -kLargest)
    return {};
  const qint64 stride = rowBytes(width, 32);
  if (qint64(dataOffset) < kFileHeader + qint64(info.headerSize) || qint64(dataOffset) + stride * -qint64(height) > size)
    return {};
  const uchar* rows = bytes + dataOffset;
  const QImage image(rows, width, -height, qsizetype(stride), QImage::Format_RGB32);
  // QImage reads its pixels 32 bits at a time.
  return quintptr(rows) % alignof(quint32) == 0 ? image : image.copy();
}

QImage inPlaceBitmap(const QString& path) {
  const QResource resource(path);
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) return {};
  return inPlaceBitmap(resource.data(), resource.size());
}
