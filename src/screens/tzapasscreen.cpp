/*
 * Builds the ticket-match screen. It holds the shared scoreboard panel: crests, team names, goals,
 * a clock, the half-time score and two scorer boxes framed by drawn lines. Below the panel it adds
 * a framed stadium picture with its caption, a back button and sixteen stored stadium images. The
 * constructor creates every control at fixed pixel positions. Only then does it finish the panel,
 * hide the placeholder labels and images, and set stacking, tab order and spoken names, in that
 * order.
 */
#include "tzapasscreen.h"

#include "controls/button.h"
#include "controls/fonts.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "controls/shape.h"
#include "controls/textbox.h"
#include "controls/timer.h"
#include "pictures.h"
#include "spokennames.h"

using fonts::Bold;
using L = Label;

TzapasScreen::TzapasScreen(QWidget* parent) : MatchScreen(parent, "tzapas")
{
    const QFont name = fonts::arial(18);
    const QFont goals = fonts::arial(27.75, Bold);
    const QFont half = fonts::arial(17.25);
    const QFont plain = fonts::standard();
    // Whatever the rules write here is read whole, in a smaller size if need be.
    const int fit = L::ShrinkToFit;
    const VbColor dark = vbcolor::grey;
    const VbColor light = vbcolor::silver;
    // clang-format off
    Shape1     = new Shape(this, "Shape1", {128, 16, 553, 377}, vbcolor::white, 1, vbcolor::menuBar, 10);
    logo_d     = new PictureBox(this, "logo_d", {248, 32, 112, 113}, true);
    logo_h     = new PictureBox(this, "logo_h", {440, 32, 113, 113}, true);
    tym_d      = new Label(this, "tym_d",     {224, 152, 161, 33}, QStringLiteral("A"), name, L::Transparent | L::Centred | fit);
    tym_h      = new Label(this, "tym_h",     {416, 152, 161, 33}, QStringLiteral("B"), name, L::Transparent | L::Centred | fit);
    goly_d     = new Label(this, "goly_d",    {280, 192, 49, 49}, QStringLiteral("0"), goals, L::Transparent | L::Bordered | L::Centred | fit);
    goly_h     = new Label(this, "goly_h",    {472, 192, 49, 49}, QStringLiteral("0"), goals, L::Transparent | L::Bordered | L::Centred | fit);
    cas        = new TextBox(this, "cas",     {376, 192, 49, 33}, QStringLiteral("0"), fonts::arial(21.75), TextBox::Borderless | TextBox::Centred | TextBox::ReadOnly);
    polocas    = new Label(this, "polocas",   {368, 232, 65, 33}, QStringLiteral("(   :   )"), half, L::Transparent | L::Centred);
    polocas_d  = new Label(this, "polocas_d", {376, 232, 25, 33}, QStringLiteral("-"), half, L::Transparent | L::Centred | fit);
    polocas_h  = new Label(this, "polocas_h", {400, 232, 25, 33}, QStringLiteral("-"), half, L::Transparent | L::Centred | fit);
    domaci     = new Label(this, "domaci",    {224, 216, 41, 25}, QString(), plain, L::Transparent | L::Bordered);
    hoste      = new Label(this, "hoste",     {536, 216, 41, 25}, QString(), plain, L::Transparent | L::Bordered);
    // kval_d and kval_h start with the texts 21 and 12 but are hidden below, so the player never
    // sees these values on this screen.
    kval_d     = new Label(this, "kval_d",    {280, 248, 25, 17}, QStringLiteral("21"), plain, L::Transparent);
    kval_h     = new Label(this, "kval_h",    {472, 248, 25, 17}, QStringLiteral("12"), plain, L::Transparent);
    strelci_d  = new Label(this, "strelci_d", {232, 272, 121, 89}, QString(), plain, L::Opaque | fit);
    strelci_h  = new Label(this, "strelci_h", {448, 272, 113, 89}, QString(), plain, L::Opaque | fit);
    // Each scorer box gets a dark left and top edge and a light right and bottom edge. Line1 to
    // Line4 frame strelci_d and Line5 to Line8 frame strelci_h.
    Line_[0]   = new Line(this, "Line1", {232, 272}, {232, 360}, dark);
    Line_[1]   = new Line(this, "Line2", {352, 272}, {352, 360}, light);
    Line_[2]   = new Line(this, "Line3", {352, 272}, {232, 272}, dark);
    Line_[3]   = new Line(this, "Line4", {352, 360}, {232, 360}, light);
    Line_[4]   = new Line(this, "Line5", {448, 272}, {448, 360}, dark);
    Line_[5]   = new Line(this, "Line6", {568, 272}, {568, 360}, light);
    Line_[6]   = new Line(this, "Line7", {568, 272}, {448, 272}, dark);
    Line_[7]   = new Line(this, "Line8", {568, 360}, {448, 360}, light);
    // stadiont and Shape2 share one rectangle. Shape2 has no fill and a border of width 10, so it
    // lies over the picture only as a grey frame.
    stadiont   = new PictureBox(this, "stadiont", {280, 400, 257, 161}, false);
    Shape2     = new Shape(this, "Shape2", {280, 400, 257, 161}, std::nullopt, 10, vbcolor::grey);
    lblstadion = new Label(this, "lblstadion", {280, 568, 257, 25}, QStringLiteral("stadion"), fonts::sansSerif(12), L::Transparent | L::Centred | fit);
    cmdZpet    = new Button(this, "cmdZpet", {608, 480, 57, 25}, QStringLiteral("<- zpět"), fonts::sansSerif(9.75));
    Timer1     = new Timer(this, "Timer1", 100);
    // j is placed at the far left, starts at 0 and is hidden below together with the other
    // holders.
    j          = new Label(this, "j", {16, 432, 49, 17}, QStringLiteral("0"), plain, L::Transparent);
    // All sixteen images share one rectangle, 265 by 165, slightly larger than stadiont. They are
    // hidden at once below, so this screen keeps them only for their pictures.
    for (int i = 0; i < stadiumCount; ++i) {
        stadion[i] = new Image(this, "stadion", {0, 0, 265, 165}, pictures::stadium(i));
    }
    // clang-format on

    finishMatchPanel();
    // The label reaches below the client area: its text sits just above
    // the screen's bottom edge, where the player can read it whole.
    lblstadion->keepTextAbove(height());
    // These labels stay part of the screen and keep their texts while hidden; only their
    // visibility changes here.
    for (QWidget* holder : std::initializer_list<QWidget*>{domaci, hoste, kval_d, kval_h, j}) {
        holder->hide();
    }
    for (Image* picture : stadion) {
        picture->hide();
    }
    // Runs after every control exists and the hiding is done, so the stacking covers the whole
    // set.
    arrangeDepth();
    // Keyboard focus starts at the back button, then moves to the two crests, the clock and the
    // stadium picture.
    setTabOrder({cmdZpet, logo_d, logo_h, cas, stadiont});
    // Comes last because the spoken names read controls such as lblstadion, which must already
    // exist.
    speakTzapas(*this);
}
