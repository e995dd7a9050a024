// Assist's costs on a 65000-byte script, each from the keystroke: the
// completion list opened and painted, the call tip shown and painted, and an
// ordinary character typed inside a call (coloured, the tip following it);
// each against the same keystroke with Assist off.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include "CogWorkbench.h"
#include "Workload.h"
#include "cogedit/CogAssist.h"
#include "cogedit/CogEditing.h"
#include "cogedit/CompletionPopup.h"
#include "cogedit/TipWindow.h"

namespace bench {
namespace {

enum class Keystroke { OpensTheList, OpensTheTip, TypesInACall };

void send(TextBox* box, Qt::Key key, const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(box, &press);
}

// The script open with Assist on or off (colours on), the caret half-way
// down: on a line of its own for the list and the tip, inside a call's
// arguments for the ordinary character.
frmNotePad* openScript(Workbench& bench, bool assist, Keystroke keystroke) {
  cogEnv(bench);
  bench.cogEditing->choices.colours = true;
  bench.cogEditing->choices.assist = assist;
  frmNotePad* document = openScriptAlone(bench);
  if (!document) return nullptr;
  TextBox* box = document->Text1;
  const QByteArray text = box->Text();
  if (keystroke == Keystroke::TypesInACall) {
    box->SetSelStart(int(text.indexOf("   MoveToFrame(door", kScriptBytes / 2)) + int(qstrlen("   MoveToFrame(door1, 1, ")));
  } else {
    box->SetSelStart(int(text.indexOf("   SetTimer(2.5);", kScriptBytes / 2)));
    box->SetSelText("   \r\n");
    box->SetSelStart(box->SelStart() - 2);
    if (keystroke == Keystroke::OpensTheTip) {
      for (const QChar c : QStringLiteral("PlayKey")) send(box, Qt::Key(c.toUpper().unicode()), QString(c));
      send(box, Qt::Key_Escape);  // the list
    } else {
      send(box, Qt::Key_P, QStringLiteral("P"));
    }
  }
  box->SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
  box->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
  return document;
}

void closeScript(Workbench& bench, frmNotePad* document) {
  bench.cogEditing->choices.assist = false;
  bench.cogEditing->choices.colours = false;
  closeScriptUnchanged(bench, document);
}

void keystroke(benchmark::State& state, Workbench& bench, bool assist, Keystroke kind) {
  frmNotePad* document = openScript(bench, assist, kind);
  if (!document) {
    state.SkipWithError("the script did not open");
    return;
  }
  TextBox* box = document->Text1;
  CogAssist* help = bench.cogEditing->AssistOf(*document);
  if (assist != (help != nullptr)) {
    state.SkipWithError("Assist is not as asked");
    return;
  }
  const int length = box->Length();
  for (auto _ : state) {
    drain();
    const double seconds = secondsOf([&] {
      switch (kind) {
        case Keystroke::OpensTheList: send(box, Qt::Key_L, QStringLiteral("l")); break;
        case Keystroke::OpensTheTip: send(box, Qt::Key_ParenLeft, QStringLiteral("(")); break;
        case Keystroke::TypesInACall: send(box, Qt::Key_X, QStringLiteral("x")); break;
      }
      box->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
      paintPending();
    });
    const bool shown = !help || (kind == Keystroke::OpensTheList ? help->List()->isVisible()
                                                                 : help->CallTip()->isVisible());
    if (box->Length() != length + 1 || !shown) {
      state.SkipWithError("the keystroke did not type one character and show what it should");
      break;
    }
    state.SetIterationTime(seconds);
    send(box, Qt::Key_Backspace);
    // The next tip is laid out afresh, as a new call's is.
    if (help) help->CallTip()->clear();
    if (kind == Keystroke::OpensTheList) {
      // The word typed afresh: a list closed with Escape stays closed for its word.
      send(box, Qt::Key_Backspace);
      send(box, Qt::Key_P, QStringLiteral("P"));
    }
  }
  closeScript(bench, document);
}

}  // namespace

void registerCogAssistBenchmarks(Workbench& bench) {
  struct Row {
    const char* name;
    bool assist;
    Keystroke kind;
  };
  for (const Row& row : {Row{"cogassist/list_shown_65000", true, Keystroke::OpensTheList},
                         Row{"cogassist_floor/list_keystroke_65000", false, Keystroke::OpensTheList},
                         Row{"cogassist/call_tip_shown_65000", true, Keystroke::OpensTheTip},
                         Row{"cogassist_floor/call_tip_keystroke_65000", false, Keystroke::OpensTheTip},
                         Row{"cogassist/type_in_a_call_on", true, Keystroke::TypesInACall},
                         Row{"cogassist_floor/type_in_a_call_off", false, Keystroke::TypesInACall}})
    benchmark::RegisterBenchmark(row.name, [&bench, row](benchmark::State& state) {
      keystroke(state, bench, row.assist, row.kind);
    })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace bench
