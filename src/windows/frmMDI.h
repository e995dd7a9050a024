#pragma once
// The frame window: toolbar strip, the client area holding the document
// windows, and the status bar. It shows its own menu bar only while no
// document window is open; otherwise the active document's.
#include <QList>
#include <QPointer>

#include "workspace/Frame.h"

class ClientArea;
class Program;
class frmNotePad;
class Toolbar;
class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

class frmMDI : public Frame {
  Q_OBJECT
 public:
  explicit frmMDI(Program& program);
  ~frmMDI() override;

  static constexpr int Cascade = 0;
  static constexpr int TileHorizontal = 1;

  // The active document window (the last active while the frame is not).
  frmNotePad* ActiveForm() const;
  DocumentWindow* ActiveDocument() const override;
  DocumentWindow* CreateDocumentWindow(qint16 slot) override;
  void ShowDocument(DocumentWindow& document) override;
  void Activate(DocumentWindow& document) override;
  void SetEditButtonsVisible(bool visible) override;
  bool EditButtonsVisible() const override;
  void ShowNotice(const QString& text, const QString& detail) override;
  void Arrange(int mode);
  // Shows the active document's menus, or the frame's own when none is open.
  void UpdateMenuBar();
  QList<QMenu*> ShownMenus() const { return shown_; }
  const QList<QMenu*>& OwnMenus() const { return menus_; }

  QMdiArea* mdiArea() const;
  Toolbar* picToolbar = nullptr;

  QMenu* mnuFile = nullptr;
  QAction* mnuFileNew = nullptr;
  QAction* mnuFileOpen = nullptr;
  QAction* mnuFileExit = nullptr;
  QMenu* mnuEdit = nullptr;
  QMenu* mnutools = nullptr;
  QMenu* mnuSearch = nullptr;
  QAction* mnuOptionsToolbar = nullptr;
  QAction* cmdAbout = nullptr;
  QMenu* mnuwin = nullptr;

  // Handlers.
  void mnuFileNew_Click();
  void mnuFileOpen_Click();
  void mnuFileExit_Click();
  void mnuRecentFile_Click(int Index);
  void mnuOptionsToolbar_Click();
  void cmdAbout_Click();
  void Command1_Click();
  void MDIForm_Unload();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus();
  Program& program_;
  ClientArea* mdi_ = nullptr;
  QList<QMenu*> menus_;
  QList<QMenu*> shown_;
  QPointer<frmNotePad> shownDocument_;  // whose menus those are
  bool destroying_ = false;
};
