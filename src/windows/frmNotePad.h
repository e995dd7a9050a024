#pragma once
// The document window: one document, its text box and the program's working
// menu bar, which the frame shows while this window is active.
#include <QList>
#include <QVector>

#include "controls/DormantKeys.h"
#include "workspace/DocumentWindow.h"

class Program;
class frmMDI;
class QAction;
class QMenu;

class frmNotePad : public DocumentWindow {
  Q_OBJECT
 public:
  frmNotePad(Program& program, frmMDI& frame, qint16 slot);
  ~frmNotePad() override;

  // The slot number as the window's tag shows it.
  QString Tag() const { return QString::number(Slot()); }
  void setCaption(const QString& caption) override;
  void AddMenu(QMenu* menu) override;

  // The menus the frame shows while this window is active, in order.
  const QList<QMenu*>& Menus() const { return menus_; }
  // Its Edit items' keys and its frame's Close, which fire only while its menus are shown.
  void SetKeysAwake(bool awake);

  QMenu* mnuFile = nullptr;
  QAction* mnuFileNew = nullptr;
  QAction* mnuFileOpen = nullptr;
  QAction* mnuFileClose = nullptr;
  QAction* mnuFileSave = nullptr;
  QAction* mnuFileSaveAs = nullptr;
  QAction* mnuFileExit = nullptr;

  QMenu* mnuEdit = nullptr;
  QAction* mnuEditCut = nullptr;
  QAction* mnuEditCopy = nullptr;
  QAction* mnuEditPaste = nullptr;
  QAction* mnuEditDelete = nullptr;
  QAction* mnuEditSelectAll = nullptr;
  QAction* mnuEditTime = nullptr;

  QMenu* mnutools = nullptr;
  QMenu* mnuSearch = nullptr;
  QAction* mnuSearchFind = nullptr;
  QAction* mnuSearchFindNext = nullptr;
  QMenu* mnuFont = nullptr;
  QVector<QAction*> mnuFontName;
  QAction* mnuOptionsToolbar = nullptr;
  QAction* cmdAbout = nullptr;

  QMenu* mnuWindow = nullptr;
  QAction* mnuWindowCascade = nullptr;
  QAction* mnuWindowTile = nullptr;

  // Handlers.
  void Form_Load();
  void Form_Resize();
  void Form_QueryUnload(bool& Cancel);
  void Form_Unload();
  void Text1_Change();
  void mnuFileNew_Click();
  void mnuFileOpen_Click();
  void mnuFileClose_Click();
  void mnuFileSave_Click();
  void mnuFileSaveAs_Click();
  void mnuFileExit_Click();
  void mnuRecentFile_Click(int Index);
  void mnuEditCut_Click();
  void mnuEditCopy_Click();
  void mnuEditPaste_Click();
  void mnuEditDelete_Click();
  void mnuEditSelectAll_Click();
  void mnuEditTime_Click();
  void mnuSearchFind_Click();
  void mnuSearchFindNext_Click();
  void mnuFontName_Click(int Index);
  void mnuOptionsToolbar_Click();
  void cmdAbout_Click();
  void mnuWindowCascade_Click();
  void mnuWindowTile_Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  QSize sizeHint() const override;

 private:
  void buildMenus();
  void fillWindowList();

  Program& program_;
  frmMDI& frame_;
  QList<QMenu*> menus_;
  QList<QAction*> windowList_;
  DormantKeys keys_;
};
