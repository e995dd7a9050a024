#pragma once
// The frame's client area: light blue, with the banner picture drawn once, unscaled, at its
// top-left corner. It holds the document windows.
//
// QMdiArea keeps a list of its windows and walks all of it whenever one becomes active: it
// deactivates every window (measuring each one's caption again and repainting its frame) and
// searches the list once for every child of its viewport when it raises one. With hundreds of
// documents each New cost more than the last. So beyond trackedLimit() documents the area is
// handed only the windows it must know: the active one and the minimized, maximized or shaded
// ones. The others stay where they are as shown frames, or hidden while others cover them
// entirely, and are handed over again the moment one is to become active. What the area did
// with the whole list is done here instead, with the same arithmetic: placing a new window,
// Cascade, the window that becomes active when the active one closes, cycling through the
// windows with Ctrl+Tab, the row of minimized windows.
#include <QHash>
#include <QMdiArea>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <optional>

class DocumentFrame;
class QRubberBand;

class ClientArea : public QMdiArea {
  Q_OBJECT
 public:
  explicit ClientArea(QWidget* parent);
  ~ClientArea() override;

  // Puts the document in a window of its own, where QMdiArea would put a new window.
  QMdiSubWindow* addDocument(QWidget* document);
  // Every document window, in the order they were added.
  QList<QMdiSubWindow*> documentWindows() const;
  // Makes the window the active one, wherever it lies.
  void activate(QMdiSubWindow* window);
  // Window > Cascade and Tile: the windows cascaded as QMdiArea does it, or stacked one above
  // another at the area's full width.
  void cascade();
  void tileHorizontally();

  // Up to how many documents QMdiArea is handed every window.
  int trackedLimit() const { return trackedLimit_; }
  void setTrackedLimit(int limit) { trackedLimit_ = limit; }

  // What the document windows tell it (DocumentFrame).
  void frameStateChanging(DocumentFrame& frame);
  void frameStateChanged(DocumentFrame& frame);
  // Its place or whether it is shown changed: what placing a new window reads.
  void framePlaceChanged(DocumentFrame& frame);
  void frameClosing(DocumentFrame& frame);
  void frameClosed(DocumentFrame& frame, bool closed);
  void frameGone(DocumentFrame& frame) { forget(frame); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void showEvent(QShowEvent* event) override;

 private:
  class FrameWatch;
  friend class FrameWatch;

  DocumentFrame* frameOf(QMdiSubWindow* window) const;
  bool manyDocuments() const { return frames_.size() > trackedLimit_; }

  // Handing windows to QMdiArea and taking them back.
  void adopt(DocumentFrame& frame);
  void track(DocumentFrame& frame);
  void untrack(DocumentFrame& frame);
  // The minimized, unshaded windows but `except`, in the order added.
  QList<DocumentFrame*> minimizedFrames(const DocumentFrame* except) const;
  QList<std::pair<DocumentFrame*, QRect>> minimizedPlaces(const DocumentFrame* except) const;
  void trackOnly();
  void keepActiveFirstInHistory(DocumentFrame& handedOver);

  // Frames covered entirely are hidden, and shown again once uncovered.
  void hideCovered();
  void showUncovered(const QRegion& uncovered, const DocumentFrame* changing);
  void hideFrame(DocumentFrame& frame);
  void showFrame(DocumentFrame& frame);
  // Shown again if hidden as covered, and handed to QMdiArea.
  void handOver(DocumentFrame& frame);
  void showAll();

  void placeNew(DocumentFrame& frame);
  void lineUpMinimized();
  void activated(QMdiSubWindow* window);
  void raiseAsActivated(DocumentFrame& frame);
  void raiseForArea(DocumentFrame& frame);
  // QMdiSubWindow's own reaction to the focus entering it, for the frame the focus entered.
  void focusMoved(QWidget* old, QWidget* now);
  void forget(DocumentFrame& frame);

  // Ctrl+Tab, Ctrl+Shift+Tab: which window is highlighted, and the quick switch back.
  bool cycleKey(QObject* watched, QEvent* event);
  void highlightNext(int step);
  void showHighlight(QMdiSubWindow* window);
  void hideHighlight();
  void activateHighlighted();

  QPixmap banner_;
  int trackedLimit_ = 16;
  // Plain pointers, read without touching the frames: a frame going takes itself out (frameGone).
  QList<DocumentFrame*> frames_;   // in the order added
  QList<DocumentFrame*> history_;  // most recently active first
  QPointer<DocumentFrame> nextAfterClose_;
  FrameWatch* watch_ = nullptr;
  int busy_ = 0;  // inside its own moves: the frames' events are its own doing
  int covered_ = 0;  // frames hidden as covered
  int added_ = 0;
  // Where QMdiArea counts each shown window as lying when it places a new one, and how many
  // windows lie in each of those places: what every New reads, kept without touching the frames.
  void setCountedPlace(const DocumentFrame& frame, std::optional<QRect> place);
  QHash<const DocumentFrame*, QRect> countedPlaces_;
  QHash<QRect, int> occupied_;
  QSet<const QObject*> visible_;  // the frames shown on the screen
  QPointer<DocumentFrame> highlighted_;
  QRubberBand* highlight_ = nullptr;
  int quickSwitchTimer_ = 0;
};
