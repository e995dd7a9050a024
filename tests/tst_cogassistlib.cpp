// The COG library's part of the help while typing: what the caret is on,
// which call holds it, the shape of a script kept up to date edit by edit,
// the words offered and how they are found, and where a name is defined.
#include <QtTest>

#include <random>

#include "EveryByte.h"
#include "cog/AssistContext.h"
#include "cog/CallTipText.h"
#include "cog/Completion.h"
#include "cog/NameLookup.h"
#include "cog/Script.h"
#include "cog/ScriptIndex.h"
#include "cog/ScriptShape.h"
#include "cog/Tables.h"
#include "fuzz/AssistFuzz.h"

// Checks the COG help-while-typing code through Qt Test's data-driven slots: each slot ending in
// _data adds named rows, and the slot of the same name without it fetches one row at a time and
// compares. Most rows give a caret as a '|' inside a line of kScript or inside a text of its own.
// The helpers take the mark out and yield the text and the caret's offset. Each test reads the
// shape with shapeOf before asking wordAt, callAt, definitionAt or hoverAt about that offset. The
// incremental shape is checked against a fresh reading after random edits, the index against the
// checker's outline on test data files, and the offers and tips against the verb and symbol
// tables. The last two tests feed awkward texts and saved fuzzer finds to the fuzz target's own
// checks.
class CogAssistLibTest : public QObject {
  Q_OBJECT
 private slots:
  void shapeOfAScript_data();
  void shapeOfAScript();
  void shapeFollowsEveryEdit_data();
  void shapeFollowsEveryEdit();
  void wordAtTheCaret_data();
  void wordAtTheCaret();
  void callHoldingTheCaret_data();
  void callHoldingTheCaret();
  void matching_data();
  void matching();
  void entriesFitThePlace();
  void narrowingPutsTheBestFirst();
  void indexReadsWhatCanBeRead();
  void definitions_data();
  void definitions();
  void hover_data();
  void hover();
  void signatureComesFromTheTable();
  void promisesHoldOnOddTexts_data();
  void promisesHoldOnOddTexts();
  void regressions_data();
  void regressions();
};

namespace {

// A script with every part: header, declarations, code, dead text.
const char kScript[] =
    "flags=0x240\r\n"
    "symbols\r\n"
    "message startup\r\n"
    "message pulse\r\n"
    "thing door linkid=1 local\r\n"
    "sound snd=x.wav # its sound\r\n"
    "\r\n"
    "end\r\n"
    "# between the sections\r\n"
    "code\r\n"
    "startup:\r\n"
    "   call open;\r\n"
    "   call nowhere;\r\n"
    "   PlaySoundThing(snd, door, 1.0, -1, -1, 0);\r\n"
    "   playsoundthing(snd, x);\r\n"
    "   Print(\"hello, world\"); # a remark\r\n"
    "   v = '1 2 3';\r\n"
    "   n = 123;\r\n"
    "   Return;\r\n"
    "open:\r\n"
    "   Return;\r\n"
    "end\r\n"
    "dead text here\r\n";

// `marked` with a '|' where the caret is: the script with the mark found and
// taken out, and the caret's offset. The mark is looked for in the script's
// text as `marked` reads without it.
struct Caret {
  // The script with the mark taken out; for inScript this is all of the script passed in, never
  // just the marked line.
  std::string text;
  // Offset of the byte the caret stands before; both helpers set it, so -1 is left only in a
  // default Caret.
  int caret = -1;
};
// Searches the script for the marked text with its '|' taken out, and adds the mark's offset
// within that text to where it was first found. For "call op|en" the bar is at 7, so the caret
// falls between the 'p' and the 'e' of the first "call open". Only the first match counts, which
// is why rows carry extra context such as "(snd, do|or, 1.0" to land on the call written with
// capitals.
Caret inScript(const std::string& script, const char* marked) {
  std::string m(marked);
  const std::size_t bar = m.find('|');
  const std::string plain = m.substr(0, bar) + m.substr(bar + 1);
  const std::size_t at = script.find(plain);
  // qFatal aborts the whole run, so a mark that cannot be placed stops every test rather than
  // failing one row.
  if (at == std::string::npos || bar == std::string::npos) qFatal("the test's mark is not in the script: %s", marked);
  return Caret{script, int(at + bar)};
}
// The marked text is the whole text: "Foo(a, |" gives "Foo(a, " with the caret at 7, its very end,
// where typing would go on.
Caret standalone(const char* marked) {
  std::string m(marked);
  const std::size_t bar = m.find('|');
  return Caret{m.substr(0, bar) + m.substr(bar + 1), int(bar)};
}

// Turns a place into the words the place column of wordAtTheCaret_data uses, so a mismatch prints
// readable names; a value outside the cases listed falls to "?".
const char* placeName(cog::WordPlace place) {
  switch (place) {
    case cog::WordPlace::None: return "none";
    case cog::WordPlace::Code: return "code";
    case cog::WordPlace::JumpTarget: return "jump target";
    case cog::WordPlace::SymbolType: return "symbol type";
    case cog::WordPlace::DeclaredName: return "declared name";
    case cog::WordPlace::MessageName: return "message name";
    case cog::WordPlace::Extension: return "extension";
  }
  return "?";
}

// Bytes from start up to but not including end, the way the shape and index report their spans.
std::string sub(const std::string& text, int start, int end) {
  return text.substr(std::size_t(start), std::size_t(end - start));
}

}  // namespace

// Each row gives, as text, the spans shapeOf should find, with "-" for a span that should not be
// there.
void CogAssistLibTest::shapeOfAScript_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<QByteArray>("declarations");  // the declaration lines' text
  QTest::addColumn<bool>("open");
  QTest::addColumn<QByteArray>("code");          // from the code's first byte to its "end"
  QTest::addColumn<QByteArray>("dead");          // after the "end"; "-" for no end
  // The code is expected to run from "startup:" up to the "end" before the dead text; the header,
  // the comment between the sections and the code word belong to no span.
  QTest::newRow("whole script") << QByteArray(kScript)
                                << QByteArray("message startup\r\nmessage pulse\r\nthing door linkid=1 local\r\n"
                                              "sound snd=x.wav # its sound\r\n\r\n")
                                << false << QByteArray(kScript).mid(QByteArray(kScript).indexOf("startup:"))
                                                  .left(QByteArray(kScript).mid(QByteArray(kScript).indexOf("startup:"))
                                                            .indexOf("end\r\ndead"))
                                << QByteArray("\r\ndead text here\r\n");
  // Without an end word the code runs to the text's end and there is no dead text.
  QTest::newRow("no end in the code") << QByteArray("symbols\nend\ncode\nx:\n  Return;\n") << QByteArray("") << false
                                      << QByteArray("x:\n  Return;\n") << QByteArray("-");
  // A bare end closes the code even in the middle of a statement, so the code is just "x = " and
  // the dead text begins right after the three letters.
  QTest::newRow("an end inside an expression") << QByteArray("symbols\nend\ncode\nx = end + 1;\ny;\n") << QByteArray()
                                               << false << QByteArray("x = ") << QByteArray(" + 1;\ny;\n");
  // An end inside a comment or a string does not count, while END in capitals does.
  QTest::newRow("end in a comment or string is no end")
      << QByteArray("symbols\nend\ncode\n# end\nPrint(\"end\");\nEND\nx") << QByteArray() << false
      << QByteArray("# end\nPrint(\"end\");\n") << QByteArray("\nx");
  // Declarations that reach the text's end are open, and with no code word there is no code span
  // at all.
  QTest::newRow("symbols never closed") << QByteArray("symbols\nthing a\nint b") << QByteArray("thing a\nint b")
                                        << true << QByteArray("-") << QByteArray("-");
  // The code word also closes the declarations, and the end right after it leaves the code and the
  // dead text both empty.
  QTest::newRow("symbols closed by code") << QByteArray("symbols\nthing a\ncode\nend") << QByteArray("thing a\n")
                                          << false << QByteArray("") << QByteArray("");
  // Lone CR bytes count as line ends: the declarations keep their CR and the dead text is the CR
  // after the end.
  QTest::newRow("lone CR line ends") << QByteArray("symbols\rthing a\rend\rcode\rx;\rend\r") << QByteArray("thing a\r")
                                     << false << QByteArray("x;\r") << QByteArray("\r");
  // Text with no section words has neither declarations nor code in its shape.
  QTest::newRow("a fragment") << QByteArray("Print(x);\n") << QByteArray("-") << false << QByteArray("-")
                              << QByteArray("-");
}

// Cuts each span out of the text by the shape's offsets and compares it with the row; whether the
// declarations are open is checked only when there are some.
void CogAssistLibTest::shapeOfAScript() {
  QFETCH(QByteArray, text);
  QFETCH(QByteArray, declarations);
  QFETCH(bool, open);
  QFETCH(QByteArray, code);
  QFETCH(QByteArray, dead);
  const std::string t = text.toStdString();
  const cog::ScriptShape shape = cog::shapeOf(t);
  if (declarations == "-") {
    QCOMPARE(shape.declarationsFrom, -1);
  } else {
    QCOMPARE(QByteArray::fromStdString(sub(t, shape.declarationsFrom, shape.declarationsTo)), declarations);
    QCOMPARE(shape.declarationsOpen, open);
  }
  // No code means no dead text either, and then nothing more is checked.
  if (code == "-") {
    QCOMPARE(shape.codeFrom, -1);
    QCOMPARE(shape.deadFrom, -1);
    return;
  }
  // With no end word the code span runs to the text's end.
  const int codeEnd = shape.endAt < 0 ? int(t.size()) : shape.endAt;
  QCOMPARE(QByteArray::fromStdString(sub(t, shape.codeFrom, codeEnd)), code);
  if (dead == "-") {
    QCOMPARE(shape.endAt, -1);
    QCOMPARE(shape.deadFrom, -1);
  } else {
    // Dead text starts three bytes past endAt, the length of "end": in the row with an end inside
    // an expression endAt is 21 and deadFrom 24.
    QCOMPARE(shape.deadFrom, shape.endAt + 3);
    QCOMPARE(QByteArray::fromStdString(t.substr(std::size_t(shape.deadFrom))), dead);
  }
}

// Thousands of random edits, each checked against reading the whole text
// afresh: the quick way after an edit in the code must agree with it.
void CogAssistLibTest::shapeFollowsEveryEdit_data() {
  // Each row is a text the random edits start from and go back to.
  QTest::addColumn<QByteArray>("start");
  QTest::newRow("whole script") << QByteArray(kScript);
  QTest::newRow("no symbols section") << QByteArray("foo\r\ncode\r\nx;\r\nend\r\n");
  QTest::newRow("crowded with ends") << QByteArray("symbols\nend\ncode\nend end\nend\n# end\nend");
  // Starting from nothing, the first edit is always an insertion at offset 0.
  QTest::newRow("empty") << QByteArray();
}

void CogAssistLibTest::shapeFollowsEveryEdit() {
  QFETCH(QByteArray, start);
  // A fixed seed makes the same 6000 edits on every run, so the step number in a failure can be
  // reproduced.
  std::mt19937 random(20261210);
  // Pieces that make and break the words and lines the shape rests on.
  const std::vector<std::string> pieces = {"end", "e", "nd", " ", "\r", "\n", "\r\n", "#", "\"", "code",
                                           "symbols", "x", ";", "END", "//", "'", "\t", "c"};
  std::string text = start.toStdString();
  cog::ScriptShape shape = cog::shapeOf(text);
  for (int step = 0; step < 6000; ++step) {
    const int size = int(text.size());
    // Any offset from 0 to the size, the size itself included so text can be added at the end; an
    // empty text allows only 0.
    const int position = size == 0 ? 0 : int(random() % std::uint32_t(size + 1));
    int deleted = 0;
    std::string inserted;
    // About one step in three deletes up to four bytes, cut short where the text ends, so the
    // count may still come out 0.
    if (random() % 3 == 0) deleted = std::min(size - position, int(random() % 5));
    // When nothing was deleted a piece is always inserted, so every step changes the text; after a
    // deletion an insertion follows about half the time.
    if (deleted == 0 || random() % 2 == 0) inserted = pieces[random() % pieces.size()];
    // As the text box reports an edit: a deletion, then an insertion.
    if (deleted > 0) {
      text.erase(std::size_t(position), std::size_t(deleted));
      // shapeAfterEdit gets the old shape, the text as it now reads, the edit's offset and the
      // counts of bytes added and taken away, and must reach the same shape as reading the text
      // anew.
      shape = cog::shapeAfterEdit(shape, text, position, 0, deleted);
      QCOMPARE(shape, cog::shapeOf(text));
    }
    if (!inserted.empty()) {
      text.insert(std::size_t(position), inserted);
      shape = cog::shapeAfterEdit(shape, text, position, int(inserted.size()), 0);
      // A failed insertion reports the step, the offset and the whole text, enough to replay the
      // case by hand.
      if (!(shape == cog::shapeOf(text)))
        QFAIL(qPrintable(QStringLiteral("step %1, at %2: %3").arg(step).arg(position).arg(QString::fromStdString(text))));
    }
    // Past 400 bytes the text and its shape go back to the row's start, keeping each fresh reading
    // short.
    if (text.size() > 400) text = start.toStdString(), shape = cog::shapeOf(text);
  }
}

// Each row names the place wordAt should report and the word's bytes; marks are looked for in
// kScript unless alone is set.
void CogAssistLibTest::wordAtTheCaret_data() {
  QTest::addColumn<QString>("marked");  // where the caret is, in the script or alone
  QTest::addColumn<bool>("alone");      // a text of its own, not a line of kScript
  QTest::addColumn<QString>("place");
  QTest::addColumn<QString>("word");
  // alone defaults to false here, the opposite of the call rows' default.
  const auto row = [](const char* name, const char* marked, const char* place, const char* word, bool alone = false) {
    QTest::newRow(name) << QString::fromLatin1(marked) << alone << QString::fromLatin1(place)
                        << QString::fromLatin1(word);
  };
  row("flags line", "fl|ags=0x240", "none", "");
  row("a symbol type", "mess|age startup", "symbol type", "message");
  // A caret on the empty line before the declarations' end is where a type would be typed: symbol
  // type, with an empty word.
  row("a type typed at the line start", "\r\n|\r\nend", "symbol type", "");
  row("a message name", "message st|artup", "message name", "startup");
  row("a declared name", "thing do|or", "declared name", "door");
  row("an extension", "thing door link|id=1", "extension", "linkid");
  // Right after '=' the caret is on a value, not on a name.
  row("after an extension's '='", "linkid=|1", "none", "");
  row("a later extension", "linkid=1 lo|cal", "extension", "local");
  row("a comment in the declarations", "# its so|und", "none", "");
  row("a value after '='", "snd=x.w|av", "none", "");
  row("between the sections", "# betw|een", "none", "");
  row("the code word", "co|de\r\nstartup", "none", "");
  row("after call", "call op|en", "jump target", "open");
  // A caret just before a word still takes the whole word that follows it.
  row("the caret right after call's blank", "call |open", "jump target", "open");
  row("a verb", "PlaySo|undThing(snd, door", "code", "PlaySoundThing");
  row("a label being defined", "star|tup:", "code", "startup");
  row("an argument", "(snd, do|or", "code", "door");
  row("inside a string", "\"hello, wo|rld\"", "none", "");
  row("a comment after code", "# a rem|ark", "none", "");
  row("inside a vector", "'1 2| 3'", "none", "");
  row("a number", "n = 12|3", "none", "");
  // The marked text picks the end that closes the code, not the one closing the symbols.
  row("the code's end word", "Return;\r\nen|d\r\ndead", "none", "");
  row("dead text", "dead te|xt", "none", "");
  row("a fragment is code", "Play|", "code", "Play", true);
  row("goto", "goto  lab|el;", "jump target", "label", true);
  // Only the whole word call leads to a jump target; callx is an ordinary name.
  row("a name that only starts like call", "callx lab|el;", "code", "label", true);
  // A string left open runs to the line's end, so nothing in it is a word.
  row("an open string to the line end", "Print(\"abc|", "none", "", true);
  row("a lone underscore name", "_|x", "code", "_x", true);
}

// The word's span is compared only when the place is not none, since rows for none give no word.
void CogAssistLibTest::wordAtTheCaret() {
  QFETCH(QString, marked);
  QFETCH(bool, alone);
  QFETCH(QString, place);
  QFETCH(QString, word);
  const QByteArray m = marked.toLatin1();
  const Caret c = alone ? standalone(m.constData()) : inScript(kScript, m.constData());
  const cog::WordAt at = cog::wordAt(c.text, cog::shapeOf(c.text), c.caret);
  QCOMPARE(QString::fromLatin1(placeName(at.place)), place);
  if (at.place != cog::WordPlace::None) QCOMPARE(QString::fromStdString(sub(c.text, at.start, at.end)), word);
}

// Rows give the verb whose bracket holds the caret and the argument's index from 0, counted by
// commas at that bracket's own depth.
void CogAssistLibTest::callHoldingTheCaret_data() {
  QTest::addColumn<QString>("marked");  // a fragment of code, or a line of kScript
  QTest::addColumn<bool>("alone");
  QTest::addColumn<QString>("verb");    // "" for no call
  QTest::addColumn<int>("argument");
  // alone defaults to true: most rows are fragments of their own.
  const auto row = [](const char* name, const char* marked, const char* verb, int argument, bool alone = true) {
    QTest::newRow(name) << QString::fromLatin1(marked) << alone << QString::fromLatin1(verb) << argument;
  };
  row("just opened", "Foo(|", "Foo", 0);
  row("second argument", "Foo(a, |", "Foo", 1);
  row("a nested call tips the inner verb", "Foo(a, Bar(b, |", "Bar", 1);
  // Bar's bracket has closed, so its comma does not count and the caret is in Foo's third
  // argument, index 2.
  row("after the nested call closes", "Foo(a, Bar(b), |", "Foo", 2);
  // A plain bracket is no call, so the caret stays in Foo's second argument.
  row("in a grouping inside the call", "Foo(a, (b |", "Foo", 1);
  row("after a grouping", "Foo(a, (b + c), |", "Foo", 2);
  row("before the closing bracket", "x = Foo(a|)", "Foo", 0);
  row("closed", "Foo(a)|", "", 0);
  row("a statement later", "Foo(a); |", "", 0);
  row("the next call", "Foo(a); Bar(|", "Bar", 0);
  // A bracket after a keyword is no call.
  row("a keyword's bracket is no call", "if (|", "", 0);
  row("a keyword's bracket around a call", "if (Foo(a, |", "Foo", 1);
  row("commas in a string are not arguments", "Foo(\"a, b|", "Foo", 0);
  // The quoted vector is one argument; the two commas before the caret give index 2.
  row("a vector argument", "Foo(a, '1 2', |", "Foo", 2);
  row("a comment", "Foo(a, # no|", "", 0);
  row("over lines", "Foo(a,\r\n    b, |", "Foo", 2);
  row("an index inside", "Foo(x[1], |", "Foo", 1);
  // A brace ends the statement, so the open Foo bracket no longer holds the caret.
  row("a block ends the statement", "Foo(a { |", "", 0);
  row("in the script", "PlaySoundThing(snd, do|or", "PlaySoundThing", 1, false);
  row("not in the declarations", "thing door link|id=1", "", 0, false);
  row("not in the dead text", "dead te|xt", "", 0, false);
}

// Besides the verb's name and argument, checks that open points at the call's own opening bracket.
void CogAssistLibTest::callHoldingTheCaret() {
  QFETCH(QString, marked);
  QFETCH(bool, alone);
  QFETCH(QString, verb);
  QFETCH(int, argument);
  const QByteArray m = marked.toLatin1();
  const Caret c = alone ? standalone(m.constData()) : inScript(kScript, m.constData());
  const cog::CallSite site = cog::callAt(c.text, cog::shapeOf(c.text), c.caret);
  QCOMPARE(site.found, !verb.isEmpty());
  if (!site.found) return;
  QCOMPARE(QString::fromStdString(c.text.substr(std::size_t(site.nameAt), std::size_t(site.nameLength))), verb);
  QCOMPARE(site.argument, argument);
  QCOMPARE(c.text[std::size_t(site.open)], '(');
}

// Ranks as the rows show them: 0 when the typed text starts the name in any case, 1 when its
// letters start the name's parts in order, 2 when it is found inside the name, -1 otherwise; parts
// begin at capitals and digits and after underscores.
void CogAssistLibTest::matching_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("rank");
  QTest::newRow("start") << "GetThingPos" << "get" << 0;
  QTest::newRow("start in another case") << "GetThingPos" << "GETTH" << 0;
  QTest::newRow("the whole name") << "GetThingPos" << "getthingpos" << 0;
  QTest::newRow("nothing typed") << "GetThingPos" << "" << 0;
  QTest::newRow("initials") << "GetThingPos" << "gtp" << 1;
  QTest::newRow("beginnings of parts") << "GetThingPos" << "getthp" << 1;
  // g starts Get and p starts Pos; Thing may be passed over.
  QTest::newRow("a part passed over") << "GetThingPos" << "gp" << 1;
  // t does not start the first part, and "tp" does not occur inside the name either.
  QTest::newRow("initials must start with the first part") << "GetThingPos" << "tp" << -1;
  QTest::newRow("a part of it") << "GetThingPos" << "thingpos" << 2;
  QTest::newRow("not there") << "GetThingPos" << "gtx" << -1;
  // Typed text longer than the name never matches.
  QTest::newRow("longer than the name") << "Sleep" << "sleeper" << -1;
  QTest::newRow("underscore parts") << "door0_use" << "du" << 1;
  QTest::newRow("a digit part") << "user0" << "u0" << 1;
  QTest::newRow("lower-case message, a part") << "activated" << "vat" << 2;
  QTest::newRow("a very long typed word") << "x" << QString(200, QLatin1Char('x')) << -1;
}

void CogAssistLibTest::matching() {
  QFETCH(QString, name);
  QFETCH(QString, typed);
  QFETCH(int, rank);
  QCOMPARE(cog::matchRank(name.toStdString(), typed.toStdString()), rank);
}

namespace {
// Names in the order the entries come.
std::vector<std::string> namesOf(const std::vector<cog::Entry>& entries) {
  std::vector<std::string> names;
  for (const cog::Entry& e : entries) names.push_back(e.name);
  return names;
}
// First entry with exactly this name, case counted; the pointer is good only as long as the vector
// lives.
const cog::Entry* entryNamed(const std::vector<cog::Entry>& entries, std::string_view name) {
  for (const cog::Entry& e : entries)
    if (e.name == name) return &e;
  return nullptr;
}
}  // namespace

// Asks for the offers at each place in kScript's index and checks kinds, details, order and which
// game's table is used.
void CogAssistLibTest::entriesFitThePlace() {
  const cog::ScriptIndex index = cog::indexScript(kScript);
  const auto code = cog::entriesFor(cog::WordPlace::Code, index, cog::Game::JediKnight);
  // The code place offers verbs, symbols, labels, keywords and the end word all together.
  for (const char* name : {"PlaySoundThing", "door", "open", "return", "startup", "end"}) QVERIFY2(entryNamed(code, name), name);
  QCOMPARE(entryNamed(code, "PlaySoundThing")->kind, cog::EntryKind::Verb);
  QCOMPARE(entryNamed(code, "door")->kind, cog::EntryKind::Symbol);
  QCOMPARE(entryNamed(code, "door")->detail, std::string("thing"));
  QCOMPARE(entryNamed(code, "open")->kind, cog::EntryKind::Label);
  QCOMPARE(entryNamed(code, "return")->kind, cog::EntryKind::Keyword);
  QCOMPARE(entryNamed(code, "end")->kind, cog::EntryKind::SectionWord);
  // The end word offered in code carries code as its detail.
  QCOMPARE(entryNamed(code, "end")->detail, std::string("code"));
  // These two keywords are not offered at all.
  QVERIFY(!entryNamed(code, "break") && !entryNamed(code, "continue"));
  // A handler is both a declared message and a label: offered once, as the symbol.
  const std::vector<std::string> names = namesOf(code);
  // startup is both the message declared and the label handling it, yet appears once.
  QCOMPARE(std::count(names.begin(), names.end(), "startup"), 1);
  QCOMPARE(entryNamed(code, "startup")->kind, cog::EntryKind::Symbol);
  // Sorted by name, ignoring case.
  for (std::size_t i = 1; i < names.size(); ++i)
    QVERIFY2(QString::fromStdString(names[i - 1]).compare(QString::fromStdString(names[i]), Qt::CaseInsensitive) < 0,
             names[i].c_str());
  // The game decides which verbs and messages there are.
  QVERIFY(!entryNamed(code, "AISetAlignment"));
  // AISetAlignment is offered for one game only.
  QVERIFY(entryNamed(cog::entriesFor(cog::WordPlace::Code, index, cog::Game::MysteriesOfTheSith), "AISetAlignment"));
  // The count of message names depends on the game asked for.
  QCOMPARE(cog::entriesFor(cog::WordPlace::MessageName, index, cog::Game::JediKnight).size(), std::size_t(41));
  QCOMPARE(cog::entriesFor(cog::WordPlace::MessageName, index, cog::Game::MysteriesOfTheSith).size(), std::size_t(47));

  const auto jumps = cog::entriesFor(cog::WordPlace::JumpTarget, index, cog::Game::JediKnight);
  // Jump targets are only labels actually written, sorted: nowhere is called but never defined, so
  // it is left out.
  QCOMPARE(namesOf(jumps), (std::vector<std::string>{"open", "startup"}));
  QCOMPARE(entryNamed(jumps, "startup")->kind, cog::EntryKind::Handler);
  const auto types = cog::entriesFor(cog::WordPlace::SymbolType, index, cog::Game::JediKnight);
  // All symbol types plus the end word that closes the declarations.
  QCOMPARE(types.size(), cog::allSymbolTypes().size() + 1);
  QCOMPARE(entryNamed(types, "end")->kind, cog::EntryKind::SectionWord);
  QCOMPARE(cog::entriesFor(cog::WordPlace::Extension, index, cog::Game::JediKnight).size(),
           cog::allSymbolExtensions().size());
  // A new name and a place with no word get nothing.
  QVERIFY(cog::entriesFor(cog::WordPlace::DeclaredName, index, cog::Game::JediKnight).empty());
  QVERIFY(cog::entriesFor(cog::WordPlace::None, index, cog::Game::JediKnight).empty());
}

// Filters and orders the code entries for a typed word and checks that the best ranks lead.
void CogAssistLibTest::narrowingPutsTheBestFirst() {
  const cog::ScriptIndex index = cog::indexScript(kScript);
  const auto code = cog::entriesFor(cog::WordPlace::Code, index, cog::Game::JediKnight);
  const auto first = [&](const char* typed) {
    // narrowEntries returns indexes into code, best first.
    const std::vector<int> order = cog::narrowEntries(code, typed);
    return order.empty() ? std::string() : code[std::size_t(order.front())].name;
  };
  const auto found = [&](const char* typed, const char* name) {
    for (int i : cog::narrowEntries(code, typed))
      if (code[std::size_t(i)].name == name) return true;
    return false;
  };
  // gtp matches the initials of both GetThing verbs but not those of GetSenderRef.
  QVERIFY(found("gtp", "GetThingPos"));
  QVERIFY(found("gtp", "GetThingParent"));
  QVERIFY(!found("gtp", "GetSenderRef"));
  // PlaySong and PlaySoundThing both start with "playso"; PlaySong is expected first.
  QCOMPARE(first("playso"), std::string("PlaySong"));
  QCOMPARE(first("do"), std::string("do"));
  // Starts before initials before parts.
  const std::vector<int> order = cog::narrowEntries(code, "th");
  // Starting from 0 also proves no entry of rank -1 is returned.
  int previous = 0;
  for (int i : order) {
    const int rank = cog::matchRank(code[std::size_t(i)].name, "th");
    QVERIFY(rank >= previous);
    previous = rank;
  }
  // A word matching nothing leaves an empty list.
  QVERIFY(cog::narrowEntries(code, "zzzzq").empty());
}

// A script that does not parse still gives what could be read; labels after
// the code's end are no labels.
void CogAssistLibTest::indexReadsWhatCanBeRead() {
  // Neither the line with an unknown type nor the bare sound gives a symbol, leaving lift and
  // count; with no code section there are no labels.
  const cog::ScriptIndex unfinished = cog::indexScript("symbols\r\nthing lift\r\nbogus name\r\nsound\r\nint count local");
  QCOMPARE(unfinished.symbols.size(), std::size_t(2));
  QCOMPARE(unfinished.symbols[1].name, std::string("count"));
  QVERIFY(unfinished.labels.empty());
  // Brackets that never close do not stop the labels after them from being read.
  const std::string broken = "symbols\nmessage startup\nend\ncode\nstartup:\n  x = (((;\n  }}}\nlater:\n  Return;\nend\nafter:\n";
  const cog::ScriptIndex index = cog::indexScript(broken);
  QVERIFY(index.label("startup") && index.label("startup")->handler);
  // Labels are found whatever the case.
  QVERIFY(index.label("LATER") && !index.label("later")->handler);
  // after follows the code's end, so it is no label.
  QVERIFY(!index.label("after"));
  // In scripts that parse, the same labels as the checker's outline, handlers told apart the same way.
  for (const QString& name : {QStringLiteral("clean.cog"), QStringLiteral("../cogui/lift.cog")}) {
    QFile file(QStringLiteral(TORVANE_COG_TESTDATA "/") + name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::string script = file.readAll().toStdString();
    // Keeps only the outline's label and handler entries, by offset and whether each is a handler,
    // in the outline's order; the index's labels must match them one for one.
    std::vector<std::pair<int, bool>> outlined;
    for (const cog::OutlineEntry& e : cog::outlineOf(script))
      if (e.kind != cog::OutlineEntry::Kind::Symbol) outlined.emplace_back(e.offset, e.kind == cog::OutlineEntry::Kind::Handler);
    std::vector<std::pair<int, bool>> indexed;
    for (const cog::IndexedLabel& l : cog::indexScript(script).labels) indexed.emplace_back(l.offset, l.handler);
    // Two empty lists would compare equal, so the index must find some labels.
    QVERIFY(!indexed.empty());
    QCOMPARE(indexed, outlined);
  }
  // Symbols too are looked up without regard to case.
  const cog::IndexedSymbol* s = index.symbol("StartUp");
  QVERIFY(s);
  // The symbol's line span leaves out the line ending, and lines are counted from 1.
  QCOMPARE(sub(broken, s->lineStart, s->lineEnd), std::string("message startup"));
  QCOMPARE(s->line, 2);
}

// Each row gives the outcome and, when a definition is found, the text expected to start where it
// leads.
void CogAssistLibTest::definitions_data() {
  QTest::addColumn<QString>("marked");
  QTest::addColumn<int>("outcome");
  QTest::addColumn<QString>("target");  // the text found where it leads
  // The outcome goes into the table as an int, so the enum needs no metatype.
  const auto row = [](const char* name, const char* marked, cog::Definition::Outcome outcome,
                      const char* target = "") {
    QTest::newRow(name) << QString::fromLatin1(marked) << int(outcome) << QString::fromLatin1(target);
  };
  using O = cog::Definition::Outcome;
  // A label leads to the line it is defined on.
  row("a label after call", "call op|en", O::Found, "open:\r\n   Return;\r\nend");
  row("a label that is missing", "call nowh|ere", O::NoLabel);
  // A symbol leads to its name in the declaration, after the type.
  row("a symbol used in code", "(snd, do|or, 1.0", O::Found, "door linkid=1");
  row("a verb", "PlaySo|undThing(snd, door", O::Verb);
  row("a keyword", "Ret|urn;\r\nopen", O::Keyword);
  row("an undeclared name", "v| = '1", O::Undeclared);
  // The handler's label leads to the message's name in the declarations, and the message leads
  // back to the label.
  row("a handler's label leads to its message", "star|tup:", O::Found, "startup\r\nmessage pulse");
  // Any other label, where it is defined, is its own definition.
  row("another label's definition", "op|en:", O::IsDefinition);
  row("a message leads to its handler", "message st|artup", O::Found, "startup:\r\n   call open");
  // pulse is declared, but no label of that name exists.
  row("a message nobody handles", "message pu|lse", O::NoHandler);
  row("a declaration", "thing do|or", O::IsDefinition);
  row("a comment", "# a rem|ark", O::NoName);
  row("a symbol type", "th|ing door", O::NoName);
  row("the dead text", "dead te|xt", O::NoName);
}

// Runs definitionAt on kScript with a fresh shape and index for each row.
void CogAssistLibTest::definitions() {
  QFETCH(QString, marked);
  QFETCH(int, outcome);
  QFETCH(QString, target);
  const QByteArray m = marked.toLatin1();
  const Caret c = inScript(kScript, m.constData());
  const cog::Definition d =
      cog::definitionAt(c.text, cog::shapeOf(c.text), cog::indexScript(c.text), c.caret, cog::Game::JediKnight);
  QCOMPARE(int(d.outcome), outcome);
  // Compares only as many bytes as the target has, printing 30 bytes from the offset when they
  // differ.
  if (d.outcome == cog::Definition::Outcome::Found)
    QVERIFY2(c.text.compare(std::size_t(d.offset), std::size_t(target.size()), target.toStdString()) == 0,
             c.text.substr(std::size_t(d.offset), 30).c_str());
  // Every outcome except NoName reports the name it was about.
  if (d.outcome != cog::Definition::Outcome::NoName) QVERIFY(!d.name.empty());
}

// Rows give the kind of hover expected and the name it shows.
void CogAssistLibTest::hover_data() {
  QTest::addColumn<QString>("marked");  // the pointer rests on the byte after the mark
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("name");
  using K = cog::Hover::Kind;
  // Typed in lower case, the verb is still shown with the table's spelling.
  QTest::newRow("a verb, in the table's spelling") << "playso|undthing(snd, x)" << int(K::Verb) << "PlaySoundThing";
  QTest::newRow("a symbol") << "(snd, d|oor, 1.0" << int(K::Symbol) << "door";
  QTest::newRow("a handler's label") << "st|artup:" << int(K::Handler) << "startup";
  // Labels other than handlers show nothing, as do comments, declarations, undeclared names and
  // punctuation.
  QTest::newRow("another label") << "o|pen:" << int(K::Nothing) << "";
  QTest::newRow("a comment") << "# a r|emark" << int(K::Nothing) << "";
  QTest::newRow("a declaration") << "thing d|oor" << int(K::Nothing) << "";
  QTest::newRow("an undeclared name") << "|v = '1" << int(K::Nothing) << "";
  QTest::newRow("punctuation") << "(snd|, door, 1.0" << int(K::Nothing) << "";
}

void CogAssistLibTest::hover() {
  QFETCH(QString, marked);
  QFETCH(int, kind);
  QFETCH(QString, name);
  const QByteArray m = marked.toLatin1();
  const Caret c = inScript(kScript, m.constData());
  const cog::ScriptIndex index = cog::indexScript(c.text);
  const cog::Hover h = cog::hoverAt(c.text, cog::shapeOf(c.text), index, c.caret, cog::Game::JediKnight);
  QCOMPARE(int(h.kind), kind);
  if (h.kind == cog::Hover::Kind::Nothing) return;
  QCOMPARE(QString::fromStdString(h.name), name);
  if (h.kind == cog::Hover::Kind::Symbol)
    QCOMPARE(sub(c.text, h.symbol->lineStart, h.symbol->lineEnd), std::string("thing door linkid=1 local"));
  if (h.kind == cog::Hover::Kind::Handler) QCOMPARE(h.symbol->line, 3);
}

// What the tip shows of a verb is what the table knows of it.
void CogAssistLibTest::signatureComesFromTheTable() {
  // For every verb and game, a signature exists exactly when the verb belongs to that game, and it
  // repeats the table's name, argument names, fixed or variable count and whether a value is
  // returned.
  for (const cog::VerbInfo& verb : cog::allVerbs()) {
    for (cog::Game game : cog::allGames()) {
      const auto signature = cog::tipSignature(verb.name, game);
      QCOMPARE(bool(signature), verb.in(game));
      if (!signature) continue;
      QCOMPARE(signature->name, verb.name);
      QCOMPARE(signature->variable, !verb.fixed);
      QCOMPARE(int(signature->arguments.size()), int(verb.arguments().size()));
      for (std::size_t i = 0; i < signature->arguments.size(); ++i)
        QCOMPARE(signature->arguments[i], std::string(verb.arguments()[i].name));
      // An empty result means the verb returns nothing.
      QCOMPARE(signature->result.empty(), !verb.returnsValue());
    }
  }
  // A verb a reference names the arguments of, as the tips show it.
  const auto sound = cog::tipSignature("playsoundthing", cog::Game::JediKnight);
  QVERIFY(sound);
  // The lower-case lookup finds PlaySoundThing with six named arguments and an int result.
  QCOMPARE(sound->arguments, (std::vector<std::string>{"sound", "thing", "volume", "minDist", "maxDist", "flags"}));
  QCOMPARE(sound->result, std::string("int"));
  QVERIFY(cog::tipSignature("getthingpos", cog::Game::JediKnight));
  // The signature keeps the table's spelling whatever case was asked for.
  QCOMPARE(cog::tipSignature("getthingpos", cog::Game::JediKnight)->name, std::string_view("GetThingPos"));
  // A verb of the other game is not found for JediKnight.
  QVERIFY(!cog::tipSignature("AISetAlignment", cog::Game::JediKnight));
  QVERIFY(!cog::tipSignature("NoSuchVerb", cog::Game::JediKnight));
}

// The fuzz target's checks (a failed one aborts), on texts made to be awkward.
void CogAssistLibTest::promisesHoldOnOddTexts_data() {
  QTest::addColumn<QByteArray>("text");
  const QByteArray bytes = everyByte();
  QTest::newRow("the script") << QByteArray(kScript);
  // The same bytes go before the symbols, inside them and in the code, so every section sees them.
  QTest::newRow("every byte") << bytes + "\nsymbols\n" + bytes + "\nend\ncode\n" + bytes;
  QTest::newRow("nothing") << QByteArray();
  // Three thousand nested open brackets, then as many closers.
  QTest::newRow("brackets only") << QByteArray("symbols\nend\ncode\n") + QByteArray(3000, '(') + QByteArray(3000, ')');
  // 9000 calls on one line, none of them closed.
  QTest::newRow("one long line") << QByteArray("code\n") + QByteArray("Foo(a, ").repeated(9000);
  // A declared name and a code word of 12000 bytes each, built from lower case, capital, digit and
  // underscore repeated, so matching meets very many parts.
  QTest::newRow("names that are all parts") << QByteArray("symbols\nthing ") + QByteArray("aB1_").repeated(3000) +
                                                   "\nend\ncode\n" + QByteArray("aB1_").repeated(3000);
}

void CogAssistLibTest::promisesHoldOnOddTexts() {
  QFETCH(QByteArray, text);
  // The length is passed with the pointer, so zero bytes in the text are read too.
  assistfuzz::exercise(std::string_view(text.constData(), std::size_t(text.size())));
}

// Whatever the fuzzer ever found, read again by the help's reading too.
void CogAssistLibTest::regressions_data() {
  QTest::addColumn<QString>("path");
  // Every file in the regressions folder becomes a row named by the file, sorted by name; the
  // README is left out.
  const QDir dir(QStringLiteral(TORVANE_COG_TESTDATA "/regressions"));
  for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
    if (name != QLatin1String("README.md")) QTest::newRow(qPrintable(name)) << dir.filePath(name);
}

void CogAssistLibTest::regressions() {
  QFETCH(QString, path);
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  // Each saved text goes through the same checks as the odd texts above.
  assistfuzz::exercise(std::string_view(text.constData(), std::size_t(text.size())));
}

// Gives the test a main that runs without a GUI; the moc file included after it supplies the
// Q_OBJECT code for the class defined in this file.
QTEST_GUILESS_MAIN(CogAssistLibTest)
#include "tst_cogassistlib.moc"
