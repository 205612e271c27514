#include "label.h"

#include "edges.h"
#include "fittext.h"
#include "keyclickable.h"
#include "ownpalette.h"
#include "presskeys.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

Label::Label(QWidget* parent, const char* name, const QRect& place, const QString& caption,
             const QFont& font, int looks)
    : QLabel(parent), designPixelSize_(font.pixelSize()), shrinkToFit_(looks & ShrinkToFit),
      place_(place), opaque_(looks & Opaque)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(place);
    setFont(font);
    setTextFormat(Qt::PlainText);
    setMouseTracking(true);
    setWordWrap(looks & Wrapped);
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (looks & Centred) {
        horizontal = Qt::AlignHCenter;
    } else if (looks & RightAligned) {
        horizontal = Qt::AlignRight;
    }
    setAlignment(horizontal | Qt::AlignTop);
    setBorderStyle(looks & Bordered ? 1 : 0);
    applyColours();
    setCaption(caption);
}

void Label::setCaption(const QString& caption)
{
    caption_ = caption;
    // Scorer lists end their lines with CR LF; the screen only needs the breaks.
    QString shown = caption;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setText(shown);
    fitFont();
    emit captionChanged();
}

void Label::fitFont()
{
    const int border = borderStyle_;
    int baselineShift = 0;
    if (shrinkToFit_ && designPixelSize_ > 0) {
        QFont design = font();
        design.setPixelSize(designPixelSize_);
        // One pixel clear of the label's edges, so that nothing of the text
        // lies where the eye would take it for cut.
        const int inside = width() - 2 * border;
        const int room = std::min(inside - padding_.left() - padding_.right(), inside - 2);
        const QFont fitted = fittext::fitted(design, text(), room);
        if (fitted != font()) {
            setFont(fitted);
        }
        baselineShift = QFontMetrics(design).ascent() - QFontMetrics(fitted).ascent();
    }
    setContentsMargins(border + padding_.left(), border + padding_.top() + baselineShift,
                       border + padding_.right(), border + padding_.bottom());
    placeAboveEdge();
}

void Label::setPadding(const QMargins& padding)
{
    padding_ = padding;
    fitFont();
}

void Label::keepTextAbove(int edge)
{
    edge_ = edge;
    placeAboveEdge();
}

void Label::placeAboveEdge()
{
    if (edge_ == 0) {
        return;
    }
    // The line's lowest pixels (descenders) one pixel above the edge; the
    // label's top one pixel above the highest ink, as accents over capitals
    // reach past the font's ascent. Exact metrics, so that the same holds
    // when the screen is drawn at more pixels than its layout.
    const QFontMetricsF metrics(font());
    const int lineTop =
        static_cast<int>(std::floor(edge_ - 1 - metrics.ascent() - metrics.descent()));
    const qreal baseline = lineTop + metrics.ascent();
    const qreal inkTop = std::min(metrics.boundingRect(text()).top(), -metrics.ascent());
    const int top = std::min(place_.top(), static_cast<int>(std::floor(baseline + inkTop)) - 1);
    setGeometry(place_.left(), top, place_.width(), place_.bottom() + 1 - top);
    QMargins margins = contentsMargins();
    margins.setTop(lineTop - top);
    setContentsMargins(margins);
}

void Label::setForeColor(VbColor color)
{
    foreColor_ = color;
    applyColours();
}

void Label::setBackColor(VbColor color)
{
    backColor_ = color;
    applyColours();
    update();
}

void Label::applyColours()
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, vbcolor::toQColor(foreColor_));
    // Greyed text fades into what lies beneath it: an opaque label's own
    // colour, else the window's.
    if (opaque_) {
        p.setColor(QPalette::Window, vbcolor::toQColor(backColor_));
    }
    ownpalette::set(this, p);
}

void Label::setBorderStyle(int style)
{
    borderStyle_ = style;
    fitFont();
    update();
}

void Label::setFontBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
    fitFont();
}

void Label::paintEvent(QPaintEvent* event)
{
    if (opaque_) {
        QPainter(this).fillRect(rect(), vbcolor::toQColor(backColor_));
    }
    QLabel::paintEvent(event);
    if (borderStyle_ != 0) {
        QPainter painter(this);
        edges::frame(painter, rect(), QColor(64, 64, 64));
    }
}

void Label::mouseMoveEvent(QMouseEvent*) { emit mouseMoved(); }

void Label::mousePressEvent(QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        emit clicked();
    }
}

void Label::mouseDoubleClickEvent(QMouseEvent*) { emit doubleClicked(); }

void Label::keyPressEvent(QKeyEvent* event)
{
    if (isKeyClickable(this) && isPressKey(event)) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}
