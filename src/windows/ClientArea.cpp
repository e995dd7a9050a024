#include "windows/ClientArea.h"

#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QRubberBand>
#include <QStyle>
#include <algorithm>

#include "resources/Pictures.h"
#include "windows/DocumentFrame.h"
#include "windows/SubWindowLayout.h"

namespace {
// Below the frames hidden as covered, this many shown ones are looked at after an activation:
// enough for a pile of windows, bounded for a cascade of them.
constexpr int kCoverDepth = 8;

// The pixels a window paints: its mask where it has one (the rounded corners of its title bar).
QRegion regionOf(const QWidget& window) {
  const QRegion mask = window.mask();
  return mask.isEmpty() ? QRegion(window.geometry()) : mask.translated(window.pos());
}

bool isSized(const QMdiSubWindow& window) { return window.isMinimized() || window.isMaximized() || window.isShaded(); }

// Windows QMdiArea always tracks: it lines up, maximizes, shades or keeps above the others.
bool mustBeTracked(const QMdiSubWindow& window) {
  return isSized(window) || (window.windowFlags() & Qt::WindowStaysOnTopHint);
}

// Shown as far as the user can tell: hidden only while covered.
bool isShown(const DocumentFrame& frame) { return frame.covered() || !frame.isHidden(); }

// The nearest QMdiArea holding the widget, as QMdiArea finds the area a key is for.
QMdiArea* areaHolding(QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  for (QWidget* p = widget ? widget->parentWidget() : nullptr; p; p = p->parentWidget())
    if (auto* area = qobject_cast<QMdiArea*>(p)) return area;
  return nullptr;
}

// The position `step` away in a ring of `count`.
int stepped(int index, int step, int count) { return ((index + step) % count + count) % count; }

// Going round the ring from `from` by `step`, the first frame shown: the one at `from` when no
// other is, none when not even that one is.
DocumentFrame* nextShown(const QList<DocumentFrame*>& ring, int from, int step) {
  const int count = int(ring.size());
  int index = stepped(from, step, count);
  while (!isShown(*ring[index]) && index != from) index = stepped(index, step, count);
  return isShown(*ring[index]) ? ring[index] : nullptr;
}
}  // namespace

// Watches the frames for what may uncover a hidden one: a frame moved, resized, hidden or lowered.
class ClientArea::FrameWatch : public QObject {
 public:
  explicit FrameWatch(ClientArea& area) : QObject(&area), area_(area) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* frame = static_cast<DocumentFrame*>(watched);
    if (area_.busy_ || frame->covered()) return false;
    if (event->type() == QEvent::Hide) {
      area_.showUncovered(regionOf(*frame), frame);
      return false;
    }
    if (!frame->isVisible()) return false;  // a frame being shown the first time has moved nowhere
    switch (event->type()) {
      case QEvent::Move:
        area_.showUncovered(regionOf(*frame).translated(static_cast<QMoveEvent*>(event)->oldPos() - frame->pos()), frame);
        break;
      case QEvent::Resize:
        area_.showUncovered(QRect(frame->pos(), static_cast<QResizeEvent*>(event)->oldSize()), frame);
        break;
      case QEvent::ZOrderChange:
        area_.showUncovered(regionOf(*frame), frame);
        break;
      default:
        break;
    }
    return false;
  }

 private:
  ClientArea& area_;
};

ClientArea::ClientArea(QWidget* parent) : QMdiArea(parent), banner_(Pictures::banner()) {
  setBackground(QColor(0x80, 0x80, 0xFF));  // &H00FF8080&
  watch_ = new FrameWatch(*this);
  connect(this, &QMdiArea::subWindowActivated, this, &ClientArea::activated);
  connect(qApp, &QApplication::focusChanged, this, &ClientArea::focusMoved);
}

void ClientArea::focusMoved(QWidget* old, QWidget* now) {
  for (QWidget* w = now; w; w = w->parentWidget()) {
    if (auto* frame = qobject_cast<DocumentFrame*>(w)) {
      if (frame->parentWidget() == viewport())
        QMetaObject::invokeMethod(frame, "_q_processFocusChanged", Qt::DirectConnection, Q_ARG(QWidget*, old),
                                  Q_ARG(QWidget*, now));
      return;
    }
  }
}

// The frames go first, while what they tell on going is still here to be told.
ClientArea::~ClientArea() { qDeleteAll(viewport()->findChildren<DocumentFrame*>(Qt::FindDirectChildrenOnly)); }

// The colour first, then the picture once: a texture brush would repeat it.
void ClientArea::paintEvent(QPaintEvent* event) {
  QMdiArea::paintEvent(event);
  QPainter painter(viewport());
  painter.setClipRect(event->rect());
  painter.drawPixmap(0, 0, banner_);
}

QList<QMdiSubWindow*> ClientArea::documentWindows() const {
  QList<QMdiSubWindow*> list;
  for (DocumentFrame* f : frames_) list.append(f);
  return list;
}

DocumentFrame* ClientArea::frameOf(QMdiSubWindow* window) const {
  auto* frame = qobject_cast<DocumentFrame*>(window);
  return frame && frame->parentWidget() == viewport() ? frame : nullptr;
}

QMdiSubWindow* ClientArea::addDocument(QWidget* document) {
  QWidget* focus = document->focusWidget();  // as QMdiArea keeps it
  auto* frame = new DocumentFrame(*this, document, ++added_);
  frames_.append(frame);
  history_.prepend(frame);
  frame->installEventFilter(watch_);
  // Becoming active hands it to QMdiArea first; the frame is the context, so that the area
  // dropping its own connections to the frame leaves this one.
  connect(frame, &QMdiSubWindow::aboutToActivate, frame, [this, frame] { handOver(*frame); });
  // Every QMdiSubWindow hears of every move of the focus, to become active when it enters it:
  // the frame the focus entered is told instead (see focusMoved).
  QObject::disconnect(qApp, SIGNAL(focusChanged(QWidget*, QWidget*)), frame,
                      SLOT(_q_processFocusChanged(QWidget*, QWidget*)));
  ++busy_;
  adopt(*frame);
  frame->setTracked(true);
  placeNew(*frame);
  --busy_;
  if (focus) focus->setFocus();
  return frame;
}

void ClientArea::framePlaceChanged(DocumentFrame& frame) {
  // What QMdiArea counts: a window shown and placed, maximized ones by their normal place.
  const bool counted = isShown(frame) && frame.testAttribute(Qt::WA_Moved);
  setCountedPlace(frame, counted ? std::optional(frame.isMaximized() ? frame.normalPlace() : frame.geometry())
                                 : std::nullopt);
  if (frame.isVisible())
    visible_.insert(&frame);
  else
    visible_.remove(&frame);
}

void ClientArea::setCountedPlace(const DocumentFrame& frame, std::optional<QRect> place) {
  if (const auto old = countedPlaces_.constFind(&frame); old != countedPlaces_.cend()) {
    if (place == *old) return;
    if (--occupied_[*old] == 0) occupied_.remove(*old);
    countedPlaces_.erase(old);
  }
  if (!place) return;
  countedPlaces_.insert(&frame, *place);
  ++occupied_[*place];
}

// QMdiArea placed the new window among the windows it tracks; placed among them all instead.
void ClientArea::placeNew(DocumentFrame& frame) {
  if (!isVisible()) return;  // the area places it when shown, among all it holds then
  const QRect domain = rect();
  const Qt::LayoutDirection direction = frame.layoutDirection();
  // Not shown yet, the new frame lies in none of the places counted.
  Q_ASSERT(!countedPlaces_.contains(&frame));
  QList<SubWindowLayout::Occupied> occupied;
  occupied.reserve(occupied_.size());
  for (auto it = occupied_.cbegin(); it != occupied_.cend(); ++it)
    occupied.append({QStyle::visualRect(direction, domain, it.key()), it.value()});
  const QPoint at = SubWindowLayout::leastOverlapPosition(frame.size(), occupied, domain);
  frame.setGeometry(QStyle::visualRect(direction, domain, QRect(at, frame.size())));
}

void ClientArea::activate(QMdiSubWindow* window) {
  DocumentFrame* frame = frameOf(window);
  if (!frame) {
    setActiveSubWindow(window);
    return;
  }
  handOver(*frame);
  setActiveSubWindow(frame);
}

// The minimized windows are always among those QMdiArea tracks (it never lets go of them, see
// trackOnly), so its own list is the short one to walk.
QList<DocumentFrame*> ClientArea::minimizedFrames(const DocumentFrame* except) const {
  QList<DocumentFrame*> minimized;
  for (QMdiSubWindow* window : subWindowList())
    if (DocumentFrame* f = frameOf(window); f && f != except && f->isMinimized() && !f->isShaded()) minimized.append(f);
  std::sort(minimized.begin(), minimized.end(), [](DocumentFrame* a, DocumentFrame* b) { return a->serial() < b->serial(); });
  return minimized;
}

// Where the windows in the row of minimized ones are, which QMdiArea lines up again when it
// takes a window in or lets one go.
QList<std::pair<DocumentFrame*, QRect>> ClientArea::minimizedPlaces(const DocumentFrame* except) const {
  QList<std::pair<DocumentFrame*, QRect>> places;
  for (DocumentFrame* f : minimizedFrames(except)) places.append({f, f->geometry()});
  return places;
}

// QMdiArea takes in a window made its child through this event; addSubWindow() would first
// give the frame, a child of the viewport already, its parent once more, at some cost.
void ClientArea::adopt(DocumentFrame& frame) {
  QChildEvent adopted(QEvent::ChildPolished, &frame);
  QCoreApplication::sendEvent(this, &adopted);
}

// QMdiArea takes a window in through the event by which it adopts a window made its child.
// It places and raises it as new: its place and its rank among the windows are put back.
void ClientArea::track(DocumentFrame& frame) {
  if (frame.tracked()) return;
  ++busy_;
  const QObjectList siblings = viewport()->children();
  const qsizetype rank = siblings.indexOf(&frame);
  QWidget* above = nullptr;
  for (qsizetype i = rank + 1; i < siblings.size() && !above; ++i) above = qobject_cast<DocumentFrame*>(siblings[i]);
  const QRect place = frame.geometry();
  const QList<std::pair<DocumentFrame*, QRect>> icons = minimizedPlaces(nullptr);
  adopt(frame);
  frame.setTracked(true);
  frame.setGeometry(place);
  if (above) frame.stackUnder(above);
  for (const auto& [icon, at] : icons) icon->setGeometry(at);
  --busy_;
}

// The event by which QMdiArea lets go of a window its viewport lost. The active window and
// the one it counts as last active are never let go; the row of minimized windows, which it
// lines up again, is put back.
void ClientArea::untrack(DocumentFrame& frame) {
  if (!frame.tracked()) return;
  ++busy_;
  const QList<std::pair<DocumentFrame*, QRect>> icons = minimizedPlaces(&frame);
  QChildEvent removed(QEvent::ChildRemoved, &frame);
  QCoreApplication::sendEvent(viewport(), &removed);
  frame.setTracked(false);
  for (const auto& [icon, at] : icons) icon->setGeometry(at);
  --busy_;
}

// With many documents, QMdiArea keeps only the windows it must.
void ClientArea::trackOnly() {
  if (!manyDocuments()) return;
  DocumentFrame* last = history_.isEmpty() ? nullptr : history_.first();
  for (QMdiSubWindow* window : subWindowList()) {
    DocumentFrame* f = frameOf(window);
    if (f && f != last && f != activeSubWindow() && f != currentSubWindow() && !mustBeTracked(*f)) untrack(*f);
  }
}

// QMdiArea counts the window it took in last as the last active one. When that was not an
// activation, the active window is made active again so that the area counts it first.
void ClientArea::keepActiveFirstInHistory(DocumentFrame& handedOver) {
  DocumentFrame* last = history_.isEmpty() ? nullptr : history_.first();
  if (!last || last == &handedOver || !last->tracked()) return;
  ++busy_;
  if (activeSubWindow() == last) {
    setActiveSubWindow(nullptr);
    setActiveSubWindow(last);
  } else {
    setActiveSubWindow(last);
    setActiveSubWindow(nullptr);
  }
  --busy_;
}

void ClientArea::activated(QMdiSubWindow* window) {
  DocumentFrame* frame = frameOf(window);
  if (!frame) return;
  history_.removeOne(frame);
  history_.prepend(frame);
  if (busy_) return;
  raiseAsActivated(*frame);
  trackOnly();
  hideCovered();
}

// What QMdiArea does to the windows when one becomes active, done for all of them: it lowers
// the minimized ones, in the order added, and raises the active one, which it only does when it
// tracks another window besides.
void ClientArea::raiseAsActivated(DocumentFrame& frame) {
  QList<DocumentFrame*> minimized = minimizedFrames(&frame);
  minimized.removeIf([](DocumentFrame* f) { return bool(f->windowFlags() & Qt::WindowStaysOnTopHint); });
  ++busy_;
  for (DocumentFrame* f : minimized) f->lower();
  raiseForArea(frame);
  --busy_;
}

// QMdiArea raises a window it activates, maximizes or restores only while it tracks another
// besides; with more documents than it tracks, the window is raised here.
void ClientArea::raiseForArea(DocumentFrame& frame) {
  if (subWindowList().size() >= 2 || frames_.size() < 2) return;
  ++busy_;
  frame.raise();
  --busy_;
}

void ClientArea::forget(DocumentFrame& frame) {
  setCountedPlace(frame, std::nullopt);
  visible_.remove(&frame);
  frames_.removeOne(&frame);
  history_.removeOne(&frame);
}

void ClientArea::hideFrame(DocumentFrame& frame) {
  ++busy_;
  ++covered_;
  frame.setCovered(true);
  frame.hide();
  --busy_;
}

void ClientArea::showFrame(DocumentFrame& frame) {
  if (!frame.covered()) return;
  ++busy_;
  --covered_;
  frame.setCovered(false);
  frame.showInactive();
  --busy_;
}

void ClientArea::handOver(DocumentFrame& frame) {
  showFrame(frame);
  track(frame);
}

void ClientArea::showAll() {
  for (DocumentFrame* f : frames_) showFrame(*f);
}

// From the top: a window QMdiArea does not track, in its normal size, that the windows shown
// above it cover entirely, is hidden.
void ClientArea::hideCovered() {
  if (!manyDocuments() || !isVisible()) return;
  const QObjectList children = viewport()->children();
  QRegion above;
  int looked = 0;
  const qsizetype depth = qMin(qsizetype(kCoverDepth), visible_.size());
  for (qsizetype i = children.size() - 1; i >= 0 && looked < depth; --i) {
    if (!visible_.contains(children[i])) continue;  // read without touching the hidden ones
    auto* f = static_cast<DocumentFrame*>(children[i]);
    ++looked;
    const QRegion own = regionOf(*f);
    if (!f->tracked() && !isSized(*f) && own.subtracted(above).isEmpty()) {
      hideFrame(*f);
      continue;
    }
    above += own;
  }
}

// The region no longer covered: hidden windows in it that are not covered any more are shown.
// The changing frame covers nothing here: its mask is still the one of its old size.
void ClientArea::showUncovered(const QRegion& uncovered, const DocumentFrame* changing) {
  if (covered_ == 0) return;
  const QObjectList children = viewport()->children();
  QRegion above;
  for (qsizetype i = children.size() - 1; i >= 0; --i) {
    auto* f = qobject_cast<DocumentFrame*>(children[i]);
    if (!f) continue;
    if (f->covered()) {
      const QRegion own = regionOf(*f);
      if (!own.intersects(uncovered) || own.subtracted(above).isEmpty()) continue;
      showFrame(*f);
      above += own;
    } else if (f->isVisible() && f != changing) {
      above += regionOf(*f);
    }
    if (uncovered.subtracted(above).isEmpty()) break;  // the rest lies underneath
  }
}

void ClientArea::cascade() {
  if (!isVisible()) {
    cascadeSubWindows();
    return;
  }
  ++busy_;
  showAll();
  QList<DocumentFrame*> cascaded;
  for (DocumentFrame* f : frames_) {
    if (!f->isVisible() || (f->isMinimized() && !f->isShaded())) continue;
    if (f->isMaximized() || f->isShaded()) f->showNormal();
    cascaded.append(f);
  }
  if (!cascaded.isEmpty()) {
    QList<QSize> hints;
    for (DocumentFrame* f : cascaded) hints.append(f->sizeHint());
    const QRect domain = viewport()->rect();
    const QList<QRect> rects = SubWindowLayout::cascade(hints, domain, SubWindowLayout::cascadeStep(cascaded.first()));
    for (qsizetype i = 0; i < rects.size(); ++i)
      cascaded[i]->setGeometry(QStyle::visualRect(cascaded[i]->layoutDirection(), domain, rects[i]));
  }
  --busy_;
  hideCovered();
}

void ClientArea::tileHorizontally() {
  ++busy_;
  showAll();
  QList<QMdiSubWindow*> windows;
  for (DocumentFrame* f : frames_)
    if (!f->isMinimized() && f->isVisible()) windows.append(f);
  const QRect area = viewport()->rect();
  const int n = int(windows.size());
  for (int i = 0; i < n; ++i) {
    QMdiSubWindow* sub = windows[i];
    if (sub->isMaximized()) sub->showNormal();
    const int top = area.height() * i / n;
    const int bottom = area.height() * (i + 1) / n;
    sub->setGeometry(0, top, area.width(), bottom - top);
  }
  --busy_;
}

// The minimized windows in the order they were added, as QMdiArea lines up the windows it
// tracks in the order it took them in.
void ClientArea::lineUpMinimized() {
  QList<QMdiSubWindow*> added;
  for (DocumentFrame* f : minimizedFrames(nullptr))
    if (f->isVisible()) added.append(f);
  QList<QMdiSubWindow*> taken;
  for (QMdiSubWindow* w : subWindowList(QMdiArea::CreationOrder))
    if (added.contains(w)) taken.append(w);
  if (added.isEmpty() || added == taken) return;
  ++busy_;
  const QRect domain = viewport()->rect();
  const QList<QRect> rects = SubWindowLayout::iconRow(int(added.size()), added.first()->size(), domain);
  for (qsizetype i = 0; i < rects.size(); ++i)
    added[i]->setGeometry(QStyle::visualRect(added[i]->layoutDirection(), domain, rects[i]));
  --busy_;
}

void ClientArea::frameStateChanging(DocumentFrame& frame) {
  if (frame.tracked()) return;
  handOver(frame);
  keepActiveFirstInHistory(frame);
}

void ClientArea::frameStateChanged(DocumentFrame& frame) {
  if (!frame.isMinimized()) raiseForArea(frame);  // maximized or back to normal
  lineUpMinimized();
}

// When the window QMdiArea counts as last active closes, it activates the window added after
// it (the first, after the last), skipping hidden ones: among the windows it tracks. The window
// meant is shown and handed over so that it is the one the area counts as last active: the
// area then activates none, and it is activated here.
void ClientArea::frameClosing(DocumentFrame& frame) {
  nextAfterClose_ = nullptr;
  if (highlighted_ == &frame) hideHighlight();
  if (history_.isEmpty() || history_.first() != &frame || subWindowList(QMdiArea::CreationOrder) == documentWindows())
    return;  // the area tracks them all, in order: its own choice is the one meant
  if (frames_.size() < 2) return;
  DocumentFrame* next = frames_[stepped(int(frames_.indexOf(&frame)), 1, int(frames_.size()))];
  if (next->isMaximized()) return;  // never so: only the active window stays maximized
  // Let go and taken in again, to be the window the area took in last. (A frame hidden as
  // covered is never tracked, so letting go of it before showing it is the same as after.)
  untrack(*next);
  handOver(*next);
  nextAfterClose_ = next;
}

void ClientArea::frameClosed(DocumentFrame& frame, bool closed) {
  const QPointer<DocumentFrame> next = std::exchange(nextAfterClose_, nullptr);
  if (!closed) return;
  if (frame.covered()) {  // closed unseen, with the others
    frame.setCovered(false);
    --covered_;
  }
  forget(frame);
  if (next && !activeSubWindow()) setActiveSubWindow(next);
  lineUpMinimized();
}

// Ctrl+Tab and Ctrl+Shift+Tab go round all the windows in the order they were added; Ctrl+Tab
// let go at once switches back to the window active before. QMdiArea's own handling of them
// would go round only the windows it tracks.
bool ClientArea::cycleKey(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (!(key->modifiers() & Qt::ControlModifier) && key->key() != Qt::Key_Control) return false;
  if (areaHolding(watched) != this) return false;
  const bool press = event->type() == QEvent::KeyPress;
  switch (key->key()) {
    case Qt::Key_Control:
      if (press) {
        if (quickSwitchTimer_) killTimer(quickSwitchTimer_);
        quickSwitchTimer_ = startTimer(QApplication::keyboardInputInterval());
      } else {
        activateHighlighted();
      }
      return false;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      if (press) highlightNext(key->key() == Qt::Key_Tab ? 1 : -1);
      return true;
    case Qt::Key_Escape:
      hideHighlight();
      return false;
    default:
      return false;
  }
}

bool ClientArea::eventFilter(QObject* watched, QEvent* event) {
  if (cycleKey(watched, event)) return true;
  return QMdiArea::eventFilter(watched, event);
}

void ClientArea::highlightNext(int step) {
  if (frames_.size() == 1) return;
  if (!highlighted_) highlighted_ = frameOf(currentSubWindow());
  if (!highlighted_) return;
  DocumentFrame* next = nextShown(frames_, int(frames_.indexOf(highlighted_)), step);
  if (!next) return;
  if (!highlight_) {
    highlight_ = new QRubberBand(QRubberBand::Rectangle, this);
    highlight_->setObjectName(QStringLiteral("qt_rubberband"));
    highlight_->setWindowFlags(highlight_->windowFlags() | Qt::WindowStaysOnTopHint);
  }
  // Ctrl+Tab let go at once switches back without showing where it went.
  if (!quickSwitchTimer_) showHighlight(next);
  highlighted_ = next;
}

void ClientArea::showHighlight(QMdiSubWindow* window) {
  if (!window || !highlight_) return;
  highlight_->setGeometry(window->geometry());
  highlight_->raise();
  highlight_->show();
}

void ClientArea::hideHighlight() {
  if (highlight_ && highlight_->isVisible()) highlight_->hide();
  highlighted_ = nullptr;
}

void ClientArea::activateHighlighted() {
  if (!highlighted_) return;
  if (quickSwitchTimer_) {
    // The window active before the current one, as the history counts them.
    const int from = int(history_.indexOf(frameOf(currentSubWindow())));
    if (from >= 0)
      if (DocumentFrame* previous = nextShown(history_, from, 1)) activate(previous);
  } else {
    activate(highlighted_);
  }
  hideHighlight();
}

void ClientArea::timerEvent(QTimerEvent* event) {
  if (event->timerId() == quickSwitchTimer_) {
    killTimer(quickSwitchTimer_);
    quickSwitchTimer_ = 0;
    if (highlighted_) showHighlight(highlighted_);
    return;
  }
  QMdiArea::timerEvent(event);
  lineUpMinimized();
}

void ClientArea::resizeEvent(QResizeEvent* event) {
  QMdiArea::resizeEvent(event);
  lineUpMinimized();
}

void ClientArea::scrollContentsBy(int dx, int dy) {
  QMdiArea::scrollContentsBy(dx, dy);
  lineUpMinimized();
}

void ClientArea::showEvent(QShowEvent* event) {
  QMdiArea::showEvent(event);
  lineUpMinimized();
}
