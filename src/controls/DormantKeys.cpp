#include "controls/DormantKeys.h"

#include <QAction>

void DormantKeys::add(QAction* action) {
  const QList<QKeySequence> keys = action->shortcuts();
  if (keys.isEmpty()) return;
  entries_.append({action, keys});
  if (!awake_) action->setShortcuts({});
}

void DormantKeys::setAwake(bool awake) {
  if (awake == awake_) return;
  awake_ = awake;
  for (const Entry& e : entries_)
    if (e.action) e.action->setShortcuts(awake ? e.keys : QList<QKeySequence>());
}
