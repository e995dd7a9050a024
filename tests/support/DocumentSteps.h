#pragma once
// Steps a user takes with documents, as the tests of files and closing use them.
#include <QCoreApplication>
#include <QtTest>

#include "EveryByte.h"
#include "TestEnv.h"
#include "workspace/CloseDocuments.h"
#include "workspace/OpenFiles.h"

// Chooses path in the open dialog; returns the active document afterwards.
inline frmNotePad* openThroughDialog(TestEnv& env, const QString& path) {
  env.runtime.fileAnswers.enqueue(path);
  PromptOpenFile(*env.program);
  QCoreApplication::processEvents();
  return env.frame->ActiveForm();
}

// The document's Close item; the window is gone once events have run.
inline void closeDocument(TestEnv& env, frmNotePad* document) {
  UnloadDocument(*env.program, *document);
  QCoreApplication::processEvents();
}

// The frame shown and active, the document's text box focused: keys go
// through the menus' shortcuts as the user's do.
inline void activate(TestEnv& env, frmNotePad* document) {
  env.frame->show();
  env.frame->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(env.frame.get()));
  env.frame->Activate(*document);
  document->Text1->setFocus();
}

// Types over the document's text as the user would, marking it changed.
inline void editText(frmNotePad* document, const QByteArray& text) { document->Text1->SetText(text); }
