#include "cogedit/CogJumps.h"

#include "cog/NameLookup.h"
#include "cog/ScriptIndex.h"
#include "cog/ScriptShape.h"
#include "cogedit/CogCommands.h"
#include "cogedit/CogEditing.h"
#include "cogedit/TextAccess.h"
#include "cogedit/TextEdit.h"
#include "controls/TextBox.h"
#include "platform/Codepage1252.h"
#include "workspace/Frame.h"
#include "workspace/Program.h"

namespace {
// Enough to walk back through any chain of jumps a reader follows.
constexpr int kMostPlaces = 100;

void notice(CogEditing& cog, const QString& text, const QString& detail = QString()) {
  if (Frame* frame = cog.program.frame) frame->ShowNotice(text, detail);
}

QString quoted(const std::string& name) {
  QString shown = Cp1252::toUnicode(QByteArray::fromStdString(name.substr(0, 60)));
  if (name.size() > 60) shown += QChar(0x2026);
  return QLatin1Char('\'') + shown + QLatin1Char('\'');
}

// Why there is nowhere to go, in the status bar's words.
QString reason(const cog::Definition& d) {
  using Outcome = cog::Definition::Outcome;
  switch (d.outcome) {
    case Outcome::Found: return QString();
    case Outcome::NoName: return QStringLiteral("No name under the caret to go to");
    case Outcome::NoLabel: return QStringLiteral("No label %1 in this script").arg(quoted(d.name));
    case Outcome::NoHandler: return QStringLiteral("No label handles the message %1").arg(quoted(d.name));
    case Outcome::Verb: return QStringLiteral("%1 is a verb of the game, not defined in the script").arg(quoted(d.name));
    case Outcome::Keyword: return QStringLiteral("%1 is a word of the language").arg(quoted(d.name));
    case Outcome::Undeclared: return QStringLiteral("%1 is not declared in this script").arg(quoted(d.name));
    case Outcome::IsDefinition: return QStringLiteral("%1 is defined here").arg(quoted(d.name));
  }
  return QString();
}

void moveCaret(TextBox& box, int position) {
  const int place = qBound(0, position, box.Length());
  box.SetSelStart(place);
  BringIntoView(box, place, place);
}
}  // namespace

JumpHistory::JumpHistory(TextBox& box) : QObject(&box) {
  connect(&box, &QsciScintillaBase::SCN_MODIFIED, this,
          [this](int position, int type, const char*, int length) { textModified(position, type, length); });
}

JumpHistory& JumpHistory::of(TextBox& box) {
  if (auto* history = box.findChild<JumpHistory*>(QString(), Qt::FindDirectChildrenOnly)) return *history;
  return *new JumpHistory(box);
}

void JumpHistory::push(int position) {
  if (places_.size() >= kMostPlaces) places_.removeFirst();
  places_.append(position);
}

int JumpHistory::pop() { return places_.isEmpty() ? -1 : places_.takeLast(); }

void JumpHistory::textModified(int position, int type, int length) {
  const std::optional<TextEdit> edit = editOf(type, position, length);
  if (!edit) return;
  for (int& place : places_) place = followEdit(place, *edit);
}

void GoToDefinition(CogEditing& cog, DocumentWindow& document) {
  if (!IsCogDocument(document)) {
    notice(cog, QStringLiteral("Go to Definition works on COG scripts only"));
    return;
  }
  TextBox& box = *document.Text1;
  const std::string_view text = TextOf(box);
  const cog::ScriptShape shape = cog::shapeOf(text);
  const cog::ScriptIndex index = cog::indexScript(text);
  const int caret = box.SelStart();
  const cog::Definition definition = cog::definitionAt(text, shape, index, caret, cog.choices.game);
  if (definition.outcome != cog::Definition::Outcome::Found) {
    notice(cog, reason(definition), QStringLiteral("The caret stays where it is."));
    return;
  }
  JumpHistory::of(box).push(caret);
  moveCaret(box, definition.offset);
}

void GoBack(CogEditing& cog, DocumentWindow& document) {
  TextBox& box = *document.Text1;
  auto* history = box.findChild<JumpHistory*>(QString(), Qt::FindDirectChildrenOnly);
  const int place = history ? history->pop() : -1;
  if (place < 0) {
    notice(cog, QStringLiteral("No jump to go back from"), QStringLiteral("Go to Definition (F12) remembers where it started."));
    return;
  }
  moveCaret(box, place);
}
