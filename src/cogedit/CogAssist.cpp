#include "cogedit/CogAssist.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include "cog/CallTipText.h"
#include "cog/Completion.h"
#include "cog/Lexer.h"
#include "cog/NameLookup.h"
#include "cogedit/CogEditing.h"
#include "cogedit/CompletionPopup.h"
#include "cogedit/SignatureFormat.h"
#include "cogedit/TextAccess.h"
#include "cogedit/TextEdit.h"
#include "cogedit/TipWindow.h"
#include "controls/TextBox.h"
#include "platform/Codepage1252.h"
#include "workspace/DocumentWindow.h"

namespace {
// How long the pointer rests before the hover text shows, in milliseconds.
constexpr int kDwellTime = 500;
// A declaration line longer than this is cut in the hover text.
constexpr int kLongestShownLine = 160;

QString describe(const cog::Entry& entry, cog::Game game) {
  switch (entry.kind) {
    case cog::EntryKind::Verb:
      if (const auto signature = cog::tipSignature(entry.name, game))
        return QStringLiteral("verb ") + ArgumentsText(*signature);
      return QStringLiteral("verb");
    case cog::EntryKind::Symbol: return QString::fromLatin1(entry.detail.c_str()) + QStringLiteral(" symbol");
    case cog::EntryKind::Label: return QStringLiteral("label");
    case cog::EntryKind::Handler: return QStringLiteral("label, handles the message");
    case cog::EntryKind::Keyword: return QStringLiteral("keyword");
    case cog::EntryKind::SymbolType: return QStringLiteral("symbol type");
    case cog::EntryKind::SectionWord: return QStringLiteral("ends the ") + QString::fromLatin1(entry.detail.c_str());
    case cog::EntryKind::Message: return QStringLiteral("message");
    case cog::EntryKind::Extension: return QStringLiteral("symbol extension");
  }
  return QString();
}

// Bytes of the document as shown in a tip: the code page's characters, no control bytes.
QString shown(std::string_view bytes) {
  QString text = Cp1252::toUnicode(QByteArray(bytes.data(), qsizetype(bytes.size())));
  for (QChar& c : text)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QLatin1Char(' ');
  return text;
}

QString hoverHtml(const cog::Hover& hover, std::string_view text, cog::Game game) {
  switch (hover.kind) {
    case cog::Hover::Kind::Nothing: return QString();
    case cog::Hover::Kind::Verb:
      if (const auto signature = cog::tipSignature(hover.name, game)) return SignatureText(*signature).toHtmlEscaped();
      return QString();
    case cog::Hover::Kind::Symbol: {
      const cog::IndexedSymbol& s = *hover.symbol;
      const int length = std::min(s.lineEnd - s.lineStart, kLongestShownLine);
      QString line = shown(text.substr(std::size_t(s.lineStart), std::size_t(length))).trimmed();
      if (s.lineEnd - s.lineStart > kLongestShownLine) line += QChar(0x2026);
      return QStringLiteral("<span style=\"white-space:pre\">%1</span><br>declared on line %2")
          .arg(line.toHtmlEscaped())
          .arg(s.line);
    }
    case cog::Hover::Kind::Handler:
      return QStringLiteral("handles the message <b>%1</b>, declared on line %2")
          .arg(shown(hover.symbol->name).toHtmlEscaped())
          .arg(hover.symbol->line);
  }
  return QString();
}

bool isKey(const QKeyEvent& key, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return key.key() == code && (key.modifiers() & ~Qt::KeypadModifier) == modifiers;
}
}  // namespace

CogAssist::CogAssist(CogEditing& cog, DocumentWindow& document) : cog_(cog), box_(document.Text1) {
  TextBox* box = box_;
  // Windows of their own, over the text box but no part of it.
  list_ = new CompletionPopup([this](const cog::Entry& entry) { return describe(entry, cog_.choices.game); });
  callTip_ = new TipWindow;
  hoverTip_ = new TipWindow;
  connect(list_, &CompletionPopup::EntryChosen, this, &CogAssist::takeChosen);
  shape_ = cog::shapeOf(TextOf(*box));
  connect(box, &QsciScintillaBase::SCN_MODIFIED, this,
          [this](int position, int type, const char*, int length) { textModified(position, type, length); });
  connect(box, &QsciScintillaBase::SCN_UPDATEUI, this, &CogAssist::uiUpdated);
  connect(box, &QsciScintillaBase::SCN_DWELLSTART, this, &CogAssist::ShowHover);
  connect(box, &QsciScintillaBase::SCN_DWELLEND, this, [this] { HideHover(); });
  box->SendScintilla(QsciScintillaBase::SCI_SETMOUSEDWELLTIME, static_cast<unsigned long>(kDwellTime));
  box->installEventFilter(this);
}

CogAssist::~CogAssist() {
  delete list_;
  delete callTip_;
  delete hoverTip_;
  if (!box_) return;
  box_->removeEventFilter(this);
  box_->SendScintilla(QsciScintillaBase::SCI_SETMOUSEDWELLTIME,
                      static_cast<unsigned long>(QsciScintillaBase::SC_TIME_FOREVER));
}

const cog::ScriptIndex& CogAssist::index() {
  if (indexed_ != revision_) {
    index_ = cog::indexScript(TextOf(*box_));
    indexed_ = revision_;
  }
  return index_;
}

void CogAssist::textModified(int position, int type, int length) {
  const std::optional<TextEdit> edit = editOf(type, position, length);
  if (!edit) return;
  ++revision_;
  shape_ = cog::shapeAfterEdit(shape_, TextOf(*box_), edit->position, edit->inserted, edit->deleted);
}

// The keys the list and the tip take while they show; everything else
// reaches the text box as it always does.
bool CogAssist::keyForHelp(const QKeyEvent& key) {
  if (isKey(key, Qt::Key_Space, Qt::ControlModifier)) {
    OpenList();
    return true;
  }
  if (list_->isVisible()) {
    if (isKey(key, Qt::Key_Up) || isKey(key, Qt::Key_Down)) {
      list_->MoveChoice(key.key() == Qt::Key_Up ? -1 : 1);
      return true;
    }
    if (isKey(key, Qt::Key_PageUp) || isKey(key, Qt::Key_PageDown)) {
      list_->MoveChoice(key.key() == Qt::Key_PageUp ? -list_->PageRows() : list_->PageRows());
      return true;
    }
    if (isKey(key, Qt::Key_Escape)) {
      dismissedWord_ = session_.start;
      closeList();
      return true;
    }
    if (isKey(key, Qt::Key_Tab)) {
      takeChosen();
      return true;
    }
    if (isKey(key, Qt::Key_Return) || isKey(key, Qt::Key_Enter)) {
      // A word typed out in full ends the line as usual, as written; so does
      // one the list found only as a part of another, unless chosen by hand.
      const cog::Entry* chosen = list_->Chosen();
      const std::string_view text = TextOf(*box_);
      const std::string_view typed = text.substr(std::size_t(session_.start),
                                                 std::size_t(std::max(0, box_->SelStart() - session_.start)));
      if (chosen && (cog::equalsNoCase(chosen->name, typed) ||
                     (!list_->ChoiceMoved() && cog::matchRank(chosen->name, typed) > 1))) {
        closeList();
        return false;
      }
      takeChosen();
      return true;
    }
  }
  if (isKey(key, Qt::Key_Escape) && callTip_->isVisible()) {
    dismissedCall_ = cog::callAt(TextOf(*box_), shape_, box_->SelStart()).open;
    callTip_->hide();
    return true;
  }
  return false;
}

bool CogAssist::eventFilter(QObject* watched, QEvent* event) {
  if (watched != box_ || dispatching_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      HideHover();
      if (keyForHelp(*key)) return true;
      // The text box handles the key first (and its windows, as always, when
      // it leaves the key); then the list and tip follow what it did.
      dispatching_ = true;
      QCoreApplication::sendEvent(box_, event);
      dispatching_ = false;
      event->accept();  // delivered once: the windows above have had it
      afterInput(key->text(), key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier));
      return true;
    }
    case QEvent::InputMethod: {
      dispatching_ = true;
      QCoreApplication::sendEvent(box_, event);
      dispatching_ = false;
      event->accept();
      afterInput(static_cast<QInputMethodEvent*>(event)->commitString(), false);
      return true;
    }
    case QEvent::FocusOut:
      closeList();
      callTip_->hide();
      HideHover();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void CogAssist::afterInput(const QString& typed, bool command) {
  const bool name = !command && typed.size() == 1 && typed[0].unicode() < 0x80 &&
                    cog::isNameByte(char(typed[0].unicode()));
  updateList(name);
  updateCallTip();
}

void CogAssist::uiUpdated(int updated) {
  if (dispatching_) return;
  if (updated & (QsciScintillaBase::SC_UPDATE_V_SCROLL | QsciScintillaBase::SC_UPDATE_H_SCROLL)) HideHover();
  if (!list_->isVisible() && !callTip_->isVisible() && !session_.open && !(updated & QsciScintillaBase::SC_UPDATE_SELECTION))
    return;
  updateList(false);
  updateCallTip();
}

void CogAssist::OpenList() {
  if (box_->SelLength() != 0) return;
  const cog::WordAt word = cog::wordAt(TextOf(*box_), shape_, box_->SelStart());
  if (word.place == cog::WordPlace::None || word.place == cog::WordPlace::DeclaredName) return;
  openList(word, true);
}

void CogAssist::updateList(bool typedName) {
  if (box_->SelLength() != 0) {
    closeList();
    return;
  }
  const std::string_view text = TextOf(*box_);
  const int caret = box_->SelStart();
  int start = caret;
  while (start > 0 && cog::isNameByte(text[std::size_t(start - 1)])) --start;
  // Escape's word is over once the caret leaves it or it is all taken back.
  if (dismissedWord_ >= 0 && (start != dismissedWord_ || caret == start)) dismissedWord_ = -1;
  if (session_.open) {
    // Typing on narrows the list; leaving the word closes it.
    if (start == session_.start && (caret > start || session_.byHand)) {
      showList();
      return;
    }
    closeList();
  }
  if (!typedName || caret - start < 2 || start == dismissedWord_) return;
  const cog::WordAt word = cog::wordAt(text, shape_, caret);
  if (word.place == cog::WordPlace::None || word.place == cog::WordPlace::DeclaredName || word.start != start) return;
  openList(word, false);
}

void CogAssist::openList(const cog::WordAt& word, bool byHand) {
  const bool names = word.place == cog::WordPlace::Code || word.place == cog::WordPlace::JumpTarget;
  list_->SetEntries(cog::entriesFor(word.place, names ? index() : cog::ScriptIndex(), cog_.choices.game));
  session_ = Session{true, byHand, word.start};
  dismissedWord_ = -1;
  showList();
}

void CogAssist::showList() {
  const std::string_view text = TextOf(*box_);
  const int caret = box_->SelStart();
  const QByteArray typed(text.data() + session_.start, qsizetype(std::max(0, caret - session_.start)));
  if (list_->Narrow(typed) == 0) {
    list_->hide();  // nothing fits; typing on or back may find some again
    return;
  }
  list_->ShowBy(lineRect(session_.start));
}

void CogAssist::closeList() {
  session_ = Session{};
  list_->hide();
}

void CogAssist::takeChosen() {
  const cog::Entry* chosen = list_->Chosen();
  if (!chosen || !session_.open) {
    closeList();
    return;
  }
  const QByteArray name = QByteArray::fromStdString(chosen->name);
  const int start = session_.start;
  const int caret = std::max(start, box_->SelStart());
  closeList();
  box_->SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
  box_->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, static_cast<unsigned long>(start), static_cast<long>(caret));
  box_->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, static_cast<uintptr_t>(name.size()), name.constData());
  box_->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(start + name.size()));
  box_->SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION);
  updateCallTip();
}

void CogAssist::updateCallTip() {
  if (box_->SelLength() != 0) {
    callTip_->hide();
    return;
  }
  const std::string_view text = TextOf(*box_);
  const cog::CallSite site = cog::callAt(text, shape_, box_->SelStart());
  if (!site.found || site.open != dismissedCall_) dismissedCall_ = -1;
  const auto signature = site.found ? cog::tipSignature(text.substr(std::size_t(site.nameAt), std::size_t(site.nameLength)),
                                                        cog_.choices.game)
                                    : std::nullopt;
  if (!signature || dismissedCall_ >= 0) {
    callTip_->hide();
    return;
  }
  callTip_->ShowBy(lineRect(site.nameAt), SignatureHtml(*signature, site.argument), true);
}

void CogAssist::ShowHover(int position, int x, int y) {
  if (position < 0 || list_->isVisible()) return;
  const std::string_view text = TextOf(*box_);
  const cog::Hover hover = cog::hoverAt(text, shape_, index(), position, cog_.choices.game);
  const QString html = hoverHtml(hover, text, cog_.choices.game);
  if (html.isEmpty()) {
    HideHover();
    return;
  }
  QRect line = lineRect(position);
  line.moveLeft(box_->viewport()->mapToGlobal(QPoint(x, y)).x());
  hoverTip_->ShowBy(line, html, false);
}

void CogAssist::HideHover() { hoverTip_->hide(); }

// The line holding `position`, from that position on, in global coordinates.
QRect CogAssist::lineRect(int position) const {
  const auto p = static_cast<unsigned long>(position);
  const int x = int(box_->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, static_cast<long>(p)));
  const int y = int(box_->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, static_cast<long>(p)));
  const long line = box_->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, p);
  const int height = int(box_->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, static_cast<unsigned long>(line)));
  const QPoint topLeft = box_->viewport()->mapToGlobal(QPoint(x, y));
  return QRect(topLeft, QSize(std::max(1, box_->viewport()->width() - x), std::max(1, height)));
}
