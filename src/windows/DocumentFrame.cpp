#include "windows/DocumentFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QWindowStateChangeEvent>

#include "windows/ClientArea.h"

DocumentFrame::DocumentFrame(ClientArea& area, QWidget* document, int serial)
    : QMdiSubWindow(area.viewport()), area_(area), serial_(serial) {
  setAttribute(Qt::WA_DeleteOnClose);
  for (QAction* a : systemMenu()->actions()) keys_.add(a);
  setWidget(document);
}

DocumentFrame::~DocumentFrame() { area_.frameGone(*this); }

void DocumentFrame::setCovered(bool covered) {
  covered_ = covered;
  area_.framePlaceChanged(*this);
}

void DocumentFrame::showInactive() {
  showingInactive_ = true;
  show();
  showingInactive_ = false;
}

bool DocumentFrame::event(QEvent* event) {
  // The frame window's activation makes every shown QMdiSubWindow active or inactive on its
  // own; QMdiArea tells those it tracks to let it pass.
  if (!tracked_ && (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate))
    return QWidget::event(event);
  return QMdiSubWindow::event(event);
}

bool DocumentFrame::eventFilter(QObject* watched, QEvent* event) {
  // Its document being shown would make the frame active.
  if (showingInactive_ && watched == widget() && event->type() == QEvent::Show) return QWidget::eventFilter(watched, event);
  return QMdiSubWindow::eventFilter(watched, event);
}

void DocumentFrame::showEvent(QShowEvent* event) {
  if (showingInactive_)
    QWidget::showEvent(event);  // QMdiSubWindow's own would make it active
  else
    QMdiSubWindow::showEvent(event);
  area_.framePlaceChanged(*this);
}

void DocumentFrame::hideEvent(QHideEvent* event) {
  QMdiSubWindow::hideEvent(event);
  area_.framePlaceChanged(*this);
}

void DocumentFrame::moveEvent(QMoveEvent* event) {
  QMdiSubWindow::moveEvent(event);
  notePlace();
}

void DocumentFrame::resizeEvent(QResizeEvent* event) {
  QMdiSubWindow::resizeEvent(event);
  notePlace();
}

void DocumentFrame::notePlace() {
  if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) && !isShaded()) normalPlace_ = geometry();
  area_.framePlaceChanged(*this);
}

void DocumentFrame::changeEvent(QEvent* event) {
  // Only a change to or from minimized or maximized: activation changes come this way too.
  constexpr Qt::WindowStates kSized = Qt::WindowMinimized | Qt::WindowMaximized;
  const auto* change = event->type() == QEvent::WindowStateChange ? static_cast<QWindowStateChangeEvent*>(event) : nullptr;
  const Qt::WindowStates oldState = change ? change->oldState() : windowState();
  const bool resized = change && !change->isOverride() && ((oldState ^ windowState()) & kSized);
  if (resized) area_.frameStateChanging(*this);
  QMdiSubWindow::changeEvent(event);
  if (resized) {
    area_.framePlaceChanged(*this);
    area_.frameStateChanged(*this);
  }
}

void DocumentFrame::closeEvent(QCloseEvent* event) {
  area_.frameClosing(*this);
  QMdiSubWindow::closeEvent(event);
  area_.frameClosed(*this, event->isAccepted());
}
