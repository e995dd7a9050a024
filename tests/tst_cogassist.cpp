// Assist in the Cog menu: the completion list, call tips, hover texts and
// the jump keys, driven by keys as the user presses them; and with Assist
// off, every key exactly as before.
#include <QtTest>
#include <QLabel>

#include "CogSteps.h"
#include "DocumentText.h"
#include "cog/Tables.h"
#include "cogedit/CogAssist.h"
#include "cogedit/CompletionPopup.h"
#include "cogedit/SignatureFormat.h"
#include "cogedit/TipWindow.h"
#include "windows/StatusBar.h"
#include "workspace/CloseDocuments.h"
#include "workspace/OpenFiles.h"
#include "workspace/SaveFiles.h"

class CogAssistTest : public QObject {
  Q_OBJECT
 private slots:
  void assistOffLeavesEveryKeyAsItWas_data();
  void assistOffLeavesEveryKeyAsItWas();
  void assistFollowsTheDocuments();
  void completionInsertsTheTablesSpelling_data();
  void completionInsertsTheTablesSpelling();
  void entriesShowWhatTheyAre();
  void typingNarrowsAndEscapeCloses();
  void returnWithoutAListEndsTheLine();
  void ctrlSpaceOpensTheListByHand();
  void signaturesWrittenOut_data();
  void signaturesWrittenOut();
  void callTipFollowsTheCommas();
  void callTipFollowsTheCaret();
  void goToDefinitionAndBack();
  void nothingToGoToSaysSoAndStays_data();
  void nothingToGoToSaysSoAndStays();
  void hoverShowsWhatANameIs_data();
  void hoverShowsWhatANameIs();
  void aScriptThatDoesNotParseStillCompletes();
  void nothingStaleFromAClosedDocument();
  void aVeryLongLineStaysUsable();
  void binaryTextIsLeftAlone();
};

namespace {

// The lift script with an empty line where "@" stands, inside the arrived
// handler's code, and the caret on it.
const char kPlace[] = "   SetTimer(waittime);\r\n";
struct Typing {
  frmNotePad* document = nullptr;
  TextBox* box = nullptr;
  int at = 0;  // where the typing started
  QByteArray before;
};

Typing openLift(CogEnv& c, bool assist, const QByteArray& line = "   ") {
  QByteArray text = liftScript();
  const int place = int(text.indexOf(kPlace));
  text.insert(place, line + "\r\n");
  Typing t;
  t.document = c.open(QStringLiteral("lift.cog"), text);
  t.box = t.document->Text1;
  if (assist != c.cog->choices.assist) c.menu(t.document).assist->trigger();
  t.at = place + int(line.size());
  t.box->SetSelStart(t.at);
  t.before = text;
  return t;
}

void type(TextBox* box, const char* keys) {
  QTest::keyClicks(box, QString::fromLatin1(keys));
  QCoreApplication::processEvents();
}

void press(TextBox* box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(box, key, modifiers);
  QCoreApplication::processEvents();
}

// The line the caret is on, without its line end.
QByteArray caretLine(TextBox* box) {
  const QByteArray text = box->Text();
  const int caret = box->SelStart();
  const int start = int(text.lastIndexOf('\n', caret - 1)) + 1;
  int end = int(text.indexOf('\r', caret));
  if (end < 0) end = int(text.size());
  return text.mid(start, end - start);
}

// The help's windows showing anywhere: the list and the tips.
int shownHelpWindows() {
  int shown = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && (qobject_cast<CompletionPopup*>(w) || qobject_cast<TipWindow*>(w))) ++shown;
  return shown;
}

CogAssist& assistOf(CogEnv& c, frmNotePad* document) {
  CogAssist* assist = c.cog->AssistOf(*document);
  if (!assist) qFatal("no help in %s", qPrintable(document->Caption()));
  return *assist;
}

QString statusText(CogEnv& c) { return static_cast<StatusBar*>(c.env.frame->statusBar())->textPanel->text(); }

}  // namespace

// Each row's keys are pressed in a document of the program without the COG
// editing, and in one with Assist off (after it was on once): the texts,
// carets and selections come out the same, and nothing else shows.
void CogAssistTest::assistOffLeavesEveryKeyAsItWas_data() {
  QTest::addColumn<QString>("keys");  // letters as typed; {Name} for a key
  QTest::newRow("two letters and Return") << "ge{Return}";
  QTest::newRow("a word and Tab") << "GetThi{Tab}x";
  QTest::newRow("Escape") << "Pl{Escape}a";
  QTest::newRow("a call's bracket and commas") << "PlayKey(a, b{Escape}, c);";
  QTest::newRow("Ctrl+Space") << "Se{CtrlSpace}x";
  QTest::newRow("Up, Down, PageDown") << "ge{Down}{Down}{Up}{PageDown}x";
  QTest::newRow("F12 and Alt+Left") << "call light_on{Left}{Left}{F12}{AltLeft}x";
  QTest::newRow("Backspace") << "lif{Backspace}{Backspace}x{Return}";
}

void CogAssistTest::assistOffLeavesEveryKeyAsItWas() {
  QFETCH(QString, keys);
  const auto run = [&](TestEnv& env, frmNotePad* document) {
    activate(env, document);
    if (QTest::currentTestFailed()) return;
    TextBox* box = document->Text1;
    const QByteArray text = box->Text();
    box->SetSelStart(int(text.indexOf(kPlace)));
    for (int i = 0; i < keys.size(); ++i) {
      if (keys[i] != QLatin1Char('{')) {
        QTest::keyClick(box, keys[i].toLatin1());
        continue;
      }
      const int close = int(keys.indexOf(QLatin1Char('}'), i));
      const QString name = keys.mid(i + 1, close - i - 1);
      i = close;
      static const QHash<QString, QPair<Qt::Key, Qt::KeyboardModifiers>> named = {
          {QStringLiteral("Return"), {Qt::Key_Return, Qt::NoModifier}},
          {QStringLiteral("Tab"), {Qt::Key_Tab, Qt::NoModifier}},
          {QStringLiteral("Escape"), {Qt::Key_Escape, Qt::NoModifier}},
          {QStringLiteral("CtrlSpace"), {Qt::Key_Space, Qt::ControlModifier}},
          {QStringLiteral("Down"), {Qt::Key_Down, Qt::NoModifier}},
          {QStringLiteral("Up"), {Qt::Key_Up, Qt::NoModifier}},
          {QStringLiteral("PageDown"), {Qt::Key_PageDown, Qt::NoModifier}},
          {QStringLiteral("Left"), {Qt::Key_Left, Qt::NoModifier}},
          {QStringLiteral("F12"), {Qt::Key_F12, Qt::NoModifier}},
          {QStringLiteral("AltLeft"), {Qt::Key_Left, Qt::AltModifier}},
          {QStringLiteral("Backspace"), {Qt::Key_Backspace, Qt::NoModifier}},
      };
      QTest::keyClick(box, named[name].first, named[name].second);
    }
    QCoreApplication::processEvents();
    QCOMPARE(shownHelpWindows(), 0);
  };

  TestEnv plain;
  frmNotePad* plainDocument = openThroughDialog(plain, plain.writeFile(QStringLiteral("lift.cog"), liftScript()));
  run(plain, plainDocument);
  const QByteArray plainText = plainDocument->Text1->Text();
  const int plainStart = plainDocument->Text1->SelStart();
  const int plainLength = plainDocument->Text1->SelLength();
  QVERIFY(plainText != liftScript());

  CogEnv c;
  frmNotePad* d = c.open(QStringLiteral("lift.cog"), liftScript());
  c.menu(d).assist->trigger();
  QVERIFY(c.cog->AssistOf(*d));
  c.menu(d).assist->trigger();
  QVERIFY(!c.cog->AssistOf(*d));
  run(c.env, d);
  QCOMPARE(d->Text1->Text(), plainText);
  QCOMPARE(d->Text1->SelStart(), plainStart);
  QCOMPARE(d->Text1->SelLength(), plainLength);
}

void CogAssistTest::assistFollowsTheDocuments() {
  CogEnv c;
  frmNotePad* untitled = c.env.doc(1);
  frmNotePad* script = c.open(QStringLiteral("lift.cog"), liftScript());
  frmNotePad* text = c.open(QStringLiteral("notes.txt"), liftScript());
  c.menu(script).assist->trigger();
  QVERIFY(c.cog->AssistOf(*untitled));
  QVERIFY(c.cog->AssistOf(*script));
  QVERIFY(!c.cog->AssistOf(*text));
  // A new name decides, as for the colours.
  c.env.runtime.fileAnswers.enqueue(c.env.path(QStringLiteral("lift.txt")));
  QVERIFY(SaveDocumentAs(*c.env.program, *script));
  QVERIFY(!c.cog->AssistOf(*script));
  // Opened while it is on: helped at once.
  QVERIFY(c.cog->AssistOf(*c.open(QStringLiteral("second.cog"), liftScript())));
  // Closed: its help goes with it, and typing elsewhere goes on.
  frmNotePad* second = c.env.frame->ActiveForm();
  closeDocument(c.env, second);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  type(untitled->Text1, "Pl");
  QVERIFY(c.cog->AssistOf(*untitled)->List()->isVisible());
  QVERIFY(untitled->Text1->SendScintilla(QsciScintillaBase::SCI_GETMOUSEDWELLTIME) < 1000);
  c.menu(untitled).assist->trigger();
  for (frmNotePad* document : c.env.documents()) QVERIFY(!c.cog->AssistOf(*document));
  QCOMPARE(shownHelpWindows(), 0);
  // The pointer's rest is not watched any more, as in a text box that never had Assist.
  TextBox fresh;
  QCOMPARE(untitled->Text1->SendScintilla(QsciScintillaBase::SCI_GETMOUSEDWELLTIME),
           fresh.SendScintilla(QsciScintillaBase::SCI_GETMOUSEDWELLTIME));
}

void CogAssistTest::completionInsertsTheTablesSpelling_data() {
  QTest::addColumn<QByteArray>("line");   // put in before the typing, on the caret's line
  QTest::addColumn<QString>("where");     // "code" or "symbols": which section the line is in
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("key");           // Tab or Return
  QTest::addColumn<QByteArray>("result");  // the caret's line afterwards
  QTest::newRow("a verb by its start") << QByteArray("   ") << "code" << "getsenderr" << int(Qt::Key_Tab)
                                       << QByteArray("   GetSenderRef");
  QTest::newRow("a verb in capitals") << QByteArray("   ") << "code" << "SETWALLC" << int(Qt::Key_Return)
                                      << QByteArray("   SetWallCel");
  QTest::newRow("a symbol") << QByteArray("   ") << "code" << "liftsw" << int(Qt::Key_Tab)
                            << QByteArray("   liftswitch");
  QTest::newRow("a label after call") << QByteArray("   call ") << "code" << "lig" << int(Qt::Key_Tab)
                                      << QByteArray("   call light_on");
  QTest::newRow("a keyword") << QByteArray("   ") << "code" << "wh" << int(Qt::Key_Tab) << QByteArray("   while");
  QTest::newRow("a symbol type") << QByteArray("") << "symbols" << "tem" << int(Qt::Key_Tab)
                                 << QByteArray("template");
  QTest::newRow("a message") << QByteArray("message ") << "symbols" << "desel" << int(Qt::Key_Return)
                             << QByteArray("message deselected");
  QTest::newRow("an extension") << QByteArray("thing door ") << "symbols" << "nol" << int(Qt::Key_Tab)
                                << QByteArray("thing door nolink");
}

void CogAssistTest::completionInsertsTheTablesSpelling() {
  QFETCH(QByteArray, line);
  QFETCH(QString, where);
  QFETCH(QString, typed);
  QFETCH(int, key);
  QFETCH(QByteArray, result);
  CogEnv c;
  QByteArray text = liftScript();
  const int place = where == QStringLiteral("code") ? int(text.indexOf(kPlace)) : int(text.indexOf("\r\nend\r\n")) + 2;
  text.insert(place, line + "\r\n");
  frmNotePad* d = c.open(QStringLiteral("lift.cog"), text);
  c.menu(d).assist->trigger();
  TextBox* box = d->Text1;
  box->SetSelStart(place + int(line.size()));
  type(box, typed.toLatin1().constData());
  CompletionPopup* list = assistOf(c, d).List();
  QVERIFY(list->isVisible());
  QVERIFY(list->Chosen());
  press(box, Qt::Key(key));
  QCOMPARE(caretLine(box), result);
  QVERIFY(!list->isVisible());
  // Only the chosen word went in, the caret after it; one undo takes it back out.
  QByteArray expected = text;
  expected.replace(place, int(line.size()), result);
  QCOMPARE(box->Text(), expected);
  QCOMPARE(box->SelStart(), place + int(result.size()));
  box->SendScintilla(QsciScintillaBase::SCI_UNDO);
  QCOMPARE(caretLine(box), line + typed.toLatin1());
}

void CogAssistTest::entriesShowWhatTheyAre() {
  CogEnv c;
  Typing t = openLift(c, true);
  type(t.box, "li");
  CompletionPopup* list = assistOf(c, t.document).List();
  const QStringList names = list->ShownNames();
  const auto detail = [&](const char* name) { return list->ShownDetail(int(names.indexOf(QLatin1String(name)))); };
  QVERIFY(names.contains(QStringLiteral("lift")));
  QCOMPARE(detail("lift"), QStringLiteral("thing symbol"));
  QCOMPARE(detail("light_on"), QStringLiteral("label"));
  QCOMPARE(detail("lightdir"), QStringLiteral("vector symbol"));
  press(t.box, Qt::Key_Escape);
  type(t.box, "; GetSe");
  const QStringList verbs = list->ShownNames();
  QVERIFY(verbs.contains(QStringLiteral("GetSenderRef")));
  QCOMPARE(list->ShownDetail(int(verbs.indexOf(QStringLiteral("GetSenderRef")))),
           QStringLiteral("verb () ") + QChar(0x2192) + QStringLiteral(" int"));
  press(t.box, Qt::Key_Escape);
  type(t.box, "; acti");
  QCOMPARE(list->ShownDetail(int(list->ShownNames().indexOf(QStringLiteral("activated")))),
           QStringLiteral("message symbol"));
  press(t.box, Qt::Key_Escape);
  type(t.box, "; call arr");
  QCOMPARE(list->ShownNames(), QStringList({QStringLiteral("arrived")}));
  QCOMPARE(list->ShownDetail(0), QStringLiteral("label, handles the message"));
}

void CogAssistTest::typingNarrowsAndEscapeCloses() {
  CogEnv c;
  Typing t = openLift(c, true);
  CompletionPopup* list = assistOf(c, t.document).List();
  type(t.box, "g");
  QVERIFY(!list->isVisible());  // one letter is not enough
  type(t.box, "e");
  QVERIFY(list->isVisible());
  const int many = int(list->ShownNames().size());
  type(t.box, "tth");
  QVERIFY(list->isVisible());
  const QStringList fewer = list->ShownNames();
  QVERIFY(fewer.size() < many);
  for (const QString& name : fewer) QVERIFY2(cog::matchRank(name.toStdString(), "getth") >= 0, qPrintable(name));
  QVERIFY(fewer.contains(QStringLiteral("GetThingPos")));
  // Down and Up move the choice, not the caret.
  const int caret = t.box->SelStart();
  const QString first = list->Chosen() ? QString::fromStdString(list->Chosen()->name) : QString();
  press(t.box, Qt::Key_Down);
  QVERIFY(QString::fromStdString(list->Chosen()->name) != first);
  press(t.box, Qt::Key_Up);
  QCOMPARE(QString::fromStdString(list->Chosen()->name), first);
  QCOMPARE(t.box->SelStart(), caret);
  // Typing what nothing fits hides it; taking the letter back shows it again.
  type(t.box, "qq");
  QVERIFY(!list->isVisible());
  press(t.box, Qt::Key_Backspace);
  press(t.box, Qt::Key_Backspace);
  QVERIFY(list->isVisible());
  // Escape closes it for this word, and leaves the text as typed.
  press(t.box, Qt::Key_Escape);
  QVERIFY(!list->isVisible());
  QCOMPARE(caretLine(t.box), QByteArray("   getth"));
  type(t.box, "i");
  QVERIFY(!list->isVisible());
  // The next word has its list again; leaving the word closes it.
  type(t.box, " + Sl");
  QVERIFY(list->isVisible());
  press(t.box, Qt::Key_Left);
  press(t.box, Qt::Key_Left);
  QVERIFY(!list->isVisible());
  QCOMPARE(caretLine(t.box), QByteArray("   getthi + Sl"));
  // A word closed with Escape and taken back whole: typed afresh, it has its list.
  press(t.box, Qt::Key_Escape);
  press(t.box, Qt::Key_Right);
  press(t.box, Qt::Key_Right);
  type(t.box, "e");
  QVERIFY(list->isVisible());
  press(t.box, Qt::Key_Escape);
  for (int i = 0; i < 3; ++i) press(t.box, Qt::Key_Backspace);
  type(t.box, "Sl");
  QVERIFY(list->isVisible());
}

void CogAssistTest::returnWithoutAListEndsTheLine() {
  CogEnv c;
  Typing t = openLift(c, true);
  CompletionPopup* list = assistOf(c, t.document).List();
  type(t.box, "x = 1;");
  QVERIFY(!list->isVisible());
  press(t.box, Qt::Key_Return);
  QByteArray expected = t.before;
  expected.insert(t.at, "x = 1;\r\n");
  QCOMPARE(t.box->Text(), expected);
  // A word typed out in full: Return ends the line and keeps the word as written.
  type(t.box, "   Return");
  QVERIFY(list->isVisible());
  press(t.box, Qt::Key_Return);
  QVERIFY(!list->isVisible());
  expected.insert(t.at + 8, "   Return\r\n");
  QCOMPARE(t.box->Text(), expected);
  // A word the list finds only inside other names ends the line too...
  type(t.box, "   sender");
  QVERIFY(list->isVisible());
  QVERIFY(list->Chosen() && cog::matchRank(list->Chosen()->name, "sender") == 2);
  press(t.box, Qt::Key_Return);
  QVERIFY(!list->isVisible());
  expected.insert(t.at + 19, "   sender\r\n");
  QCOMPARE(t.box->Text(), expected);
  // ...unless an entry was chosen by hand.
  type(t.box, "   sender");
  press(t.box, Qt::Key_Down);
  const QByteArray chosen = QByteArray::fromStdString(list->Chosen()->name);
  press(t.box, Qt::Key_Return);
  expected.insert(t.at + 30, "   " + chosen);
  QCOMPARE(t.box->Text(), expected);
}

void CogAssistTest::ctrlSpaceOpensTheListByHand() {
  CogEnv c;
  Typing t = openLift(c, true);
  CompletionPopup* list = assistOf(c, t.document).List();
  press(t.box, Qt::Key_Space, Qt::ControlModifier);
  QVERIFY(list->isVisible());
  const QStringList everything = list->ShownNames();
  QVERIFY(everything.contains(QStringLiteral("lift")));
  QVERIFY(everything.contains(QStringLiteral("light_on")));
  QVERIFY(everything.contains(QStringLiteral("while")));
  QVERIFY(everything.size() > 400);  // the verbs too
  QCOMPARE(t.box->Text(), t.before);
  type(t.box, "w");
  QVERIFY(list->isVisible());
  QVERIFY(list->ShownNames().size() < everything.size());
  press(t.box, Qt::Key_Escape);
  // One letter, by hand.
  press(t.box, Qt::Key_Space, Qt::ControlModifier);
  QVERIFY(list->isVisible());
  press(t.box, Qt::Key_Escape);
  // At the start of a declaration line: the types.
  const int declarations = int(t.box->Text().indexOf("\r\nend\r\n")) + 2;
  t.box->SetSelStart(declarations);
  press(t.box, Qt::Key_Return);
  press(t.box, Qt::Key_Up);
  press(t.box, Qt::Key_Space, Qt::ControlModifier);
  QVERIFY(list->isVisible());
  QVERIFY(list->ShownNames().contains(QStringLiteral("thing")));
  QVERIFY(!list->ShownNames().contains(QStringLiteral("lift")));
  // In a comment there is nothing to offer.
  press(t.box, Qt::Key_Escape);
  t.box->SetSelStart(int(t.box->Text().indexOf("# A lift")) + 5);
  press(t.box, Qt::Key_Space, Qt::ControlModifier);
  QVERIFY(!list->isVisible());
}

namespace {
QString tipText(CogEnv& c, frmNotePad* document) {
  TipWindow* tip = assistOf(c, document).CallTip();
  return tip->isVisible() ? tip->text() : QString();
}
}  // namespace

void CogAssistTest::signaturesWrittenOut_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<bool>("variable");
  QTest::addColumn<QString>("result");
  QTest::addColumn<int>("current");
  QTest::addColumn<QString>("text");  // the plain line
  QTest::addColumn<QString>("html");  // the tip, without its span
  const QString e(QChar(0x2026));
  const QString arrow = QStringLiteral(" ") + QChar(0x2192) + QStringLiteral(" ");
  QTest::newRow("fixed, first") << QStringList{"sound", "thing"} << false << "int" << 0
                                 << "V(sound, thing)" + arrow + "int" << "V(<b>sound</b>, thing)" + arrow + "int";
  QTest::newRow("fixed, past its end") << QStringList{"sound"} << false << "" << 3 << "V(sound)" << "V(sound)";
  QTest::newRow("none") << QStringList{} << false << "flex" << 0 << "V()" + arrow + "flex" << "V()" + arrow + "flex";
  QTest::newRow("not known, first") << QStringList{} << true << "" << 0 << "V(" + e + ")" << "V(<b>arg1</b>, " + e + ")";
  QTest::newRow("not known, far on") << QStringList{} << true << "" << 9 << "V(" + e + ")"
                                     << "V(" + e + ", arg8, arg9, <b>arg10</b>, " + e + ")";
  QTest::newRow("some known, then more") << QStringList{"thing"} << true << "" << 2 << "V(thing, " + e + ")"
                                         << "V(thing, arg2, <b>arg3</b>, " + e + ")";
}

void CogAssistTest::signaturesWrittenOut() {
  QFETCH(QStringList, arguments);
  QFETCH(bool, variable);
  QFETCH(QString, result);
  QFETCH(int, current);
  QFETCH(QString, text);
  QFETCH(QString, html);
  cog::TipSignature signature;
  signature.name = "V";
  for (const QString& a : arguments) signature.arguments.push_back(a.toStdString());
  signature.variable = variable;
  signature.result = result.toStdString();
  QCOMPARE(SignatureText(signature), text);
  QCOMPARE(SignatureHtml(signature, current), QStringLiteral("<span style=\"white-space:pre\">") + html + QStringLiteral("</span>"));
}

void CogAssistTest::callTipFollowsTheCommas() {
  CogEnv c;
  Typing t = openLift(c, true);
  type(t.box, "PlayKey");
  press(t.box, Qt::Key_Escape);  // the list
  QCOMPARE(tipText(c, t.document), QString());
  type(t.box, "(");
  QString tip = tipText(c, t.document);
  QVERIFY2(tip.contains(QStringLiteral("PlayKey(<b>thing</b>, keyframe, int, flags)")), qPrintable(tip));
  QVERIFY(tip.contains(QChar(0x2192)));
  type(t.box, "lift, ");
  QVERIFY2(tipText(c, t.document).contains(QStringLiteral("(thing, <b>keyframe</b>, int")), qPrintable(tipText(c, t.document)));
  // A call inside tips the inner verb, and the outer one again once it closes.
  type(t.box, "GetSectorLight(");
  QVERIFY(tipText(c, t.document).contains(QStringLiteral("GetSectorLight(<b>sector</b>)")));
  // Escape closes the tip for this call; the outer call's comes back after it.
  press(t.box, Qt::Key_Escape);
  type(t.box, "x");
  QCOMPARE(tipText(c, t.document), QString());
  type(t.box, "), ");
  QVERIFY(tipText(c, t.document).contains(QStringLiteral("keyframe, <b>int</b>, flags")));
  type(t.box, "1, 2");
  QVERIFY(tipText(c, t.document).contains(QStringLiteral("<b>flags</b>")));
  // Closed: gone.
  type(t.box, ")");
  QCOMPARE(tipText(c, t.document), QString());
  type(t.box, ";");
  QCOMPARE(caretLine(t.box), QByteArray("   PlayKey(lift, GetSectorLight(x), 1, 2);"));
  // A verb whose pops depend on the values shows the arguments so far.
  type(t.box, " ModifyColorEffect(a, ");
  QVERIFY2(tipText(c, t.document).contains(QStringLiteral("ModifyColorEffect(int, <b>arg2</b>, ") + QChar(0x2026) +
                                           QStringLiteral(")")),
           qPrintable(tipText(c, t.document)));
  type(t.box, "b, ");
  QVERIFY(tipText(c, t.document).contains(QStringLiteral("ModifyColorEffect(int, arg2, <b>arg3</b>, ")));
  // Of many arguments, the last few.
  type(t.box, "c, d, e, f, ");
  QVERIFY2(tipText(c, t.document).contains(QStringLiteral("ModifyColorEffect(int, ") + QChar(0x2026) +
                                           QStringLiteral(", arg5, arg6, <b>arg7</b>, ")),
           qPrintable(tipText(c, t.document)));
}

void CogAssistTest::callTipFollowsTheCaret() {
  CogEnv c;
  Typing t = openLift(c, true);
  TextBox* box = t.box;
  const QByteArray text = box->Text();
  const int inside = int(text.indexOf("PlaySoundThing(stopsnd, lift")) + int(qstrlen("PlaySoundThing(stopsnd, li"));
  box->SetSelStart(inside);
  QCoreApplication::processEvents();
  QVERIFY2(tipText(c, t.document).contains(QStringLiteral("PlaySoundThing(sound, <b>thing</b>,")),
           qPrintable(tipText(c, t.document)));
  box->SetSelStart(int(text.indexOf("MoveToFrame(lift, 1, speed)")) + int(qstrlen("MoveToFrame(lift, 1, sp")));
  QCoreApplication::processEvents();
  QVERIFY(tipText(c, t.document).contains(QStringLiteral("MoveToFrame(thing, int, <b>flex</b>")));
  // Left: outside any call.
  box->SetSelStart(int(text.indexOf("MoveToFrame(lift, 1, speed);")) + int(qstrlen("MoveToFrame(lift, 1, speed);")));
  QCoreApplication::processEvents();
  QCOMPARE(tipText(c, t.document), QString());
  // A selection is no place for a tip.
  box->SetSelStart(inside);
  box->SetSelLength(2);
  QCoreApplication::processEvents();
  QCOMPARE(tipText(c, t.document), QString());
  QCOMPARE(box->Text(), text);
}

void CogAssistTest::goToDefinitionAndBack() {
  CogEnv c;
  Typing t = openLift(c, true);
  activate(c.env, t.document);
  TextBox* box = t.box;
  const QByteArray text = box->Text();
  const int use = int(text.indexOf("call light_on")) + 7;
  const int label = int(text.indexOf("light_on:"));
  box->SetSelStart(use);
  press(box, Qt::Key_F12);
  QCOMPARE(box->SelStart(), label);
  QCOMPARE(box->SelLength(), 0);  // nothing selected that typing would replace
  // A symbol used in code leads to its declaration; back twice to the start.
  const int use2 = int(text.indexOf("GetThingPos(lift)")) + 14;
  box->SetSelStart(use2);
  press(box, Qt::Key_F12);
  QCOMPARE(box->SelStart(), int(text.indexOf("lift                          linkid=1")));
  press(box, Qt::Key_Left, Qt::AltModifier);
  QCOMPARE(box->SelStart(), use2);
  // A message's declaration leads to its handler.
  box->SetSelStart(int(text.indexOf("message     arrived")) + 14);
  press(box, Qt::Key_F12);
  QCOMPARE(box->SelStart(), int(text.indexOf("arrived:")));
  press(box, Qt::Key_Left, Qt::AltModifier);
  press(box, Qt::Key_Left, Qt::AltModifier);
  QCOMPARE(box->SelStart(), use);
  // Nothing left to go back to: the caret stays, the status bar says so.
  press(box, Qt::Key_Left, Qt::AltModifier);
  QCOMPARE(box->SelStart(), use);
  QVERIFY(statusText(c).contains(QStringLiteral("go back")));
  // The places move with the text typed above them.
  press(box, Qt::Key_F12);
  box->SetSelStart(0);
  type(box, "# new first line\r");
  press(box, Qt::Key_Left, Qt::AltModifier);
  QCOMPARE(box->SelStart(), use + int(qstrlen("# new first line\r\n")));
  // The menu items do the same as the keys.
  c.menu(t.document).goToDefinition->trigger();
  QCOMPARE(box->SelStart(), label + int(qstrlen("# new first line\r\n")));
  c.menu(t.document).goBack->trigger();
  QCOMPARE(box->SelStart(), use + int(qstrlen("# new first line\r\n")));
}

void CogAssistTest::nothingToGoToSaysSoAndStays_data() {
  QTest::addColumn<QByteArray>("at");  // the caret goes after this text
  QTest::addColumn<QString>("notice");
  QTest::newRow("a verb") << QByteArray("SetWallC") << "'SetWallCel' is a verb of the game, not defined in the script";
  QTest::newRow("a missing label") << QByteArray("call nowh") << "No label 'nowhere' in this script";
  QTest::newRow("an undeclared name") << QByteArray("if (undeclar") << "'undeclared' is not declared in this script";
  QTest::newRow("a comment") << QByteArray("# A li") << "No name under the caret to go to";
  QTest::newRow("a label's own definition") << QByteArray("\r\nlight_o") << "'light_on' is defined here";
}

void CogAssistTest::nothingToGoToSaysSoAndStays() {
  QFETCH(QByteArray, at);
  QFETCH(QString, notice);
  CogEnv c;
  Typing t = openLift(c, true, "   call nowhere; if (undeclared) Return;");
  activate(c.env, t.document);
  const QByteArray text = t.box->Text();
  const int caret = int(text.indexOf(at)) + int(at.size());
  t.box->SetSelStart(caret);
  press(t.box, Qt::Key_F12);
  QCOMPARE(t.box->SelStart(), caret);
  QCOMPARE(statusText(c), notice);
  QCOMPARE(t.box->Text(), text);
}

void CogAssistTest::hoverShowsWhatANameIs_data() {
  QTest::addColumn<QByteArray>("at");  // the pointer rests on the byte after this text
  QTest::addColumn<QString>("shown");  // "" for nothing
  QTest::newRow("a verb") << QByteArray("   PlaySoundTh")
                          << "PlaySoundThing(sound, thing, volume, minDist, maxDist, flags) " + QString(QChar(0x2192)) +
                                 " int";
  QTest::newRow("a symbol") << QByteArray("MoveToFrame(li") << "thing       lift                          linkid=1";
  QTest::newRow("a handler's label") << QByteArray("\r\narr") << "handles the message <b>arrived</b>, declared on line 16";
  QTest::newRow("a comment") << QByteArray("# A li") << "";
  QTest::newRow("a subroutine's label") << QByteArray("\r\nlight_") << "";
}

void CogAssistTest::hoverShowsWhatANameIs() {
  QFETCH(QByteArray, at);
  QFETCH(QString, shown);
  CogEnv c;
  frmNotePad* d = c.open(QStringLiteral("lift.cog"), liftScript());
  c.menu(d).assist->trigger();
  d->resize(500, 400);
  const int position = int(liftScript().indexOf(at)) + int(at.size());
  TextBox* box = d->Text1;
  emit box->SCN_DWELLSTART(position, 20, 20);
  TipWindow* hover = assistOf(c, d).HoverTip();
  if (shown.isEmpty()) {
    QVERIFY(!hover->isVisible());
    return;
  }
  QVERIFY(hover->isVisible());
  QVERIFY2(hover->text().contains(shown.toHtmlEscaped()) || hover->text().contains(shown), qPrintable(hover->text()));
  emit box->SCN_DWELLEND(position, 20, 20);
  QVERIFY(!hover->isVisible());
  QCOMPARE(box->Text(), liftScript());
}

// Words from what could be read: an unclosed bracket and a missing end.
void CogAssistTest::aScriptThatDoesNotParseStillCompletes() {
  CogEnv c;
  frmNotePad* d = c.env.doc(1);
  c.menu(d).assist->trigger();
  const QByteArray broken = "symbols\r\nthing elevator\r\nsurface panel local\r\nend\r\ncode\r\nup:\r\n   x = ((;\r\n   ";
  setDocument(*c.env.program, *d, broken, broken.size());
  type(d->Text1, "ele");
  CompletionPopup* list = assistOf(c, d).List();
  QVERIFY(list->isVisible());
  QCOMPARE(list->Chosen()->name, std::string("elevator"));
  press(d->Text1, Qt::Key_Tab);
  type(d->Text1, "; call ");
  press(d->Text1, Qt::Key_Space, Qt::ControlModifier);
  QCOMPARE(list->ShownNames(), QStringList({QStringLiteral("up")}));
  press(d->Text1, Qt::Key_Escape);
  type(d->Text1, "; SetWallCel(pa");
  QVERIFY(list->ShownNames().contains(QStringLiteral("panel")));
  QVERIFY(assistOf(c, d).CallTip()->isVisible());
}

void CogAssistTest::nothingStaleFromAClosedDocument() {
  CogEnv c;
  frmNotePad* first = c.open(QStringLiteral("first.cog"), "symbols\r\nthing zebrastripe\r\nend\r\ncode\r\nzebralabel:\r\n");
  frmNotePad* second = c.open(QStringLiteral("second.cog"), "symbols\r\nthing zebu\r\nend\r\ncode\r\nx:\r\n   ");
  c.menu(second).assist->trigger();
  TextBox* box = second->Text1;
  box->SetSelStart(box->Length());
  type(box, "zeb");
  QCOMPARE(assistOf(c, second).List()->ShownNames(), QStringList({QStringLiteral("zebu")}));
  press(box, Qt::Key_Escape);
  closeDocument(c.env, first);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  type(box, "; zeb");
  QCOMPARE(assistOf(c, second).List()->ShownNames(), QStringList({QStringLiteral("zebu")}));
  // And after its own text is replaced, the old words are gone too.
  press(box, Qt::Key_Escape);
  box->SetText("symbols\r\nthing zeppelin\r\nend\r\ncode\r\nx:\r\n   ");
  box->SetSelStart(box->Length());
  type(box, "zep");
  QCOMPARE(assistOf(c, second).List()->ShownNames(), QStringList({QStringLiteral("zeppelin")}));
}

// One line of 65000 bytes: every help still answers, and the text is only
// what was typed.
void CogAssistTest::aVeryLongLineStaysUsable() {
  CogEnv c;
  frmNotePad* d = c.env.doc(1);
  c.menu(d).assist->trigger();
  QByteArray line = "symbols\r\nthing lift\r\nend\r\ncode\r\nx: PlayKey(";
  while (line.size() < 65000) line += "lift, GetSectorLight(lift) + 1, ";
  line.truncate(65000);
  setDocument(*c.env.program, *d, line, 65000);
  TextBox* box = d->Text1;
  box->SetSelStart(int(line.lastIndexOf(", ")) + 2);
  const int caret = box->SelStart();
  type(box, "li");
  QVERIFY(assistOf(c, d).List()->isVisible());
  press(box, Qt::Key_Tab);
  QVERIFY(assistOf(c, d).CallTip()->isVisible());
  press(box, Qt::Key_Space, Qt::ControlModifier);
  press(box, Qt::Key_Escape);
  emit box->SCN_DWELLSTART(int(line.indexOf("PlayKey")) + 2, 10, 10);
  QByteArray expected = line;
  expected.insert(caret, "lift");
  QCOMPARE(box->Text(), expected);
}

void CogAssistTest::binaryTextIsLeftAlone() {
  CogEnv c;
  QByteArray bytes;
  for (int i = 0; i < 20; ++i) bytes += everyByte();
  bytes += "\r\nsymbols\r\n" + everyByte() + "\r\nend\r\ncode\r\n" + everyByte();
  frmNotePad* d = c.open(QStringLiteral("binary.cog"), bytes);
  c.menu(d).assist->trigger();
  activate(c.env, d);
  TextBox* box = d->Text1;
  for (int p = 0; p <= bytes.size(); p += 7) {
    box->SetSelStart(p);
    QCoreApplication::processEvents();
    emit box->SCN_DWELLSTART(p, 5, 5);
    press(box, Qt::Key_F12);
    box->SetSelStart(p);
    press(box, Qt::Key_Space, Qt::ControlModifier);
    press(box, Qt::Key_Escape);
    press(box, Qt::Key_Escape);
  }
  QCOMPARE(box->Text(), bytes);
  QVERIFY(!isChanged(*c.env.program, *d));
}

QTEST_MAIN(CogAssistTest)
#include "tst_cogassist.moc"
