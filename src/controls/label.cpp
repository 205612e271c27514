#include "label.h"

#include "keyclickable.h"
#include "presskeys.h"

#include <QMouseEvent>
#include <QPainter>

Label::Label(QWidget* parent, const char* name, const QRect& place, const QString& caption,
             const QFont& font, int looks)
    : QLabel(parent), designPixelSize_(font.pixelSize()), shrinkToFit_(looks & ShrinkToFit),
      opaque_(looks & Opaque)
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
    setForeColor(foreColor_);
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
}

void Label::fitFont()
{
    if (!shrinkToFit_ || designPixelSize_ <= 0) {
        return;
    }
    constexpr int smallest = 9;
    QFont f = font();
    const int room = contentsRect().width();
    int size = designPixelSize_;
    f.setPixelSize(size);
    const int designAscent = QFontMetrics(f).ascent();
    while (size > smallest && QFontMetrics(f).horizontalAdvance(text()) > room) {
        f.setPixelSize(--size);
    }
    setFont(f);
    // A smaller font sits on the same baseline as its neighbours.
    const int border = borderStyle_;
    setContentsMargins(border, border + designAscent - QFontMetrics(f).ascent(), border, border);
}

void Label::setTextLift(int pixels)
{
    textLift_ = pixels;
    update();
}

void Label::setForeColor(VbColor color)
{
    foreColor_ = color;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, vbcolor::toQColor(color));
    setPalette(p);
}

void Label::setBackColor(VbColor color)
{
    backColor_ = color;
    update();
}

void Label::setBorderStyle(int style)
{
    borderStyle_ = style;
    setContentsMargins(style, style, style, style);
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
    if (textLift_ != 0) {
        QPainter painter(this);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::WindowText));
        painter.drawText(contentsRect().translated(0, -textLift_), int(alignment()), text());
    } else {
        QLabel::paintEvent(event);
    }
    if (borderStyle_ != 0) {
        QPainter painter(this);
        painter.setPen(QColor(64, 64, 64));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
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
