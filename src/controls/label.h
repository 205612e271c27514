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
        // A caption too long for the label is drawn in a smaller font, on the
        // same baseline, rather than cut off: figures, names and minute lines
        // that the game's rules can make longer than the layout foresaw.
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
    // Room between the border and the text (the scorer lists keep their
    // first digit clear of the frame line).
    void setPadding(const QMargins& padding);
    // For a label that reaches below the edge of its screen, at `edge` in the
    // parent's coordinates: its text sits just above the edge, descenders
    // included. A widget draws only inside itself, so the label then reaches
    // up from its place as far as its text needs.
    void keepTextAbove(int edge);

  signals:
    // The caption was set (screen readers re-read the figures tied to it).
    void captionChanged();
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
    void applyColours();
    void fitFont();
    void placeAboveEdge();

    QString caption_;
    int designPixelSize_ = 0;
    bool shrinkToFit_ = false;
    QMargins padding_;
    QRect place_;
    int edge_ = 0; // 0: the text lies in the label's place
    VbColor foreColor_ = vbcolor::buttonText;
    VbColor backColor_ = vbcolor::buttonFace;
    int borderStyle_ = 0;
    bool opaque_ = false;
    bool pressed_ = false;
};
