#include "resources/PalettePictures.h"

#include "resources/BitmapHeader.h"

namespace {

// The colour indices of a 4- or 8-bit pixel row.
int indexAt(const uchar* row, int x, int bits) {
  return bits == 8 ? row[x] : (x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F);
}

// Palette pixels, bottom row first, of a bitmap with the information header `info`, its palette
// at `paletteAt` and its rows at `dataAt` (-1: right after the palette): the colours (their
// alpha 255); false when the header or the data is not of the kind read here. `height` is
// the picture's own (an icon's header counts the mask rows too).
struct PaletteRows {
  QList<QRgb> palette;
  const uchar* rows = nullptr;
  int width = 0, height = 0, bits = 0;
  qsizetype stride = 0;
};

bool readPaletteRows(const QByteArray& file, const BitmapInfo& info, qsizetype paletteAt, qsizetype dataAt, int height,
                     PaletteRows& out) {
  const qint32 width = info.width;
  const quint16 bits = info.bits;
  if (info.headerSize != kInfoHeader) return false;
  if ((bits != 4 && bits != 8) || info.compression != 0 || width <= 0 || width > 256 || height <= 0 || height > 256)
    return false;
  const quint32 colours = info.coloursUsed ? info.coloursUsed : 1u << bits;
  if (colours > (1u << bits)) return false;
  if (dataAt < 0) dataAt = paletteAt + 4 * qsizetype(colours);
  const qsizetype stride = rowBytes(width, bits);
  if (file.size() < paletteAt + 4 * qsizetype(colours) || dataAt < paletteAt + 4 * qsizetype(colours) ||
      file.size() < dataAt + stride * height)
    return false;
  out.palette.clear();
  for (quint32 i = 0; i < colours; ++i) {
    const uchar* c = ucharsOf(file) + paletteAt + 4 * i;
    out.palette.append(qRgb(c[2], c[1], c[0]));
  }
  out.rows = ucharsOf(file) + dataAt;
  out.width = width;
  out.height = height;
  out.bits = bits;
  out.stride = stride;
  return true;
}

// The picture of the rows, top row first, in `format`; each pixel's colour given by `colour`
// (false when an index lies outside the palette).
template <class Colour>
QImage picture(const PaletteRows& in, QImage::Format format, Colour colour) {
  QImage image(in.width, in.height, format);
  for (int y = 0; y < in.height; ++y) {
    const uchar* row = in.rows + (in.height - 1 - y) * in.stride;
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < in.width; ++x) {
      const int index = indexAt(row, x, in.bits);
      if (index >= in.palette.size()) return {};
      out[x] = colour(x, y, in.palette[index]);
    }
  }
  return image;
}

QImage iconImage(const QByteArray& ico, int entry) {
  const qsizetype at = 6 + 16 * qsizetype(entry);
  const int width = uchar(ico[at]) ? uchar(ico[at]) : 256;
  const int height = uchar(ico[at + 1]) ? uchar(ico[at + 1]) : 256;
  const quint32 offset = littleAt<quint32>(ico, at + 12);
  const std::optional<BitmapInfo> info = readBitmapInfo(ucharsOf(ico), ico.size(), offset);
  PaletteRows colours;
  if (!info || !readPaletteRows(ico, *info, offset + kInfoHeader, -1, height, colours) || colours.width != width ||
      info->height != 2 * height)
    return {};
  // The mask follows the colour rows: one bit a pixel, set where the picture is see-through.
  const qsizetype maskStride = rowBytes(width, 1);
  const uchar* mask = colours.rows + colours.stride * height;
  if (mask + maskStride * height > ucharsOf(ico) + ico.size()) return {};
  return picture(colours, QImage::Format_ARGB32_Premultiplied, [&](int x, int y, QRgb c) {
    const uchar bits = mask[(height - 1 - y) * maskStride + x / 8];
    return (bits & (0x80 >> (x % 8))) ? QRgb(0) : c;
  });
}

}  // namespace

QImage decodePaletteBitmap(const QByteArray& bmp) {
  const std::optional<BitmapHeader> header = readBitmapHeader(ucharsOf(bmp), bmp.size());
  if (!header) return {};
  PaletteRows rows;
  if (!readPaletteRows(bmp, header->info, kFileHeader + kInfoHeader, header->dataOffset, header->info.height, rows))
    return {};  // bottom row first only
  return picture(rows, QImage::Format_RGB32, [](int, int, QRgb c) { return c; });
}

QList<QImage> decodePaletteIcon(const QByteArray& ico) {
  if (ico.size() < 6 || littleAt<quint16>(ico, 0) != 0) return {};
  const quint16 type = littleAt<quint16>(ico, 2);
  const int count = littleAt<quint16>(ico, 4);
  if ((type != 1 && type != 2) || count == 0 || ico.size() < 6 + 16 * qsizetype(count)) return {};
  QList<QImage> images;
  for (int i = 0; i < count; ++i) {
    QImage image = iconImage(ico, i);
    if (image.isNull()) return {};
    images.append(image);
  }
  return images;
}
