#pragma once

#include <QAccessible>
#include <QString>
#include <functional>
#include <initializer_list>

class QComboBox;
class QObject;
class QWidget;

// What a screen reader hears of a control: a name a person understands, in
// Czech, kept up to date with the figures it reads; a role where the widget's
// own would mislead; the chosen one of a group exposed as checked. Nothing
// here changes what a sighted player sees.
namespace spoken {

// The accessible name, composed now and again whenever one of the sources
// changes (a label's caption, a text box's text, a list's choice).
void name(QWidget* widget, std::function<QString()> compose,
          std::initializer_list<QObject*> sources = {});
void name(QWidget* widget, const QString& fixed);

// The role on the bus in place of the widget's own: a picture is a graphic,
// the match clock a read-only label, a screen a panel.
void role(QWidget* widget, QAccessible::Role role);
QAccessible::Role roleOf(const QWidget* widget); // NoRole: the widget's own

// One of a group the player chooses from (an outcome): checkable, and
// checked while it is the chosen one.
void setChecked(QWidget* widget, bool checked);
bool isCheckable(const QWidget* widget);
bool isChecked(const QWidget* widget);

// A drop-down list whose items a screen reader can choose through the bus
// while the list is closed: selecting an item (its "Toggle" action) makes it
// the list's choice, as picking it from the open list does. Keys and the
// mouse work on the open list as before.
void chooseBySelection(QComboBox* list);

} // namespace spoken
