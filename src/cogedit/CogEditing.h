#pragma once
// The COG scripts' part of the editor: the Cog menu of every document window,
// colouring, checking and the outline. It follows the documents through the
// program's document events once main has installed it; without it every
// window is as it always was.
#include <QHash>
#include <QObject>
#include <QPointer>

#include "cogedit/CheckResults.h"
#include "cogedit/CogChoices.h"

class Program;
class CogAssist;
class DocumentWindow;
class frmCogResults;
struct CogMenu;

class CogEditing : public QObject {
  Q_OBJECT
 public:
  // Reads the stored choices and subscribes; before the first document
  // window is made, so that every window gets the menu.
  explicit CogEditing(Program& program);
  ~CogEditing() override;

  // The Cog menu of a document window; nullptr for one it has not seen.
  CogMenu* MenuOf(const DocumentWindow& document) const { return menus_.value(&document); }
  const QHash<const DocumentWindow*, CogMenu*>& Menus() const { return menus_; }

  // The help while typing in a document, while Assist is on and it is a COG
  // script; nullptr otherwise.
  CogAssist* AssistOf(const DocumentWindow& document) const { return assists_.value(&document); }
  // Gives the document its help, or takes it away, as the choices and its name say.
  void ApplyAssist(DocumentWindow& document);
  // Its colouring and its help, as the choices and its name say.
  void ApplyChoices(DocumentWindow& document);

  Program& program;
  CogChoices choices;
  CheckResults results;
  QPointer<frmCogResults> resultsWindow;  // one per frame, made on the first check
  QMetaObject::Connection watchText;      // on the checked document's edits
  QMetaObject::Connection watchClose;     // on the checked document's end

 private:
  void documentCreated(DocumentWindow& document);

  void dropAssist(const DocumentWindow* document);

  QHash<const DocumentWindow*, CogMenu*> menus_;
  QHash<const DocumentWindow*, CogAssist*> assists_;
};
