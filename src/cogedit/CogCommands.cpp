#include "cogedit/CogCommands.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>

#include "cog/Script.h"
#include "cogedit/CogColours.h"
#include "cogedit/CogEditing.h"
#include "cogedit/CogLexer.h"
#include "cogedit/CogMenu.h"
#include "cogedit/ProblemMarks.h"
#include "cogedit/TextAccess.h"
#include "cogedit/TextEdit.h"
#include "cogedit/frmCogOutline.h"
#include "cogedit/frmCogResults.h"
#include "controls/TextBox.h"
#include "platform/Runtime.h"
#include "workspace/DocumentTable.h"
#include "workspace/Frame.h"
#include "workspace/Program.h"

namespace {
void tellNotCog(Program& program, const DocumentWindow& document, const QString& command) {
  program.runtime().MsgBox(command + QStringLiteral(" works on COG scripts only (.cog files and untitled documents); ") +
                               document.Caption() + QStringLiteral(" is not one."),
                           MsgBoxCode::OKOnly | MsgBoxCode::Information, program.App().Title);
}

CogLexer* lexerOf(const DocumentWindow& document) { return qobject_cast<CogLexer*>(document.Text1->lexer()); }

frmCogResults& resultsWindow(CogEditing& cog) {
  if (!cog.resultsWindow) {
    cog.resultsWindow = new frmCogResults(cog.program.frame);
    CogEditing* c = &cog;
    QObject::connect(cog.resultsWindow, &frmCogResults::ProblemChosen, c, [c](int index) { ChooseProblem(*c, index); });
    // Over the frame's lower right corner, where it hides the least text.
    const QRect frame = cog.program.frame->frameGeometry();
    const QSize size = cog.resultsWindow->size();
    cog.resultsWindow->move(std::max(frame.left(), frame.right() - size.width() - 24),
                            std::max(frame.top(), frame.bottom() - size.height() - 48));
  }
  return *cog.resultsWindow;
}

// From now on, edits of the checked document move its problems along and
// take their marks away; its closing takes the rows.
void watchChecked(CogEditing& cog, DocumentWindow& document) {
  QObject::disconnect(cog.watchText);
  QObject::disconnect(cog.watchClose);
  CogEditing* c = &cog;
  TextBox* box = document.Text1;
  cog.watchText = QObject::connect(
      box, &QsciScintillaBase::SCN_MODIFIED, c, [c, box](int position, int type, const char*, int length) {
        const std::optional<TextEdit> edit = editOf(type, position, length);
        if (!edit) return;
        c->results.edits.push_back(*edit);
        if (c->results.textChanged) return;
        c->results.textChanged = true;
        ClearProblemMarks(*box);
        if (c->resultsWindow) c->resultsWindow->ShowTextChanged();
      });
  cog.watchClose = QObject::connect(&document, &QObject::destroyed, c, [c] {
    c->results.problems.clear();
    c->results.edits.clear();
    if (c->resultsWindow) c->resultsWindow->ShowDocumentClosed(c->results.caption);
  });
}
}  // namespace

bool IsCogDocument(const DocumentWindow& document) {
  const QString caption = document.Caption();
  return IsUntitledCaption(caption) || caption.endsWith(QLatin1String(".cog"), Qt::CaseInsensitive);
}

void CheckScript(CogEditing& cog, DocumentWindow& document) {
  if (!IsCogDocument(document)) {
    tellNotCog(cog.program, document, QStringLiteral("Check Script"));
    return;
  }
  cog::ScriptReport report = cog::checkScript(TextOf(*document.Text1), cog.choices.game);
  CheckResults& results = cog.results;
  results.document = &document;
  results.caption = document.Caption();
  results.problems = std::move(report.diagnostics);
  results.checked = true;
  results.textChanged = false;
  results.edits.clear();
  MarkProblems(*document.Text1, results.problems);
  watchChecked(cog, document);
  frmCogResults& window = resultsWindow(cog);
  window.ShowResults(results.caption, results.problems, kListedProblems, report.omitted);
  window.show();
  window.raise();
}

void ChooseProblem(CogEditing& cog, int index) {
  const CheckResults& results = cog.results;
  if (index < 0 || index >= int(results.problems.size())) return;
  DocumentWindow* document = results.document;
  if (!document || document->unloaded()) {
    if (cog.resultsWindow) cog.resultsWindow->ShowDocumentClosed(results.caption);
    return;
  }
  const cog::Diagnostic& problem = results.problems[std::size_t(index)];
  TextBox* box = document->Text1;
  const int length = box->Length();
  const int start = qBound(0, results.follow(problem.offset), length);
  const int end = qBound(start, results.follow(problem.offset + problem.length), length);
  Frame* frame = cog.program.frame;
  frame->Activate(*document);
  frame->activateWindow();
  box->SetSelStart(start);
  box->SetSelLength(end - start);
  BringIntoView(*box, start, end);
  box->setFocus();
}

void GoToOutline(CogEditing& cog, DocumentWindow& document) {
  if (!IsCogDocument(document)) {
    tellNotCog(cog.program, document, QStringLiteral("Go To"));
    return;
  }
  frmCogOutline outline(cog::outlineOf(TextOf(*document.Text1)), cog.program.frame);
  cog.program.runtime().ShowModal(outline);
  const int offset = outline.ChosenOffset();
  if (offset < 0) return;
  TextBox* box = document.Text1;
  const int place = qBound(0, offset, box->Length());
  box->SetSelStart(place);
  BringIntoView(*box, place, place);
  box->setFocus();
}

void ApplyCogColours(CogEditing& cog, DocumentWindow& document) {
  TextBox* box = document.Text1;
  const bool wanted = cog.choices.colours && IsCogDocument(document);
  CogLexer* lexer = lexerOf(document);
  if (wanted && lexer) {
    lexer->setGame(cog.choices.game);
  } else if (wanted) {
    box->setLexer(new CogLexer(cog.choices.game, drawnFont(box->font()), box));
    box->setCaretForegroundColor(cogColour(CogStyle::Plain));
  } else if (lexer) {
    // Back to the plain text box exactly: its face, paper, ink and caret.
    box->setLexer(nullptr);
    delete lexer;
    box->SendScintilla(QsciScintillaBase::SCI_CLEARDOCUMENTSTYLE);
    box->UseFont(box->font());
    box->setPaper(documentPaper());
    box->setColor(box->palette().color(QPalette::WindowText));
    box->setCaretForegroundColor(box->palette().color(QPalette::WindowText));
  }
}

void KeepCogFont(DocumentWindow& document, const QString& family) {
  CogLexer* lexer = lexerOf(document);
  if (!lexer) return;
  // With a lexer the text box leaves its font alone: the face goes to the
  // widget (what the font menu reads back) and to every style.
  QFont face = document.Text1->font();
  face.setFamily(family);
  document.Text1->QWidget::setFont(face);
  lexer->setDocumentFont(drawnFont(face));
}

namespace {
// The choices changed: kept, and shown by every open document and menu.
void choicesChanged(CogEditing& cog) {
  SaveCogChoices(cog.program.settings(), cog.choices);
  for (DocumentWindow* document : OpenDocuments(cog.program)) cog.ApplyChoices(*document);
  RefreshCogMenus(cog);
}
}  // namespace

void ToggleCogColours(CogEditing& cog) {
  cog.choices.colours = !cog.choices.colours;
  choicesChanged(cog);
}

void ToggleCogAssist(CogEditing& cog) {
  cog.choices.assist = !cog.choices.assist;
  choicesChanged(cog);
}

void ChooseCogGame(CogEditing& cog, cog::Game game) {
  cog.choices.game = game;
  choicesChanged(cog);
}
