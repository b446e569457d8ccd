#include "qt/accessibility.h"

#include <QAccessibleWidget>
#include <QChildEvent>
#include <QEvent>
#include <QFocusFrame>
#include <QMenu>
#include <QToolBar>
#include <QWidget>

namespace pv::qt {

namespace {

// The dynamic property that marks a container and holds its role.
constexpr char kRoleProperty[] = "pvAccessibleRole";

// The children Qt's interface lists, less those hidden now.
QList<QWidget*> shownChildren(const QWidget& w) {
    QList<QWidget*> out;
    for (QObject* o : w.children()) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child || child->isWindow() || child->isHidden() || qobject_cast<QMenu*>(child) ||
            qobject_cast<QFocusFrame*>(child))
            continue;
        out.append(child);
    }
    return out;
}

class ShownChildren : public QAccessibleWidget {
  public:
    ShownChildren(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    int childCount() const override { return static_cast<int>(shownChildren(*widget()).size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = shownChildren(*widget());
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object())
            return -1;
        return static_cast<int>(shownChildren(*widget()).indexOf(child->object()));
    }
};

QAccessibleInterface* containerFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    // Qt gives the toolbar's separators no role of their own; they are read as empty panes.
    if (className == QLatin1String("QToolBarSeparator"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Separator);
    const QVariant role = object->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    return new ShownChildren(static_cast<QWidget*>(object),
                             static_cast<QAccessible::Role>(role.toInt()));
}

// A child shown or hidden by itself is, for assistive technology, a child added to or taken from
// its container's list. Watches the container for children to come, and each child.
class ChildWatch : public QObject {
  public:
    explicit ChildWatch(QWidget& container) : QObject(&container), container_(container) {
        container.installEventFilter(this);
        for (QObject* o : container.children()) watch(o);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == &container_) {
            if (e->type() == QEvent::ChildAdded)
                watch(static_cast<QChildEvent*>(e)->child());
            return false;
        }
        if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) {
            QAccessibleEvent event(watched, e->type() == QEvent::ShowToParent
                                                ? QAccessible::ObjectCreated
                                                : QAccessible::ObjectDestroyed);
            QAccessible::updateAccessibility(&event);
        }
        return false;
    }

  private:
    void watch(QObject* o) {
        if (o->isWidgetType())
            o->installEventFilter(this);
    }
    QWidget& container_;
};

}  // namespace

void exposeShownChildrenOnly(QWidget& container, QAccessible::Role role) {
    static const bool installed = [] {
        QAccessible::installFactory(containerFactory);
        return true;
    }();
    (void)installed;
    container.setProperty(kRoleProperty, static_cast<int>(role));
    new ChildWatch(container);
}

}  // namespace pv::qt
