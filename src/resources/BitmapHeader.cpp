#include "resources/BitmapHeader.h"

std::optional<BitmapHeader> readBitmapHeader(const uchar* bytes, qint64 size) {
  constexpr int kFileHeader = 14, kInfoHeader = 40;
  if (!bytes || size < kFileHeader + kInfoHeader || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  BitmapHeader header;
  header.dataOffset = littleAt<quint32>(bytes, 10);
  header.headerSize = littleAt<quint32>(bytes, 14);
  header.width = littleAt<qint32>(bytes, 18);
  header.height = littleAt<qint32>(bytes, 22);
  header.bits = littleAt<quint16>(bytes, 28);
  header.compression = littleAt<quint32>(bytes, 30);
  if (header.headerSize < kInfoHeader) return std::nullopt;
  return header;
}
