#pragma once
// The frame of a document window in the client area. QMdiArea keeps a list of its windows
// and walks all of it on every activation; with many documents open the client area hands it
// only the frames it must track (see ClientArea). A frame it has not handed over must not make
// itself the active window, as a QMdiSubWindow does when shown or when the frame window
// becomes active: QMdiArea would not know. It becomes active through the client area, which
// hands it over first.
#include <QMdiSubWindow>

#include "controls/DormantKeys.h"

class ClientArea;

class DocumentFrame : public QMdiSubWindow {
  Q_OBJECT
 public:
  DocumentFrame(ClientArea& area, QWidget* document, int serial);
  ~DocumentFrame() override;

  // Its place in the order the windows were added.
  int serial() const { return serial_; }

  // Whether QMdiArea tracks the frame.
  bool tracked() const { return tracked_; }
  void setTracked(bool tracked) { tracked_ = tracked; }

  // Shows the frame as it was, without making it the active window.
  void showInactive();
  // Hidden by the client area while other windows cover it entirely; shown to the user all
  // the same.
  bool covered() const { return covered_; }
  void setCovered(bool covered);

  // The geometry it last had while neither minimized, maximized nor shaded: what QMdiArea
  // counts a maximized window as occupying when it places a new one.
  QRect normalPlace() const { return normalPlace_; }

  // Close's keys in its system menu, which fire only while the focus is inside it.
  void setKeysAwake(bool awake) { keys_.setAwake(awake); }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void notePlace();

  ClientArea& area_;
  int serial_;
  bool tracked_ = false;
  bool showingInactive_ = false;
  bool covered_ = false;
  QRect normalPlace_;
  DormantKeys keys_;
};
