/*
 * Builds the friendly-match screen. It reuses the scoreboard panel of the ticket-match screen at a
 * slightly shifted position and adds the betting controls below it: the account, the chosen tip, a
 * stake box, and five outcome labels, each with an odds label beside it. It also adds play, next
 * and back buttons and sixteen stored crest images. Once all controls exist, the outcome labels
 * get a pen cursor, key clicking and arrow-key grouping. Stacking, tab order and spoken names are
 * set last.
 */
#include "zapasscreen.h"

#include "controls/arrowgroup.h"
#include "controls/button.h"
#include "controls/fonts.h"
#include "controls/keyclickable.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "controls/shape.h"
#include "controls/textbox.h"
#include "controls/timer.h"
#include "pictures.h"
#include "spokennames.h"

#include <QCursor>

using fonts::Bold;
using fonts::Italic;
using L = Label;

ZapasScreen::ZapasScreen(QWidget* parent) : MatchScreen(parent, "zapas")
{
    const QFont name = fonts::arial(18);
    const QFont goals = fonts::arial(27.75, Bold);
    const QFont half = fonts::arial(17.25);
    const QFont plain = fonts::standard();
    const QFont account = fonts::arial(21.75, Bold);
    const QFont caption = fonts::arial(12, Bold);
    const QFont outcome = fonts::arial(14.25);
    const QFont nav = fonts::sansSerif(9.75);
    // One shared style for the five outcome labels and their five odds labels, so the two columns
    // match.
    const int box = L::Opaque | L::Bordered | L::Centred;
    // Whatever the rules write here is read whole, in a smaller size if need be.
    const int fit = L::ShrinkToFit;
    const VbColor dark = vbcolor::grey;
    const VbColor light = vbcolor::silver;
    // clang-format off
    Shape1    = new Shape(this, "Shape1", {120, 8, 553, 377}, vbcolor::white, 1, vbcolor::menuBar, 10);
    logo_d    = new PictureBox(this, "logo_d", {232, 24, 112, 113}, true);
    logo_h    = new PictureBox(this, "logo_h", {424, 24, 113, 113}, true);
    tym_d     = new Label(this, "tym_d",     {208, 144, 161, 33}, QStringLiteral("A"), name, L::Transparent | L::Centred | fit);
    tym_h     = new Label(this, "tym_h",     {400, 144, 161, 33}, QStringLiteral("B"), name, L::Transparent | L::Centred | fit);
    goly_d    = new Label(this, "goly_d",    {264, 184, 49, 49}, QStringLiteral("0"), goals, L::Transparent | L::Bordered | L::Centred | fit);
    goly_h    = new Label(this, "goly_h",    {456, 184, 49, 49}, QStringLiteral("0"), goals, L::Transparent | L::Bordered | L::Centred | fit);
    cas       = new TextBox(this, "cas",     {360, 184, 49, 33}, QStringLiteral("0"), fonts::arial(21.75), TextBox::Borderless | TextBox::Centred | TextBox::ReadOnly);
    polocas   = new Label(this, "polocas",   {352, 224, 65, 33}, QStringLiteral("(   :   )"), half, L::Transparent | L::Centred);
    polocas_d = new Label(this, "polocas_d", {360, 224, 25, 33}, QStringLiteral("-"), half, L::Transparent | L::Centred | fit);
    polocas_h = new Label(this, "polocas_h", {384, 224, 25, 33}, QStringLiteral("-"), half, L::Transparent | L::Centred | fit);
    domaci    = new Label(this, "domaci",    {208, 208, 41, 25}, QString(), plain, L::Transparent | L::Bordered);
    hoste     = new Label(this, "hoste",     {520, 208, 41, 25}, QString(), plain, L::Transparent | L::Bordered);
    kval_d    = new Label(this, "kval_d",    {264, 240, 25, 17}, QStringLiteral("21"), plain, L::Transparent);
    kval_h    = new Label(this, "kval_h",    {456, 240, 25, 17}, QStringLiteral("12"), plain, L::Transparent);
    strelci_d = new Label(this, "strelci_d", {224, 264, 121, 89}, QString(), plain, L::Opaque | fit);
    strelci_h = new Label(this, "strelci_h", {424, 264, 113, 89}, QString(), plain, L::Opaque | fit);
    // The boxes use the same framing as the ticket screen, dark top and left and light bottom and
    // right, but the lines are numbered in another order. Line_[i] therefore does not name the
    // same edge on both screens.
    Line_[0]  = new Line(this, "Line1", {424, 264}, {424, 352}, dark);
    Line_[1]  = new Line(this, "Line2", {544, 264}, {544, 352}, light);
    Line_[2]  = new Line(this, "Line3", {344, 352}, {224, 352}, light);
    Line_[3]  = new Line(this, "Line4", {344, 264}, {224, 264}, dark);
    Line_[4]  = new Line(this, "Line5", {224, 264}, {224, 352}, dark);
    Line_[5]  = new Line(this, "Line6", {544, 264}, {424, 264}, dark);
    Line_[6]  = new Line(this, "Line7", {344, 264}, {344, 352}, light);
    Line_[7]  = new Line(this, "Line8", {544, 352}, {424, 352}, light);
    Timer1    = new Timer(this, "Timer1", 100);
    // The balance is right-aligned so that it ends next to the currency label Label5, which starts
    // at x 264.
    money     = new Label(this, "money",  {144, 416, 113, 33}, QStringLiteral("100"), account, L::Transparent | L::RightAligned | fit);
    Label5    = new Label(this, "Label5", {264, 416, 41, 33}, QStringLiteral("Kč"), account, L::Transparent);
    Label3    = new Label(this, "Label3", {232, 464, 33, 25}, QStringLiteral("TIP:"), caption, L::Transparent);
    // tip starts empty; the spoken name reads that as no tip chosen yet.
    tip       = new Label(this, "tip",    {264, 464, 25, 25}, QString(), caption, L::Transparent);
    Label4    = new Label(this, "Label4", {200, 496, 65, 25}, QStringLiteral("SÁZKA:"), caption, L::Transparent);
    // Unlike the clock cas, the stake box is not read-only, so the player types the stake here; it
    // starts at 0.
    sazka     = new TextBox(this, "sazka", {264, 496, 65, 22}, QStringLiteral("0"), caption);
    // The outcome labels sit 24 pixels apart but are 25 high (400, 424, 448, …), so neighbouring
    // borders overlap by one pixel and form a single column. The odds labels use the same rows.
    tip1      = new Label(this, "tip1",   {392, 400, 33, 25}, QStringLiteral("1"), outcome, box);
    tip0      = new Label(this, "tip0",   {392, 424, 33, 25}, QStringLiteral("0"), outcome, box);
    tip2      = new Label(this, "tip2",   {392, 448, 33, 25}, QStringLiteral("2"), outcome, box);
    tip10     = new Label(this, "tip10",  {392, 472, 33, 25}, QStringLiteral("10"), outcome, box);
    tip02     = new Label(this, "tip02",  {392, 496, 33, 25}, QStringLiteral("02"), outcome, box);
    // The odds labels start empty and shrink their text to fit the 57-pixel width.
    kurz1     = new Label(this, "kurz1",  {432, 400, 57, 25}, QString(), outcome, box | fit);
    kurz0     = new Label(this, "kurz0",  {432, 424, 57, 25}, QString(), outcome, box | fit);
    kurz2     = new Label(this, "kurz2",  {432, 448, 57, 25}, QString(), outcome, box | fit);
    kurz10    = new Label(this, "kurz10", {432, 472, 57, 25}, QString(), outcome, box | fit);
    kurz02    = new Label(this, "kurz02", {432, 496, 57, 25}, QString(), outcome, box | fit);
    Command1  = new Button(this, "Command1", {520, 416, 73, 33}, QStringLiteral("Hrát"), fonts::arial(14.25, Bold | Italic));
    tip_2     = new Label(this, "tip_2",  {400, 528, 57, 25}, QString(), plain, L::Transparent | L::Bordered);
    cmdDalsi  = new Button(this, "cmdDalsi", {648, 464, 57, 25}, QStringLiteral("další ->"), nav);
    cmdZpet   = new Button(this, "cmdZpet",  {648, 520, 57, 25}, QStringLiteral("<- zpět"), nav);
    // All sixteen crests share one rectangle in the lower left and are hidden below, so they serve
    // only as stored pictures.
    for (int i = 0; i < teamCount; ++i) {
        logo[i] = new Image(this, "logo", {8, 536, 110, 110}, pictures::crest(i));
    }
    // clang-format on

    finishMatchPanel();
    for (QWidget* holder : std::initializer_list<QWidget*>{domaci, hoste, kval_d, kval_h, tip_2}) {
        holder->hide();
    }
    for (Image* picture : logo) {
        picture->hide();
    }
    // The pen pixmap becomes the cursor, with its hot spot 4 pixels in and 5 pixels down.
    const QCursor pen(readPixmap(pictures::penCursor()), 4, 5);
    // The loop covers exactly the five labels returned by outcomeLabels(); the odds labels keep
    // the normal cursor and are not key-clickable.
    for (Label* outcomeLabel : outcomeLabels()) {
        outcomeLabel->setCursor(pen);
        makeKeyClickable(outcomeLabel);
    }
    // The group is created with the screen as parent and is not stored in a member. It links the
    // five outcome labels in the same order as outcomeLabels().
    new ArrowGroup(this, {tip1, tip0, tip2, tip10, tip02});
    arrangeDepth();
    // Focus starts at the stake box and then runs down the five outcomes to the play button, so a
    // bet can be placed by keyboard in that order.
    setTabOrder(
        {sazka, tip1, tip0, tip2, tip10, tip02, Command1, cmdZpet, logo_d, logo_h, cas, cmdDalsi});
    speakZapas(*this);
}
