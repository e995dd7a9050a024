#include "windows/frmMDI.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/CheckItem.h"
#include "controls/DesignLayout.h"
#include "controls/PictureButton.h"
#include "controls/TextBox.h"
#include "recent/RecentFiles.h"
#include "recent/RecentMenuItems.h"
#include "resources/Pictures.h"
#include "windows/ClientArea.h"
#include "windows/Form1.h"
#include "windows/StatusBar.h"
#include "windows/Toolbar.h"
#include "windows/frmAbout1.h"
#include "windows/frmNotePad.h"
#include "workspace/CloseDocuments.h"
#include "workspace/DocumentTable.h"
#include "workspace/OpenFiles.h"
#include "workspace/Program.h"

frmMDI::frmMDI(Program& program) : program_(program) {
  program_.frame = this;
  setWindowTitle(QStringLiteral("Torv-Edit Test ver.1.0"));
  setWindowIcon(Pictures::programIcon());

  CMDialog1.DefaultExt = QStringLiteral("COG");
  CMDialog1.DialogTitle = QStringLiteral("Torv Cog ");
  CMDialog1.Filter = QStringLiteral(
      "Cog Files (*.cog)|*.cog|DAT Files (*.dat)|*.dat|Multi Player Files (*.mpc)|*.mpc|"
      "Single Player Files (*.plr)|*.plr|Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
  CMDialog1.InitDir = QStringLiteral("\\jediknight");

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  picToolbar = new Toolbar(program_, central);
  connect(picToolbar->Command1, &QPushButton::clicked, this, &frmMDI::Command1_Click);
  layout->addWidget(picToolbar);
  mdi_ = new ClientArea(central);
  layout->addWidget(mdi_, 1);
  setCentralWidget(central);
  setStatusBar(new StatusBar(program_, this));

  // The designed inner area: 7110 x 5475 twips.
  resize(twipsToPixels(7110), twipsToPixels(5475));

  buildMenus();
  connect(mdi_, &QMdiArea::subWindowActivated, this, [this] { UpdateMenuBar(); });
  UpdateMenuBar();
}

frmMDI::~frmMDI() {
  destroying_ = true;
  menuBar()->clear();
  qDeleteAll(menus_);
  if (program_.frame == this) program_.frame = nullptr;
}

void frmMDI::buildMenus() {
  mnuFile = new QMenu(QStringLiteral("&File"), this);
  mnuFileNew = mnuFile->addAction(QStringLiteral("&New"), this, &frmMDI::mnuFileNew_Click);
  mnuFileOpen = mnuFile->addAction(QStringLiteral("&Open"), this, &frmMDI::mnuFileOpen_Click);
  mnuFileExit = mnuFile->addAction(QStringLiteral("E&xit"), this, &frmMDI::mnuFileExit_Click);
  mnuFile->addSeparator();  // always visible
  mnuFile->setSeparatorsCollapsible(false);  // even when it ends the menu
  mnuRecentFile = makeRecentFileItems(mnuFile, [this](int index) { mnuRecentFile_Click(index); });

  // Items for commands that need a document: shown, greyed, no handlers.
  auto disabled = [](QMenu* menu, const QString& caption, const QKeySequence& key = {}) {
    QAction* a = menu->addAction(caption);
    a->setShortcut(key);
    a->setEnabled(false);
    return a;
  };
  mnuEdit = new QMenu(QStringLiteral("&Edit"), this);
  disabled(mnuEdit, QStringLiteral("Cut"), QKeySequence(Qt::CTRL | Qt::Key_X));
  disabled(mnuEdit, QStringLiteral("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
  disabled(mnuEdit, QStringLiteral("Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
  disabled(mnuEdit, QStringLiteral("Delete"));
  mnuEdit->addSeparator();
  disabled(mnuEdit, QStringLiteral("Select All"));
  disabled(mnuEdit, QStringLiteral("Date/time"));

  mnutools = new QMenu(QStringLiteral("&Tools"), this);
  mnuSearch = mnutools->addMenu(QStringLiteral("Search"));
  mnuSearch->addAction(QStringLiteral("Find Code"));
  mnuSearch->addAction(QStringLiteral("Find Next Code"));
  mnuSearch->menuAction()->setEnabled(false);
  disabled(mnutools, QStringLiteral("Front"));
  mnuOptionsToolbar = mnutools->addAction(QStringLiteral("Toolbar"));
  MakeCheckItem(mnuOptionsToolbar, true, [this] { mnuOptionsToolbar_Click(); });
  mnutools->addSeparator();
  cmdAbout = mnutools->addAction(QStringLiteral("About Torv-Cog"), this, &frmMDI::cmdAbout_Click);

  mnuwin = new QMenu(QStringLiteral("&Window"), this);
  disabled(mnuwin, QStringLiteral("Cascade"));
  disabled(mnuwin, QStringLiteral("Title"));

  menus_ = {mnuFile, mnuEdit, mnutools, mnuwin};
}

frmNotePad* frmMDI::ActiveForm() const {
  QMdiSubWindow* sub = mdi_->currentSubWindow();
  auto* doc = sub ? qobject_cast<frmNotePad*>(sub->widget()) : nullptr;
  return doc && !doc->unloaded() ? doc : nullptr;
}

DocumentWindow* frmMDI::ActiveDocument() const { return ActiveForm(); }

QMdiArea* frmMDI::mdiArea() const { return mdi_; }

DocumentWindow* frmMDI::CreateDocumentWindow(qint16 slot) { return new frmNotePad(program_, *this, slot); }

void frmMDI::ShowDocument(DocumentWindow& document) {
  QMdiSubWindow* sub = mdi_->addDocument(&document);
  sub->setWindowTitle(document.Caption());
  sub->setWindowIcon(document.windowIcon());
  connect(sub, &QObject::destroyed, this, [this] { UpdateMenuBar(); });
  sub->show();
  Activate(document);
  document.Text1->setFocus();
}

void frmMDI::Activate(DocumentWindow& document) {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(document.parentWidget())) mdi_->activate(sub);
  UpdateMenuBar();
}

void frmMDI::SetEditButtonsVisible(bool visible) {
  picToolbar->imgCutButton->setVisible(visible);
  picToolbar->imgCopyButton->setVisible(visible);
  picToolbar->imgPasteButton->setVisible(visible);
}

bool frmMDI::EditButtonsVisible() const { return picToolbar->imgCutButton->isVisibleTo(this); }

void frmMDI::ShowNotice(const QString& text, const QString& detail) {
  static_cast<StatusBar*>(statusBar())->ShowNotice(text, detail);
}

void frmMDI::UpdateMenuBar() {
  if (destroying_) return;
  frmNotePad* showing = ActiveForm();
  if (!showing) showing = static_cast<frmNotePad*>(LastOpenDocument(program_));
  const QList<QMenu*> wanted = showing ? showing->Menus() : menus_;
  if (wanted == shown_) return;
  menuBar()->clear();
  for (QMenu* m : wanted) menuBar()->addMenu(m);
  shown_ = wanted;
  if (showing == shownDocument_) return;  // the same document's menus, one added
  if (shownDocument_) shownDocument_->SetKeysAwake(false);
  shownDocument_ = showing;
  if (showing) showing->SetKeysAwake(true);
}

void frmMDI::Arrange(int mode) {
  if (mode == Cascade)
    mdi_->cascade();
  else
    mdi_->tileHorizontally();  // stacked one above another, full width
}

void frmMDI::mnuFileNew_Click() { CreateNewDocument(program_); }
void frmMDI::mnuFileOpen_Click() { PromptOpenFile(program_); }
void frmMDI::mnuFileExit_Click() { QuitProgram(program_); }
void frmMDI::mnuRecentFile_Click(int Index) { OpenRecentFile(program_, RecentFileCaption(mnuRecentFile[Index])); }
void frmMDI::mnuOptionsToolbar_Click() { ToggleToolbar(*this, mnuOptionsToolbar); }
void frmMDI::cmdAbout_Click() { ShowAboutBox(program_); }
void frmMDI::Command1_Click() { QuitProgram(program_); }
void frmMDI::MDIForm_Unload() { FrameUnloaded(program_); }

void frmMDI::closeEvent(QCloseEvent* event) {
  if (!UnloadAllDocuments(program_)) {
    event->ignore();
    return;
  }
  MDIForm_Unload();
  event->accept();
}
