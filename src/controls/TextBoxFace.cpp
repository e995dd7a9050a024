#include "controls/TextBoxFace.h"

#include <QAccessibleWidget>
#include <QApplication>

#include "controls/TextBox.h"

namespace {

class PlainFace : public QAccessibleWidget {
 public:
  explicit PlainFace(QWidget* box) : QAccessibleWidget(box, QAccessible::EditableText) {}
};

QAccessibleInterface* plainFace(const QString& className, QObject* object) {
  if (QAccessible::isActive() || className != QLatin1String(TextBox::staticMetaObject.className())) return nullptr;
  return new PlainFace(static_cast<QWidget*>(object));
}

// Drops the plain faces once something listens; Qt's cache makes the next face asked for.
class Listening : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    if (!active) return;
    for (QWidget* w : QApplication::allWidgets()) {
      if (!qobject_cast<TextBox*>(w)) continue;
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
      if (dynamic_cast<PlainFace*>(face)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
    }
  }
};

}  // namespace

void UsePlainTextBoxFaces() {
  static Listening listening;
  [[maybe_unused]] static const bool installed = [] {
    QAccessible::installFactory(plainFace);
    QAccessible::installActivationObserver(&listening);
    return true;
  }();
}
