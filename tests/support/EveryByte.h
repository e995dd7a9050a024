#pragma once
#include <QByteArray>

// Every byte value once, 0 to 255.
inline QByteArray everyByte() {
  QByteArray bytes;
  for (int b = 0; b < 256; ++b) bytes.append(char(b));
  return bytes;
}
