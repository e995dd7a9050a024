#include "resources/BitmapHeader.h"

std::optional<BitmapInfo> readBitmapInfo(const uchar* bytes, qint64 size, qint64 at) {
  if (!bytes || at < 0 || size < at + kInfoHeader) return std::nullopt;
  BitmapInfo info;
  info.headerSize = littleAt<quint32>(bytes, at);
  info.width = littleAt<qint32>(bytes, at + 4);
  info.height = littleAt<qint32>(bytes, at + 8);
  info.bits = littleAt<quint16>(bytes, at + 14);
  info.compression = littleAt<quint32>(bytes, at + 16);
  info.coloursUsed = littleAt<quint32>(bytes, at + 32);
  if (info.headerSize < kInfoHeader) return std::nullopt;
  return info;
}

std::optional<BitmapHeader> readBitmapHeader(const uchar* bytes, qint64 size) {
  if (!bytes || size < kFileHeader || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  const std::optional<BitmapInfo> info = readBitmapInfo(bytes, size, kFileHeader);
  if (!info) return std::nullopt;
  return BitmapHeader{littleAt<quint32>(bytes, 10), *info};
}
