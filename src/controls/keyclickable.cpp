/*
 * Marks a widget with a dynamic property and installs, the first time only, an accessibility
 * factory that gives each marked widget a button-like interface. That interface takes its role
 * from spoken::roleOf (Button when none is set) and its checkable and checked states from spoken.
 * A label with no accessible name is named by its text, and a press action sends the widget a
 * Space key press. makeKeyClickable also gives Tab focus and drops an interface already made in
 * another role, so the next query reaches the factory.
 */
#include "keyclickable.h"

#include "spoken.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {

constexpr char clickableProperty[] = "ventoloKeyClickable";

class ClickableAccessible : public QAccessibleWidget {
  public:
    // roleOf is NoRole when spoken::role was never called for the widget; Button stands in then.
    explicit ClickableAccessible(QWidget* widget)
        : QAccessibleWidget(widget, spoken::roleOf(widget) == QAccessible::NoRole
                                        ? QAccessible::Button
                                        : spoken::roleOf(widget))
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = spoken::isCheckable(widget());
        s.checked = spoken::isChecked(widget());
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        // Only an empty accessible name falls back to the label's caption.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const auto* label = qobject_cast<const QLabel*>(widget())) {
                return label->text();
            }
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // A disabled or hidden control ignores the action.
        if (!widget()->isEnabled() || !widget()->isVisible()) {
            return;
        }
        // Only a press is sent, no release; the widget's keyPressEvent, through isPressKey, treats
        // an unmodified, non-repeated Space as its press.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(widget(), &press);
    }
};

QAccessibleInterface* clickableFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // Returning null for unmarked widgets lets Qt make their interface as usual.
    if (widget && widget->property(clickableProperty).toBool()) {
        return new ClickableAccessible(widget);
    }
    return nullptr;
}

} // namespace

void makeKeyClickable(QWidget* widget)
{
    // A static local is initialised once, so later calls do not install the factory again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(clickableFactory);
        return true;
    }();
    (void)factoryInstalled;
    widget->setProperty(clickableProperty, true);
    widget->setFocusPolicy(Qt::TabFocus);
    // A label's caption may already have made it a text on the bus; the
    // next query makes it anew, as a button.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
        made && made->role() != QAccessible::Button) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

bool isKeyClickable(const QWidget* widget)
{
    return widget && widget->property(clickableProperty).toBool();
}
