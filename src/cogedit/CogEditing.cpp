#include "cogedit/CogEditing.h"

#include <QMenu>

#include "cogedit/CogAssist.h"
#include "cogedit/CogCommands.h"
#include "cogedit/CogMenu.h"
#include "cogedit/frmCogResults.h"
#include "controls/TextBox.h"
#include "workspace/Program.h"

CogEditing::CogEditing(Program& program) : program(program), choices(LoadCogChoices(program.settings())) {
  DocumentEvents& events = program.events;
  connect(&events, &DocumentEvents::Created, this, &CogEditing::documentCreated);
  // A new name may make a document a COG script, or no longer one.
  connect(&events, &DocumentEvents::CaptionChanged, this, &CogEditing::ApplyChoices);
  // Before the window and its text box go.
  connect(&events, &DocumentEvents::Closed, this, [this](DocumentWindow& document) { dropAssist(&document); });
}

CogEditing::~CogEditing() {
  qDeleteAll(assists_);
  assists_.clear();
  disconnect(watchText);
  disconnect(watchClose);
  delete resultsWindow;
}

void CogEditing::documentCreated(DocumentWindow& document) {
  CogMenu* items = AddCogMenu(*this, document);
  menus_.insert(&document, items);
  const DocumentWindow* key = &document;
  connect(items->menu, &QObject::destroyed, this, [this, key] { delete menus_.take(key); });
  // Once per document, however often Assist comes and goes.
  connect(&document, &QObject::destroyed, this, [this, key] { dropAssist(key); });
  // The user's font choice has to reach the colouring's styles too.
  connect(document.Text1, &TextBox::FontNameChanged, this,
          [this, &document](const QString& family) { KeepCogFont(document, family); });
}

void CogEditing::ApplyAssist(DocumentWindow& document) {
  const bool wanted = choices.assist && IsCogDocument(document) && !document.unloaded();
  if (wanted == assists_.contains(&document)) return;
  if (!wanted) {
    dropAssist(&document);
    return;
  }
  assists_.insert(&document, new CogAssist(*this, document));
}

void CogEditing::ApplyChoices(DocumentWindow& document) {
  ApplyCogColours(*this, document);
  ApplyAssist(document);
}

void CogEditing::dropAssist(const DocumentWindow* document) { delete assists_.take(document); }
