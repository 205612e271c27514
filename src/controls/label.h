#pragma once

#include "common/vbcolor.h"

#include <QLabel>

// A caption on a screen: drawn transparent or opaque, with an optional single
// border; many hidden labels simply hold the game's values as text.
class Label : public QLabel {
    Q_OBJECT
  public:
    enum Look {
        Transparent = 0,
        Opaque = 1,
        Bordered = 2,
        Centred = 4,
        RightAligned = 8,
        Wrapped = 16,
        // A caption too long for the label is drawn in a smaller font rather
        // than cut off (ticket names with the score behind them).
        ShrinkToFit = 32
    };

    Label(QWidget* parent, const char* name, const QRect& place, const QString& caption,
          const QFont& font, int looks);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    VbColor foreColor() const { return foreColor_; }
    void setForeColor(VbColor color);
    VbColor backColor() const { return backColor_; }
    void setBackColor(VbColor color);
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    bool fontBold() const { return font().bold(); }
    void setFontBold(bool bold);
    // Draws the text this many pixels higher than its place, for a label
    // that reaches below the edge of its screen.
    void setTextLift(int pixels);

  signals:
    void clicked();
    void doubleClicked();
    void mouseMoved();
    // The keyboard's focus came to the label or left it; the screen shows it
    // as the pointer's highlight.
    void keyFocused();
    void keyFocusLeft();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void fitFont();

    QString caption_;
    int designPixelSize_ = 0;
    bool shrinkToFit_ = false;
    int textLift_ = 0;
    VbColor foreColor_ = vbcolor::buttonText;
    VbColor backColor_ = vbcolor::buttonFace;
    int borderStyle_ = 0;
    bool opaque_ = false;
    bool pressed_ = false;
};
