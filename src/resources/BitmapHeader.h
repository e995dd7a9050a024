#pragma once
// The fields of a bitmap file's headers that the decoders here read, and the
// little-endian read they all use. Callers check the length before reading.
#include <QByteArray>
#include <QtEndian>

#include <optional>

template <class T>
T littleAt(const uchar* bytes, qsizetype offset) {
  return qFromLittleEndian<T>(bytes + offset);
}

template <class T>
T littleAt(const QByteArray& bytes, qsizetype offset) {
  return littleAt<T>(reinterpret_cast<const uchar*>(bytes.constData()), offset);
}

struct BitmapHeader {
  quint32 dataOffset = 0;   // where the pixel rows start, from the file's start
  quint32 headerSize = 0;   // the size of the information header
  qint32 width = 0;
  qint32 height = 0;        // negative when the top row comes first
  quint16 bits = 0;         // per pixel
  quint32 compression = 0;  // 0: none
};

// The header of a "BM" file with an information header of the usual 40 bytes or
// more; nothing for any other bytes.
std::optional<BitmapHeader> readBitmapHeader(const uchar* bytes, qint64 size);
