#pragma once
// The fields of a bitmap file's headers that the decoders here read, and the
// little-endian read they all use. Callers check the length before reading.
#include <QByteArray>
#include <QtEndian>

#include <optional>

// A file's bytes, as the readers here take them.
inline const uchar* ucharsOf(const QByteArray& file) { return reinterpret_cast<const uchar*>(file.constData()); }

template <class T>
T littleAt(const uchar* bytes, qsizetype offset) {
  return qFromLittleEndian<T>(bytes + offset);
}

template <class T>
T littleAt(const QByteArray& bytes, qsizetype offset) {
  return littleAt<T>(ucharsOf(bytes), offset);
}

// A file header ("BM", the file's size, where the rows start) and the usual
// information header that follows it.
inline constexpr int kFileHeader = 14;
inline constexpr int kInfoHeader = 40;

// The bytes a row of `width` pixels takes: rows are padded to 4 bytes.
constexpr qint64 rowBytes(qint64 width, int bits) { return (width * bits + 31) / 32 * 4; }

struct BitmapInfo {
  quint32 headerSize = 0;   // the size of the information header
  qint32 width = 0;
  qint32 height = 0;        // negative when the top row comes first
  quint16 bits = 0;         // per pixel
  quint32 compression = 0;  // 0: none
  quint32 coloursUsed = 0;  // palette entries; 0: as many as the bits can tell
};

struct BitmapHeader {
  quint32 dataOffset = 0;  // where the pixel rows start, from the file's start
  BitmapInfo info;
};

// The information header at `at` (a bitmap file's, or an icon's picture's),
// when there are 40 bytes there and it says it is at least that long.
std::optional<BitmapInfo> readBitmapInfo(const uchar* bytes, qint64 size, qint64 at);

// The headers of a "BM" file with an information header of the usual 40 bytes or
// more; nothing for any other bytes.
std::optional<BitmapHeader> readBitmapHeader(const uchar* bytes, qint64 size);
