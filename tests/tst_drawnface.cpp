// The face a font is drawn in is found without the font system's search for missing faces,
// and it is the face Qt itself draws the font in; the text box looks as it always did.
#include <QtTest>

#include <QFontInfo>

#include "platform/FontFaces.h"
#include "controls/TextBox.h"

namespace {
QFont withSubstitutes(const QString& family, const QStringList& substitutes) {
  QFont::insertSubstitutions(family, substitutes);
  return QFont(family);
}

QByteArray everyByte() {
  QByteArray text;
  for (int i = 1; i < 256; ++i) {
    text += char(i);
    if (i % 32 == 0) text += "\r\n";
  }
  return text;
}

QByteArray scintillaFace(TextBox& box, int style) {
  char name[128] = {};
  box.SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, static_cast<unsigned long>(style), static_cast<void*>(name));
  return QByteArray(name);
}
}  // namespace

class DrawnFaceTest : public QObject {
  Q_OBJECT
 private slots:
  void isTheFaceQtDrawsIn_data();
  void isTheFaceQtDrawsIn();
  void missingEverywhereIsLeftToTheFontSystem();
  void textBoxLooksAsItsDesignedFaceDoes();
};

void DrawnFaceTest::isTheFaceQtDrawsIn_data() {
  QTest::addColumn<QFont>("font");
  QTest::addColumn<QString>("face");
  QTest::newRow("installed") << QFont(QStringLiteral("DejaVu Sans")) << "DejaVu Sans";
  QTest::newRow("installed, named in other letters") << QFont(QStringLiteral("dejavu SANS")) << "dejavu SANS";
  QTest::newRow("missing, its second substitute installed")
      << withSubstitutes(QStringLiteral("Torvane Missing Face A"),
                         {QStringLiteral("Torvane Missing Face B"), QStringLiteral("Liberation Sans"),
                          QStringLiteral("DejaVu Sans")})
      << "Liberation Sans";
  QTest::newRow("the document's face") << documentFont() << QString();  // whatever this machine has
}

void DrawnFaceTest::isTheFaceQtDrawsIn() {
  QFETCH(QFont, font);
  QFETCH(QString, face);
  QCOMPARE(drawnFace(font).toCaseFolded(), QFontInfo(font).family().toCaseFolded());
  if (!face.isEmpty()) QCOMPARE(drawnFace(font), face);
}

void DrawnFaceTest::missingEverywhereIsLeftToTheFontSystem() {
  const QFont font = withSubstitutes(QStringLiteral("Torvane Missing Face C"), {QStringLiteral("Torvane Missing Face D")});
  QCOMPARE(drawnFace(font), QString());
  QVERIFY(!QFontInfo(font).family().isEmpty());  // the font system's search still finds a face
}

void DrawnFaceTest::textBoxLooksAsItsDesignedFaceDoes() {
  TextBox box;
  box.resize(700, 300);
  box.SetText(everyByte());
  QCOMPARE(box.FontName(), documentFont().family());
  const QString face = drawnFace(documentFont());
  QVERIFY(!face.isEmpty());
  QCOMPARE(scintillaFace(box, 0), face.toLatin1());  // drawn in the installed face, named straight away
  const QImage drawn = box.grab().toImage();
  // Given the designed face's name, as the text box always gave it, Scintilla draws the same.
  box.setFont(box.font());
  QCOMPARE(scintillaFace(box, 0), documentFont().family().toLatin1());
  QCOMPARE(box.grab().toImage(), drawn);
}

QTEST_MAIN(DrawnFaceTest)
#include "tst_drawnface.moc"
