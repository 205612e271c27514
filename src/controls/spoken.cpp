#include "spoken.h"

#include "focusring.h"
#include "label.h"
#include "shape.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace {

constexpr char roleProperty[] = "ventoloSpokenRole";
constexpr char checkedProperty[] = "ventoloSpokenChecked";
constexpr char keyClickableProperty[] = "ventoloKeyClickable";

// A widget in a role of its own: no text interface, so the clock's minute
// by minute text changes reach nobody, and only the states Qt gives every
// widget plus the checked one.
class SpokenWidget : public QAccessibleWidget {
  public:
    SpokenWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (role() == QAccessible::StaticText || role() == QAccessible::Graphic) {
            s.readOnly = true;
        }
        s.checkable = spoken::isCheckable(widget());
        s.checked = spoken::isChecked(widget());
        return s;
    }

    // A page leaves out what only draws: its shapes, frame lines and the
    // focus ring, which would otherwise be read as empty fillers.
    int childCount() const override { return static_cast<int>(parts().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> all = parts();
        return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all[index])
                                                : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? static_cast<int>(parts().indexOf(qobject_cast<QWidget*>(child->object())))
                     : -1;
    }

  private:
    QList<QWidget*> parts() const
    {
        QList<QWidget*> found;
        for (QWidget* w : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const bool drawing =
                qobject_cast<Shape*>(w) || qobject_cast<Line*>(w) || qobject_cast<FocusRing*>(w);
            if (!w->isWindow() && !drawing) {
                found.append(w);
            }
        }
        return found;
    }
};

QAccessibleInterface* spokenFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // A key-clickable control keeps its press action; it reads the role
    // and the checked state itself.
    if (!widget || widget->property(keyClickableProperty).toBool()) {
        return nullptr;
    }
    const QAccessible::Role role = spoken::roleOf(widget);
    return role == QAccessible::NoRole ? nullptr : new SpokenWidget(widget, role);
}

void onChange(QObject* source, QWidget* target, const std::function<void()>& update)
{
    if (auto* label = qobject_cast<Label*>(source)) {
        QObject::connect(label, &Label::captionChanged, target, update);
    } else if (auto* edit = qobject_cast<QLineEdit*>(source)) {
        QObject::connect(edit, &QLineEdit::textChanged, target, update);
    } else if (auto* list = qobject_cast<QComboBox*>(source)) {
        QObject::connect(list, &QComboBox::currentIndexChanged, target, update);
    } else if (auto* button = qobject_cast<QAbstractButton*>(source)) {
        QObject::connect(button, &QAbstractButton::toggled, target, update);
    }
}

// The interface Qt made before the role was set is dropped, so that the
// next query makes the one that speaks for the control.
void remake(QWidget* widget)
{
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
        made && made->role() != spoken::roleOf(widget)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

} // namespace

namespace spoken {

void name(QWidget* widget, std::function<QString()> compose,
          std::initializer_list<QObject*> sources)
{
    const auto update = [widget, compose] {
        const QString now = compose();
        if (widget->accessibleName() != now) {
            widget->setAccessibleName(now);
        }
    };
    update();
    for (QObject* source : sources) {
        onChange(source, widget, update);
    }
}

void name(QWidget* widget, const QString& fixed) { widget->setAccessibleName(fixed); }

void role(QWidget* widget, QAccessible::Role role)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(spokenFactory);
        return true;
    }();
    (void)factoryInstalled;
    widget->setProperty(roleProperty, static_cast<int>(role));
    remake(widget);
}

QAccessible::Role roleOf(const QWidget* widget)
{
    const QVariant role = widget->property(roleProperty);
    return role.isValid() ? static_cast<QAccessible::Role>(role.toInt()) : QAccessible::NoRole;
}

void setChecked(QWidget* widget, bool checked)
{
    const bool was = isChecked(widget);
    const bool known = isCheckable(widget);
    widget->setProperty(checkedProperty, checked);
    if (known && was == checked) {
        return;
    }
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

void chooseBySelection(QComboBox* list)
{
    QAbstractItemView* view = list->view();
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, list,
                     [list, view](const QItemSelection& selected) {
                         // The open list commits as it always does, on a click or Enter.
                         if (view->isVisible() || !list->isEnabled() || selected.isEmpty()) {
                             return;
                         }
                         const int row = selected.indexes().front().row();
                         if (row != list->currentIndex()) {
                             list->setCurrentIndex(row);
                         }
                     });
}

bool isCheckable(const QWidget* widget) { return widget->property(checkedProperty).isValid(); }
bool isChecked(const QWidget* widget) { return widget->property(checkedProperty).toBool(); }

} // namespace spoken
