// The small palette pictures, decoded without Qt's readers, are pixel for pixel what those
// readers make of the same files; what the decoder does not read is left to them.
#include <QtTest>

#include <QBuffer>
#include <QImageReader>
#include <QResource>

#include "BitmapBytes.h"
#include "resources/PalettePictures.h"
#include "resources/Pictures.h"

namespace {

QByteArray resourceBytes(const QString& name) {
  Pictures::registerResources();
  return QResource(QStringLiteral(":/pictures/") + name).uncompressedData();
}

// Qt's reading of every image in the bytes, in the decoder's formats.
QList<QImage> readByQt(const QByteArray& bytes, const char* format, QImage::Format as) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  QList<QImage> images;
  const int count = qMax(reader.imageCount(), 1);  // a bitmap reader counts none
  for (int i = 0; i < count && (i == 0 || reader.jumpToImage(i)); ++i) images.append(reader.read().convertToFormat(as));
  return images;
}

// Palette indices for a width x height picture: every pixel differs from its neighbours.
int indexAt(int x, int y, int colours) { return (x * 3 + y * 5 + x * y) % colours; }

QList<QRgb> palette(int colours) {
  QList<QRgb> p;
  for (int i = 0; i < colours; ++i) p.append(qRgb(i * 37 % 256, i * 91 % 256, 255 - i * 13 % 256));
  return p;
}

// The rows of a 4- or 8-bit picture, bottom row first, each padded to four bytes.
QByteArray paletteRows(int width, int height, int bits, int colours) {
  const int stride = (width * bits + 31) / 32 * 4;
  QByteArray rows(stride * height, '\0');
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      char& byte = rows[(height - 1 - y) * stride + x * bits / 8];
      const int index = indexAt(x, y, colours);
      byte = char(bits == 8 ? index : uchar(byte) | (x % 2 == 0 ? index << 4 : index));
    }
  return rows;
}

QByteArray infoHeader(int width, int height, int bits, int colours) {
  QByteArray h(40, '\0');
  putInfoHeader(h, 0, width, height, bits);
  put32(h, 32, quint32(colours));
  for (QRgb c : palette(colours)) {
    h.append(char(qBlue(c)));
    h.append(char(qGreen(c)));
    h.append(char(qRed(c)));
    h.append('\0');
  }
  return h;
}

QByteArray bitmap(int width, int height, int bits, int colours) {
  const QByteArray header = infoHeader(width, height, bits, colours);
  QByteArray b(14, '\0');
  b += header + paletteRows(width, height, bits, colours);
  putFileHeader(b, 14 + header.size());
  return b;
}

// An icon (type 1) or cursor (type 2) file of `sizes` square images, each with a mask that
// makes a diagonal band see-through.
QByteArray icon(const QList<int>& sizes, int bits, int colours, quint16 type = 1) {
  QByteArray file(6 + 16 * sizes.size(), '\0');
  put16(file, 2, type);
  put16(file, 4, quint16(sizes.size()));
  for (int i = 0; i < sizes.size(); ++i) {
    const int n = sizes[i];
    const int maskStride = (n + 31) / 32 * 4;
    QByteArray mask(maskStride * n, '\0');
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x)
        if ((x + y) % 5 < 2) mask[(n - 1 - y) * maskStride + x / 8] = char(uchar(mask[(n - 1 - y) * maskStride + x / 8]) | (0x80 >> (x % 8)));
    const QByteArray image = infoHeader(n, 2 * n, bits, colours) + paletteRows(n, n, bits, colours) + mask;
    const qsizetype entry = 6 + 16 * i;
    file[entry] = char(n);
    file[entry + 1] = char(n);
    put16(file, entry + 4, type == 2 ? 3 : 1);  // a cursor's hot spot where an icon has planes and depth
    put16(file, entry + 6, type == 2 ? 4 : quint16(bits));
    put32(file, entry + 8, quint32(image.size()));
    put32(file, entry + 12, quint32(file.size()));
    file += image;
  }
  return file;
}

}  // namespace

class PalettePicturesTest : public QObject {
  Q_OBJECT
 private slots:
  void bitmapsAsQtReadsThem_data();
  void bitmapsAsQtReadsThem();
  void iconsAsQtReadsThem_data();
  void iconsAsQtReadsThem();
  void othersAreLeftToQt_data();
  void othersAreLeftToQt();
  void programPicturesAsFromTheirFiles();
};

void PalettePicturesTest::bitmapsAsQtReadsThem_data() {
  QTest::addColumn<QByteArray>("file");
  for (const char* name : {"imgFileNewButtonUp", "imgFileNewButtonDn", "imgFileOpenButtonUp", "imgFileOpenButtonDn",
                           "imgCutButtonUp", "imgCutButtonDn", "imgCopyButtonUp", "imgCopyButtonDn",
                           "imgPasteButtonUp", "imgPasteButtonDn"})
    QTest::newRow(name) << resourceBytes(QString::fromLatin1(name) + ".bmp");
  QTest::newRow("4 bits, odd width") << bitmap(7, 3, 4, 16);
  QTest::newRow("4 bits, fewer colours") << bitmap(9, 4, 4, 9);
  QTest::newRow("8 bits, width off the row padding") << bitmap(5, 6, 8, 256);
  QTest::newRow("8 bits, fewer colours") << bitmap(33, 2, 8, 40);
}

void PalettePicturesTest::bitmapsAsQtReadsThem() {
  QFETCH(QByteArray, file);
  const QImage decoded = decodePaletteBitmap(file);
  QVERIFY(!decoded.isNull());
  QCOMPARE(decoded.format(), QImage::Format_RGB32);
  QCOMPARE(QList<QImage>{decoded}, readByQt(file, "bmp", QImage::Format_RGB32));
}

void PalettePicturesTest::iconsAsQtReadsThem_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::newRow("program icon") << resourceBytes(QStringLiteral("program.ico"));
  QTest::newRow("quit icon, two sizes") << resourceBytes(QStringLiteral("quit.ico"));
  QTest::newRow("hand cursor") << resourceBytes(QStringLiteral("hand.cur"));
  QTest::newRow("4 bits, three sizes") << icon({16, 24, 32}, 4, 16);
  QTest::newRow("8 bits, fewer colours") << icon({20}, 8, 70);
  QTest::newRow("cursor, 8 bits") << icon({32}, 8, 256, 2);
}

void PalettePicturesTest::iconsAsQtReadsThem() {
  QFETCH(QByteArray, file);
  const QList<QImage> decoded = decodePaletteIcon(file);
  QVERIFY(!decoded.isEmpty());
  for (const QImage& image : decoded) QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
  QCOMPARE(decoded, readByQt(file, "ico", QImage::Format_ARGB32_Premultiplied));
}

void PalettePicturesTest::othersAreLeftToQt_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<bool>("isIcon");
  QTest::newRow("24-bit bitmap") << resourceBytes(QStringLiteral("clouds.bmp")) << false;
  QTest::newRow("1-bit bitmap") << bitmap(8, 8, 1, 2) << false;
  QByteArray b = bitmap(8, 4, 4, 16);
  put32(b, 30, 2);
  QTest::newRow("run-length bitmap") << b << false;
  b = bitmap(8, 4, 4, 16);
  put32(b, 22, quint32(-4));
  QTest::newRow("top row first") << b << false;
  QTest::newRow("rows cut short") << bitmap(8, 4, 4, 16).chopped(1) << false;
  b = bitmap(8, 4, 4, 4);  // indices up to 3 only...
  b[b.size() - 1] = char(0xFF);  // ...but one says 15
  QTest::newRow("index outside the palette") << b << false;
  b = bitmap(8, 4, 8, 8);
  put32(b, 46, 300);
  QTest::newRow("more colours than the depth holds") << b << false;
  QTest::newRow("not a bitmap") << QByteArray("GIF89a and more bytes than a bitmap's headers need, surely") << false;

  QTest::newRow("1-bit icon") << icon({16}, 1, 2) << true;
  b = icon({16, 32}, 4, 16);
  b[6 + 16] = char(31);  // the second image's width in the directory
  QTest::newRow("directory and image disagree") << b << true;
  QTest::newRow("mask cut short") << icon({16}, 4, 16).chopped(1) << true;
  b = icon({16}, 4, 16);
  b.replace(6 + 16, 4, "\x89PNG");
  QTest::newRow("PNG image") << b << true;
  b = icon({16}, 4, 16);
  put16(b, 2, 3);
  QTest::newRow("neither icon nor cursor") << b << true;
}

void PalettePicturesTest::othersAreLeftToQt() {
  QFETCH(QByteArray, file);
  QFETCH(bool, isIcon);
  if (isIcon)
    QVERIFY(decodePaletteIcon(file).isEmpty());
  else
    QVERIFY(decodePaletteBitmap(file).isNull());
}

// What the program shows is what the files give through Qt's own pictures and icons.
void PalettePicturesTest::programPicturesAsFromTheirFiles() {
  const QString at = QStringLiteral(":/pictures/");
  for (const char* name : {"imgFileNewButtonUp", "imgCutButtonDn", "imgPasteButtonUp"})
    QCOMPARE(Pictures::toolbarPicture(QString::fromLatin1(name)).toImage(),
             QPixmap(at + QString::fromLatin1(name) + ".bmp").toImage());
  for (const auto& [mine, file] : {std::pair{Pictures::programIcon(), QIcon(at + "program.ico")},
                                   std::pair{Pictures::quitIcon(), QIcon(at + "quit.ico")}}) {
    QCOMPARE(mine.availableSizes(), file.availableSizes());
    for (int size : {16, 24, 32, 48})
      for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
        QCOMPARE(mine.pixmap(size, mode).toImage(), file.pixmap(size, mode).toImage());
  }
  const QCursor hand = Pictures::handCursor();
  QCOMPARE(hand.hotSpot(), QPoint(12, 1));
  QCOMPARE(hand.pixmap().toImage(), QPixmap(at + "hand.cur").toImage());
}

QTEST_MAIN(PalettePicturesTest)
#include "tst_palettepictures.moc"
