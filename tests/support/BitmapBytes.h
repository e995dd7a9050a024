#pragma once
// Windows bitmap files built byte by byte, as the picture tests make their fixtures: the
// little-endian fields and the two headers every such file starts with.
#include <QByteArray>
#include <QtEndian>

inline void put16(QByteArray& b, qsizetype at, quint16 v) { qToLittleEndian(v, b.data() + at); }
inline void put32(QByteArray& b, qsizetype at, quint32 v) { qToLittleEndian(v, b.data() + at); }

// The file header over the first 14 bytes: "BM", the file's size as it is now, and where its
// pixels start.
inline void putFileHeader(QByteArray& b, qsizetype pixelsAt) {
  b[0] = 'B';
  b[1] = 'M';
  put32(b, 2, quint32(b.size()));
  put32(b, 10, quint32(pixelsAt));
}

// The 40-byte information header's size, width, height (negative: top row first), one plane
// and the bits per pixel, at `at`; the fields after those are left as they are.
inline void putInfoHeader(QByteArray& b, qsizetype at, int width, int height, int bits) {
  put32(b, at, 40);
  put32(b, at + 4, quint32(width));
  put32(b, at + 8, quint32(height));
  put16(b, at + 12, 1);
  put16(b, at + 14, quint16(bits));
}
