// The Cog menu's costs on a 65000-byte script: opening it coloured against
// opening it plain; one typed character restyled, against the same keystroke
// in the plain text box; Check Script until its results window is painted,
// against the library's check of the same bytes alone.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include "CogWorkbench.h"
#include "Workbench.h"
#include "Workload.h"
#include "cog/Script.h"
#include "cogedit/CogCommands.h"
#include "cogedit/CogEditing.h"
#include "cogedit/CogLexer.h"
#include "cogedit/frmCogResults.h"
#include "workspace/OpenFiles.h"

namespace bench {
namespace {

// Opens the script, timed until its window is painted, and closes it again.
void openScript(benchmark::State& state, Workbench& bench, bool colours) {
  TestEnv& env = cogEnv(bench);
  CogEditing& cog = *bench.cogEditing;
  const QString& file = scriptFile(bench);
  cog.choices.colours = colours;
  for (auto _ : state) {
    const QList<frmNotePad*> before = env.documents();
    PaintWatch watch;
    const double seconds = secondsOf([&] {
      LoadDocumentFile(*env.program, file);
      paintPending();
    });
    frmNotePad* added = documentAddedSince(env, before);
    const bool painted = added && watch.painted(added->Text1);
    const bool coloured = added && qobject_cast<CogLexer*>(added->Text1->lexer());
    drain();
    if (!added || !painted || added->Text1->Length() != kScriptBytes || coloured != colours) {
      state.SkipWithError("the script was not opened, painted and coloured as asked");
      return;
    }
    state.SetIterationTime(seconds);
    if (!closeDocument(env, added)) {
      state.SkipWithError("the script would not close without a question");
      return;
    }
  }
}

// One character typed half-way down, then the styles brought up to date.
void typeOneCharacter(benchmark::State& state, Workbench& bench, bool colours) {
  cogEnv(bench);
  CogEditing& cog = *bench.cogEditing;
  cog.choices.colours = colours;
  frmNotePad* document = openScriptAlone(bench);
  if (!document) {
    state.SkipWithError("the script did not open");
    return;
  }
  TextBox* box = document->Text1;
  box->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
  const int middle = int(box->Text().indexOf("   SetTimer(2.5);", kScriptBytes / 2)) + 3;
  auto* lexer = qobject_cast<CogLexer*>(box->lexer());
  if (colours != (lexer != nullptr)) {
    state.SkipWithError("the script is not coloured as asked");
    return;
  }
  QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  for (auto _ : state) {
    box->SetSelStart(middle);
    box->SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
    drain();
    const int lines = lexer ? lexer->linesStyled() : 0;
    const double seconds = secondsOf([&] {
      QCoreApplication::sendEvent(box, &key);
      box->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
    });
    if (box->Length() != kScriptBytes + 1 || (lexer && lexer->linesStyled() - lines != 1)) {
      state.SkipWithError("the keystroke did not type one character and restyle one line");
      return;
    }
    state.SetIterationTime(seconds);
    QCoreApplication::sendEvent(box, &back);
    box->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
  }
  cog.choices.colours = false;
  closeScriptUnchanged(bench, document);
}

void checkScript(benchmark::State& state, Workbench& bench, bool libraryOnly) {
  TestEnv& env = cogEnv(bench);
  CogEditing& cog = *bench.cogEditing;
  cog.choices.colours = false;
  frmNotePad* document = openScriptAlone(bench);
  if (!document) {
    state.SkipWithError("the script did not open");
    return;
  }
  const QByteArray text = document->Text1->Text();
  for (auto _ : state) {
    drain();
    if (libraryOnly) {
      std::size_t found = 0;
      const double seconds = secondsOf([&] {
        found = cog::checkScript(std::string_view(text.constData(), std::size_t(text.size())),
                                 cog::Game::JediKnight).diagnostics.size();
      });
      benchmark::DoNotOptimize(found);
      state.SetIterationTime(seconds);
      continue;
    }
    PaintWatch watch;
    const double seconds = secondsOf([&] {
      CheckScript(cog, *document);
      paintPending();
    });
    frmCogResults* window = cog.resultsWindow;
    if (!window || !window->isVisible() || !cog.results.checked || cog.results.document != document) {
      state.SkipWithError("Check Script showed no results for the script");
      return;
    }
    state.SetIterationTime(seconds);
  }
  if (cog.resultsWindow) cog.resultsWindow->hide();
  closeDocument(env, document);
}

}  // namespace

void registerCogEditorBenchmarks(Workbench& bench) {
  for (bool colours : {true, false})
    benchmark::RegisterBenchmark(colours ? "cogedit/open_65000_colours_on" : "cogedit/open_65000_colours_off",
                                 [&bench, colours](benchmark::State& state) { openScript(state, bench, colours); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  for (bool colours : {true, false})
    benchmark::RegisterBenchmark(colours ? "cogedit/type_one_character_coloured" : "cogedit/type_one_character_plain",
                                 [&bench, colours](benchmark::State& state) { typeOneCharacter(state, bench, colours); })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("cogedit/check_script_65000",
                               [&bench](benchmark::State& state) { checkScript(state, bench, false); })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("cogedit/check_library_65000",
                               [&bench](benchmark::State& state) { checkScript(state, bench, true); })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
