/*
 * Builds the ticket screen from eight match rows, each with a tick, the home and away names, a tip
 * list and five odds labels, under a header over the odds columns. Beside them sit the account,
 * the stake, the total odds and the buttons, plus hidden holder labels along the top. The visible
 * rows are placed by rowY and the holders by holderY. Once every control exists, the constructor
 * sets colours, hides the holders, arranges the stacking, sets the tab order and names everything
 * for the screen reader, in that order.
 */
#include "tiketyscreen.h"

#include "controls/button.h"
#include "controls/combobox.h"
#include "controls/fonts.h"
#include "controls/label.h"
#include "controls/shape.h"
#include "controls/textbox.h"
#include "spokennames.h"

using fonts::Bold;
using fonts::Italic;
using L = Label;

namespace {

// Row 0 sits at y 216 and each further row 48 lower: row 7 is at 552, and with a height of 25 it
// ends at 577, inside the 580-pixel page.
int rowY(int row) { return 216 + 48 * row; }
// The hidden holders are spaced 16 apart from y 8: row 7 is at 120.
int holderY(int row) { return 8 + 16 * row; }

ComboBox* tipList(QWidget* parent, int row)
{
    auto* list = new ComboBox(parent, "tip", {320, rowY(row), 41, 22}, ComboBox::ListOnly);
    list->setFont(fonts::arial(8.25));
    // The items are in the same order as oddsLabels, so list item i belongs to odds label i of its
    // row.
    for (const char* outcome : {"1", "0", "2", "10", "02"}) {
        list->addItem(QString::fromLatin1(outcome));
    }
    // The list starts with no tip chosen, which the spoken row text reads as having no tip.
    list->setCurrentIndex(-1);
    list->setColours(vbcolor::toQColor(vbcolor::silver),
                     vbcolor::toQColor(row == 0 ? vbcolor::windowFrame : vbcolor::windowText));
    // This one-based name is replaced by speakTikety, which the constructor calls last.
    list->setAccessibleName(QStringLiteral("tip %1").arg(row + 1));
    return list;
}

} // namespace

TiketyScreen::TiketyScreen(QWidget* parent) : Page(parent, "tikety")
{
    const QFont name = fonts::arial(12);
    const QFont header = fonts::arial(14.25, Bold);
    const QFont account = fonts::arial(24, Bold);
    const QFont stake = fonts::arial(14.25);
    const QFont total = fonts::arial(12, Bold);
    const QFont play = fonts::arial(15.75, Bold | Italic);
    const QFont nav = fonts::sansSerif(9.75);
    const QFont plain = fonts::standard();
    // Whatever the rules write here is read whole, in a smaller size if need be.
    const int fit = L::ShrinkToFit;
    const int oddsLook = L::Transparent | L::Bordered | L::Centred | fit;
    const int headerLook = L::Opaque | L::Bordered | L::Centred;
    // clang-format off
    Shape1 = new Shape(this, "Shape1", {72, 192, 305, 401}, vbcolor::white, 2, vbcolor::white, 10);
    // Shape2 starts at x 360, over the last 17 pixels of Shape1; arrangeDepth puts both beneath
    // every other control, with Shape1 the lower of the two.
    Shape2 = new Shape(this, "Shape2", {360, 192, 233, 401}, vbcolor::white, 2, vbcolor::silver, 10);
    // The columns of a row run left to right: tick at x 80, home side 104 to 201, dash at 200,
    // away side 216 to 313 and tip list at 320.
    for (int r = 0; r < rowCount; ++r) tick[r]    = new Label(this, "tick",    {80, rowY(r), 17, 17}, QString(), plain, L::Opaque | L::Bordered);
    for (int r = 0; r < rowCount; ++r) tym_d[r]   = new Label(this, "tym_d",   {104, rowY(r), 97, 25}, QStringLiteral("A"), name, L::Transparent | L::RightAligned | fit);
    for (int r = 0; r < rowCount; ++r) pomlcka[r] = new Label(this, "pomlcka", {200, rowY(r), 17, 17}, QStringLiteral("-"), name, L::Transparent | L::Centred);
    for (int r = 0; r < rowCount; ++r) tym_h[r]   = new Label(this, "tym_h",   {216, rowY(r), 97, 25}, QStringLiteral("B"), name, L::Transparent | fit);
    for (int r = 0; r < rowCount; ++r) tip[r]     = tipList(this, r);
    // The headers sit at y 184, just above row 0 at 216, and share the x positions of the odds
    // columns.
    hlav1  = new Label(this, "hlav1",  {376, 184, 41, 25}, QStringLiteral("1"), header, headerLook);
    hlav0  = new Label(this, "hlav0",  {416, 184, 41, 25}, QStringLiteral("0"), header, headerLook);
    hlav2  = new Label(this, "hlav2",  {456, 184, 41, 25}, QStringLiteral("2"), header, headerLook);
    hlav10 = new Label(this, "hlav10", {496, 184, 41, 25}, QStringLiteral("10"), header, headerLook);
    hlav02 = new Label(this, "hlav02", {536, 184, 41, 25}, QStringLiteral("02"), header, headerLook);
    // The odds columns step 40 pixels but are 41 wide, so neighbouring borders overlap by one
    // pixel.
    for (int r = 0; r < rowCount; ++r) kurz1[r]  = new Label(this, "kurz1",  {376, rowY(r), 41, 25}, QString(), name, oddsLook);
    for (int r = 0; r < rowCount; ++r) kurz0[r]  = new Label(this, "kurz0",  {416, rowY(r), 41, 25}, QString(), name, oddsLook);
    for (int r = 0; r < rowCount; ++r) kurz2[r]  = new Label(this, "kurz2",  {456, rowY(r), 41, 25}, QString(), name, oddsLook);
    for (int r = 0; r < rowCount; ++r) kurz10[r] = new Label(this, "kurz10", {496, rowY(r), 41, 25}, QString(), name, oddsLook);
    for (int r = 0; r < rowCount; ++r) kurz02[r] = new Label(this, "kurz02", {536, rowY(r), 41, 25}, QString(), name, oddsLook);
    // The account starts at 100 and the stake at 0.
    konto    = new Label(this, "konto",  {608, 312, 113, 33}, QStringLiteral("100"), account, L::Transparent | L::RightAligned | fit);
    Label1   = new Label(this, "Label1", {728, 312, 41, 33}, QStringLiteral("Kč"), account, L::Transparent);
    Label2   = new Label(this, "Label2", {648, 368, 65, 25}, QStringLiteral("Sázka:"), stake, L::Transparent);
    sazka    = new TextBox(this, "sazka", {712, 368, 57, 26}, QStringLiteral("0"), stake);
    Label3   = new Label(this, "Label3", {600, 400, 105, 17}, QStringLiteral("celkový kurz:"), total, L::Transparent);
    mvyhra   = new Label(this, "mvyhra", {712, 400, 57, 17}, QStringLiteral("0"), total, L::Transparent | fit);
    countv   = new Button(this, "countv", {776, 400, 17, 17}, QStringLiteral("?"), plain);
    hrat     = new Button(this, "hrat",   {608, 432, 65, 33}, QStringLiteral("Hrát"), play);
    OK       = new Button(this, "OK",     {680, 432, 65, 33}, QStringLiteral("OK"), play);
    cmdDalsi = new Button(this, "cmdDalsi", {720, 512, 57, 25}, QStringLiteral("další ->"), nav);
    cmdZpet  = new Button(this, "cmdZpet",  {720, 552, 57, 25}, QStringLiteral("<- zpět"), nav);
    m        = new Label(this, "m",       {72, 136, 17, 17}, QStringLiteral("0"), plain, L::Transparent | L::Centred);
    lbltick  = new Label(this, "lbltick", {72, 168, 17, 17}, QStringLiteral("0"), plain, L::Transparent | L::Centred);
    // These holders share the top strip at y 8 to 120 and are hidden below.
    for (int r = 0; r < rowCount; ++r) count_tip[r] = new Label(this, "count_tip", {216, holderY(r), 25, 17}, QStringLiteral("1"), plain, L::Transparent | L::Bordered);
    for (int r = 0; r < rowCount; ++r) kval_d[r]    = new Label(this, "kval_d", {8, holderY(r), 25, 9}, QString(), plain, L::Transparent);
    for (int r = 0; r < rowCount; ++r) kval_h[r]    = new Label(this, "kval_h", {40, holderY(r), 25, 9}, QString(), plain, L::Transparent);
    for (int r = 0; r < rowCount; ++r) clogo[r]     = new Label(this, "clogo", {96, holderY(r), 25, 9}, QString(), plain, L::Transparent);
    for (int r = 0; r < rowCount; ++r) vlogo[r]     = new Label(this, "vlogo", {128, holderY(r), 25, 9}, QString(), plain, L::Transparent);
    // Sixteen stadium holders in two columns: i below 8 goes at x 360, row i; otherwise at x 512,
    // row i − 8. For example, i = 10 gives x 512, y 40 and the caption "stadion 11".
    for (int i = 0; i < 2 * rowCount; ++i) {
        const QRect place = i < rowCount ? QRect(360, holderY(i), 137, 17) : QRect(512, holderY(i - rowCount), 137, 17);
        stadionl[i] = new Label(this, "stadionl", place, QStringLiteral("stadion %1").arg(i + 1), plain, L::Transparent | L::Bordered);
    }
    // clang-format on

    for (int r = 0; r < rowCount; ++r) {
        tick[r]->setBackColor(vbcolor::captionText);
        for (Label* odds : oddsLabels(r)) {
            // The odds text is set black over the transparent odds labels.
            odds->setForeColor(vbcolor::black);
        }
        for (Label* holder : {count_tip[r], kval_d[r], kval_h[r], clogo[r], vlogo[r]}) {
            holder->hide();
        }
    }
    for (Label* head : {hlav1, hlav0, hlav2, hlav10, hlav02}) {
        head->setBackColor(vbcolor::rgb(192, 192, 255));
        head->setForeColor(vbcolor::black);
    }
    for (Label* holder : stadionl) {
        holder->hide();
    }
    m->hide();
    lbltick->hide();
    // Only the children that exist now are arranged, so every control must be created before this
    // call.
    arrangeDepth();
    // The stage focuses the first entry, the back button, when the screen is first shown, and
    // moves on through this order past any control that cannot take the focus.
    setTabOrder({cmdZpet, sazka, OK, tip[0], tip[1], tip[2], tip[3], tip[4], tip[5], tip[6], tip[7],
                 hrat, countv, cmdDalsi});
    // Runs last because it reads every member and replaces names set above, such as those of the
    // tip lists.
    speakTikety(*this);
}
