/*
 * Base of every screen page: a fixed 800 x 580 widget, hidden until shown, painting a fill colour
 * and then the background picture. It reorders its children's stacking on request and keeps the
 * tab order that the stage reads. Each time it is shown, it copies its accessible name onto the
 * top-level window.
 */
#include "page.h"

#include "controls/label.h"
#include "controls/picture.h"
#include "controls/shape.h"
#include "controls/spoken.h"

#include <QPainter>

namespace {

constexpr QColor screenColour(128, 128, 255);

// Everything that is not a label, picture, line or shape counts as windowed, panels included, so a
// panel is raised and then arranged inside.
bool isWindowed(QWidget* w)
{
    return !qobject_cast<Label*>(w) && !qobject_cast<Image*>(w) && !qobject_cast<Line*>(w) &&
           !qobject_cast<Shape*>(w);
}

void arrange(QWidget* parent)
{
    const QList<QWidget*> children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (isWindowed(child)) {
            // Raising in child order keeps the windowed controls in their creation order, all
            // above the rest.
            child->raise();
        }
        if (qobject_cast<Panel*>(child)) {
            arrange(child);
        }
    }
    // Lowering from the last child to the first leaves the first shape lowest: with shapes S1 and
    // S2 in that order, S2 goes to the bottom and then S1 goes beneath it.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (qobject_cast<Shape*>(*it)) {
            (*it)->lower();
        }
    }
}

} // namespace

Page::Page(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(0, 0, 800, 580);
    setMouseTracking(true);
    setAccessibleName(QStringLiteral("Ventolo"));
    // A page of the window, named by the screen it shows.
    spoken::role(this, QAccessible::Pane);
    hide();
}

void Page::setBackgroundPicture(const QPixmap& picture)
{
    background_ = picture;
    update();
}

void Page::arrangeDepth() { arrange(this); }

void Page::setTabOrder(std::initializer_list<QWidget*> order)
{
    QWidget* previous = nullptr;
    for (QWidget* w : order) {
        if (previous) {
            // Only consecutive pairs are chained, so a list of one control sets no chain but is
            // still stored.
            QWidget::setTabOrder(previous, w);
        }
        previous = w;
    }
    tabOrder_.assign(order.begin(), order.end());
}

void Page::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), screenColour);
    // The picture is drawn unscaled at the top left, so wherever it is smaller or null the fill
    // colour shows.
    painter.drawPixmap(0, 0, background_);
}

void Page::showEvent(QShowEvent*)
{
    // The window is read by the screen on view; its visible title stays.
    if (QWidget* frame = window(); frame != this) {
        // A page that is itself the window is skipped.
        frame->setAccessibleName(accessibleName());
    }
}

void Page::mouseMoveEvent(QMouseEvent*) { emit mouseMoved(); }
