#pragma once
// Where QMdiArea puts its windows, worked out for any list of windows: the same arithmetic as
// Qt 6's area uses for a new window's place (least overlap with the windows shown), for
// Cascade and for the row of minimized windows. The client area hands QMdiArea only the
// windows it needs to track, so it places, cascades and lines up the others itself; these
// give the positions the area would have given them all.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace SubWindowLayout {

// A place windows lie in, and how many of them: with many documents most windows share a
// few places, which are then weighed once each.
struct Occupied {
  QRect rect;
  int count = 1;
};

// The top-left corner for a new window of `size` in `domain`, overlapping the windows in the
// `occupied` places as little as possible while lying inside the domain as much as possible.
QPoint leastOverlapPosition(const QSize& size, const QList<Occupied>& occupied, const QRect& domain);

// The rows QMdiArea's Cascade steps down by, from the first window cascaded.
int cascadeStep(const QWidget* first);
// The cascaded rectangles of windows of the given size hints, in order.
QList<QRect> cascade(const QList<QSize>& sizeHints, const QRect& domain, int step);

// The places of minimized windows of `iconSize`, in order, along the domain's bottom edge.
QList<QRect> iconRow(int count, const QSize& iconSize, const QRect& domain);

}  // namespace SubWindowLayout
