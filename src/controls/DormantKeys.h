#pragma once
// Keyboard shortcuts taken out of Qt's shortcut map while they cannot fire, and put back
// before they can. Qt keeps every registered key of the program in one sorted list and
// walks it on each change to any action's keys or enabled state; the menus of documents
// in the background, and their frames' Close, added entries that only slowed every New
// and every activation as documents piled up.
#include <QKeySequence>
#include <QList>
#include <QPointer>

class QAction;

class DormantKeys {
 public:
  // The action's keys, fixed from here on, are put to rest and woken with the others.
  void add(QAction* action);
  void setAwake(bool awake);

 private:
  struct Entry {
    QPointer<QAction> action;
    QList<QKeySequence> keys;
  };
  QList<Entry> entries_;
  bool awake_ = true;
};
