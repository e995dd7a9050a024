// A picture kept decoded is shown straight from the program's memory, and it is exactly the
// picture it stands for.
#include <QtTest>

#include <QResource>

#include "BitmapBytes.h"
#include "resources/InPlaceBitmap.h"
#include "resources/Pictures.h"

namespace {

const QList<QRgb> kPixels = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
                             qRgb(1, 2, 3),   qRgb(250, 251, 252), qRgb(128, 64, 32)};

// A 3 x 2 bitmap of kPixels, 32 bits a pixel, top row first, its rows `offset` bytes in.
QByteArray bitmap32(int offset = 56) {
  QByteArray b(offset + 4 * 3 * 2, '\0');
  putFileHeader(b, offset);
  putInfoHeader(b, 14, 3, -2, 32);
  for (int i = 0; i < kPixels.size(); ++i) put32(b, offset + 4 * i, kPixels[i]);
  return b;
}

QImage expectedPixels() {
  QImage image(3, 2, QImage::Format_RGB32);
  for (int i = 0; i < kPixels.size(); ++i) image.setPixel(i % 3, i / 3, kPixels[i]);
  return image;
}

bool within(const uchar* p, const uchar* begin, qint64 size) { return p >= begin && p < begin + size; }

}  // namespace

class InPlaceBitmapTest : public QObject {
  Q_OBJECT
 private slots:
  void readsTheRowsWhereTheyLie();
  void copiesRowsThatAreNotAligned();
  void refusesOtherBitmaps_data();
  void refusesOtherBitmaps();
  void bannerIsTheJpegKeptDecoded();
  void bannerIsShownWithoutACopy();
};

void InPlaceBitmapTest::readsTheRowsWhereTheyLie() {
  const QByteArray b = bitmap32();
  const auto* bytes = reinterpret_cast<const uchar*>(b.constData());
  const QImage image = inPlaceBitmap(bytes, b.size());
  QCOMPARE(image.format(), QImage::Format_RGB32);
  QCOMPARE(image, expectedPixels());
  QCOMPARE(image.constBits(), bytes + 56);
  // Qt's own reader sees the same picture in the file.
  QImage read;
  QVERIFY(read.loadFromData(b, "BMP"));
  QCOMPARE(read.convertToFormat(QImage::Format_RGB32), expectedPixels());
}

void InPlaceBitmapTest::copiesRowsThatAreNotAligned() {
  const QByteArray b = QByteArray(1, '\0') + bitmap32();  // every row one byte off
  const auto* bytes = reinterpret_cast<const uchar*>(b.constData()) + 1;
  QVERIFY(quintptr(bytes + 56) % 4 != 0);
  const QImage image = inPlaceBitmap(bytes, b.size() - 1);
  QCOMPARE(image, expectedPixels());
  QVERIFY(!within(image.constBits(), bytes, b.size() - 1));
}

void InPlaceBitmapTest::refusesOtherBitmaps_data() {
  QTest::addColumn<QByteArray>("file");
  QByteArray b = bitmap32();
  QTest::newRow("cut short") << b.left(b.size() - 1);
  QTest::newRow("headers only") << b.left(54);
  b = bitmap32();
  b[1] = 'A';
  QTest::newRow("not a bitmap") << b;
  b = bitmap32();
  put32(b, 22, 2);
  QTest::newRow("bottom row first") << b;
  b = bitmap32();
  put16(b, 28, 24);
  QTest::newRow("24 bits") << b;
  b = bitmap32();
  put32(b, 30, 3);
  QTest::newRow("bit fields") << b;
  b = bitmap32();
  put32(b, 10, 40);
  QTest::newRow("rows inside the headers") << b;
  b = bitmap32();
  put32(b, 18, 0);
  QTest::newRow("no width") << b;
}

void InPlaceBitmapTest::refusesOtherBitmaps() {
  QFETCH(QByteArray, file);
  QVERIFY(inPlaceBitmap(reinterpret_cast<const uchar*>(file.constData()), file.size()).isNull());
}

void InPlaceBitmapTest::bannerIsTheJpegKeptDecoded() {
  Pictures::registerResources();
  const QImage jpeg = QImage(QStringLiteral(":/pictures/banner.jpg")).convertToFormat(QImage::Format_RGB32);
  QCOMPARE(jpeg.size(), QSize(1440, 360));
  // The stored bitmap, read by Qt's own reader and as the program reads it.
  QCOMPARE(QImage(QStringLiteral(":/pictures/banner.bmp")).convertToFormat(QImage::Format_RGB32), jpeg);
  QCOMPARE(inPlaceBitmap(QStringLiteral(":/pictures/banner.bmp")), jpeg);
  QCOMPARE(Pictures::banner().toImage().convertToFormat(QImage::Format_RGB32), jpeg);
}

void InPlaceBitmapTest::bannerIsShownWithoutACopy() {
  Pictures::registerResources();
  const QResource resource(QStringLiteral(":/pictures/banner.bmp"));
  QVERIFY(resource.isValid());
  QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
  const QImage image = inPlaceBitmap(resource.fileName());
  QVERIFY(within(image.constBits(), resource.data(), resource.size()));
  QVERIFY(within(Pictures::banner().toImage().constBits(), resource.data(), resource.size()));
  // Every pixel opaque, as the format it is read in has it.
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(row[x]) != 255) QFAIL(qPrintable(QStringLiteral("pixel %1, %2 is not opaque").arg(x).arg(y)));
  }
}

QTEST_MAIN(InPlaceBitmapTest)
#include "tst_inplacebitmap.moc"
