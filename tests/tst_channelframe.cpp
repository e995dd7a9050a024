// The framing both channels between editor starts share: what one side
// frames, the other reads back whole, however the bytes are cut up on the way.
#include <QtTest>

#include "EveryByte.h"
#include "platform/ChannelFrame.h"

class ChannelFrameTest : public QObject {
  Q_OBJECT
 private slots:
  void readsBackWhatWasFramed_data();
  void readsBackWhatWasFramed();
  void lengthOverTheLimitIsRefused();
  void bytesAfterTheMessageAreIgnored();
  void roomNeverReachesPastTheLargestFrame();
};

void ChannelFrameTest::readsBackWhatWasFramed_data() {
  QTest::addColumn<QByteArray>("message");
  QTest::addColumn<int>("piece");  // the bytes arrive this many at a time
  const QByteArray names("TORVANE\n/a/b.cog\0/c/d e.txt\0", 29);
  QTest::newRow("empty, whole") << QByteArray() << 100;
  QTest::newRow("names, whole") << names << 1000;
  QTest::newRow("names, byte by byte") << names << 1;
  QTest::newRow("names, three at a time") << names << 3;
  QTest::newRow("every byte value, 7 at a time") << everyByte() << 7;
  QTest::newRow("exactly the limit") << QByteArray(64, 'x') << 5;
}

void ChannelFrameTest::readsBackWhatWasFramed() {
  QFETCH(QByteArray, message);
  QFETCH(int, piece);
  const QByteArray frame = FrameMessage(message);
  QCOMPARE(frame.size(), message.size() + 4);
  FrameReader reader(64 < message.size() ? message.size() : 64);
  for (qsizetype at = 0; at < frame.size(); at += piece) {
    QCOMPARE(reader.state(), FrameReader::State::Incomplete);
    QVERIFY(reader.Message().isEmpty());
    reader.Add(frame.mid(at, piece));
  }
  QCOMPARE(reader.state(), FrameReader::State::Complete);
  QCOMPARE(reader.Message(), message);
}

void ChannelFrameTest::lengthOverTheLimitIsRefused() {
  FrameReader reader(10);
  QCOMPARE(reader.Add(FrameMessage(QByteArray(11, 'x')).left(4)), FrameReader::State::TooLarge);
  QVERIFY(reader.Message().isEmpty());
  // Nothing after it is heard either.
  QCOMPARE(reader.Add(QByteArray(11, 'x')), FrameReader::State::TooLarge);
  // A length with its top bit set is no negative size.
  FrameReader other(10);
  QCOMPARE(other.Add(QByteArray::fromHex("ffffffff")), FrameReader::State::TooLarge);
}

void ChannelFrameTest::bytesAfterTheMessageAreIgnored() {
  FrameReader reader(100);
  QCOMPARE(reader.Add(FrameMessage("one") + FrameMessage("two")), FrameReader::State::Complete);
  QCOMPARE(reader.Message(), QByteArray("one"));
  QCOMPARE(reader.Add(QByteArray("more")), FrameReader::State::Complete);
  QCOMPARE(reader.Message(), QByteArray("one"));
  // The length is big-endian, as every sender has written it.
  FrameReader bigEndian(100);
  QCOMPARE(bigEndian.Add(QByteArray::fromHex("00000003") + "abcdef"), FrameReader::State::Complete);
  QCOMPARE(bigEndian.Message(), QByteArray("abc"));
}

void ChannelFrameTest::roomNeverReachesPastTheLargestFrame() {
  FrameReader reader(8);
  QCOMPARE(reader.Room(), 12);
  reader.Add(QByteArray::fromHex("00000008") + "abc");
  QCOMPARE(reader.Room(), 5);
}

QTEST_APPLESS_MAIN(ChannelFrameTest)
#include "tst_channelframe.moc"
