#include "windows/SubWindowLayout.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWidget>
#include <algorithm>

namespace SubWindowLayout {
namespace {

int sharedArea(const QRect& a, const QRect& b) {
  const QRect common = a.intersected(b);
  return common.width() * common.height();
}

int overlapWith(const QRect& candidate, const QList<Occupied>& occupied) {
  int area = 0;
  for (const Occupied& o : occupied) area += o.count * sharedArea(candidate, o.rect);
  return area;
}

// The first of the candidates overlapping the occupied rectangles least.
QRect leastOverlapping(const QList<QRect>& candidates, const QList<Occupied>& occupied) {
  int least = -1;
  QRect best;
  for (const QRect& c : candidates) {
    const int overlap = overlapWith(c, occupied);
    if (least == -1 || overlap < least) {
      least = overlap;
      best = c;
    }
  }
  return best;
}

void sortUnique(QList<int>& values) {
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
}

// Corners at the domain's edges and just past the occupied rectangles' right and bottom edges.
QList<QRect> candidatesFor(const QSize& size, const QList<Occupied>& occupied, const QRect& domain) {
  QList<int> xs = {domain.left(), domain.right() - size.width() + 1};
  QList<int> ys = {domain.top()};
  if (domain.bottom() - size.height() + 1 >= 0) ys.append(domain.bottom() - size.height() + 1);
  for (const Occupied& o : occupied) {
    xs.append(o.rect.right() + 1);
    ys.append(o.rect.bottom() + 1);
  }
  sortUnique(xs);
  sortUnique(ys);
  QList<QRect> candidates;
  candidates.reserve(xs.size() * ys.size());
  for (int y : ys)
    for (int x : xs) candidates.append(QRect(QPoint(x, y), size));
  return candidates;
}

}  // namespace

QPoint leastOverlapPosition(const QSize& size, const QList<Occupied>& places, const QRect& domain) {
  if (size.isEmpty() || !domain.isValid()) return QPoint();
  if (std::any_of(places.begin(), places.end(), [](const Occupied& o) { return !o.rect.isValid(); })) return QPoint();
  QList<QRect> inside = candidatesFor(size, places, domain);
  const auto firstOutside =
      std::stable_partition(inside.begin(), inside.end(), [&](const QRect& c) { return domain.contains(c); });
  const QList<QRect> outside(firstOutside, inside.end());
  inside.erase(firstOutside, inside.end());
  if (!inside.isEmpty()) return leastOverlapping(inside, places).topLeft();
  // None fits: of those sharing the most area with the domain, the one overlapping least.
  QList<QRect> mostInside;
  int most = -1;
  for (const QRect& c : outside) {
    const int shared = sharedArea(domain, c);
    if (shared >= most) {
      if (shared > most) {
        most = shared;
        mostInside.clear();
      }
      mostInside.append(c);
    }
  }
  return leastOverlapping(mostInside, places).topLeft();
}

int cascadeStep(const QWidget* first) {
  QStyleOptionTitleBar options;
  options.initFrom(first);
  const int titleBar = first->style()->pixelMetric(QStyle::PM_TitleBarHeight, &options, first);
  const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
  return qMax(titleBar - (titleBar - metrics.height()) / 2, 1) +
         first->style()->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, first);
}

QList<QRect> cascade(const QList<QSize>& sizeHints, const QRect& domain, int step) {
  // QMdiArea's margins: none at the top and left, room at the bottom and right.
  constexpr int kBottom = 50, kRight = 100, kDx = 10;
  QList<QRect> rects;
  const int n = int(sizeHints.size());
  if (n == 0) return rects;
  const int rows = qMax((domain.height() - kBottom) / step, 1);
  const int columns = qMax(n / rows + ((n % rows) ? 1 : 0), 1);
  const int columnWidth = (domain.width() - kRight) / columns;
  for (int row = 0; row < rows && rects.size() < n; ++row)
    for (int column = 0; column < columns && rects.size() < n; ++column)
      rects.append(QRect(QPoint(row * kDx + column * columnWidth, row * step), sizeHints[rects.size()]));
  return rects;
}

QList<QRect> iconRow(int count, const QSize& iconSize, const QRect& domain) {
  QList<QRect> rects;
  const int width = qMax(iconSize.width(), 1);
  const int columns = qMax(domain.width() / width, 1);
  for (int i = 0; i < count; ++i) {
    const int row = i / columns, column = i % columns;
    rects.append(QRect(column * width, domain.height() - iconSize.height() * (row + 1), width, iconSize.height()));
  }
  return rects;
}

}  // namespace SubWindowLayout
