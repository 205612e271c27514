/*
 * Builds the main menu: four centred text items, a league emblem, a hidden credits panel with its
 * own close button and link, two hidden labels, and full-window background images that all start
 * hidden. Once the widgets exist, the constructor orders their depth, makes the links clickable
 * from the keyboard, groups them for the arrow keys and sets the tab order, and speakMenu() names
 * them. addRosterLists() adds four hidden combo boxes later, at most once.
 */
#include "menuscreen.h"

#include "controls/arrowgroup.h"
#include "controls/button.h"
#include "controls/combobox.h"
#include "controls/fonts.h"
#include "controls/keyclickable.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "controls/shape.h"
#include "pictures.h"
#include "spokennames.h"

using fonts::Bold;
using L = Label;

namespace {

const QString credits = QStringLiteral(
    "Ventolo napsali zakladatelé studia Ventolo pro všechny, kdo fandí a rádi si vsadí. "
    "Hrajte s rozumem!");

} // namespace

MenuScreen::MenuScreen(QWidget* parent) : Page(parent, "menu")
{
    // Every menu item uses this font; the two hidden labels use the standard one.
    const QFont item = fonts::courier(26.25, Bold);
    const QFont plain = fonts::standard();
    // clang-format off
    tiket    = new Label(this, "tiket",    {320, 256, 121, 41}, QStringLiteral("Tiket"),    item, L::Transparent | L::Centred);
    pratelak = new Label(this, "pratelak", {288, 296, 185, 41}, QStringLiteral("Přátelák"), item, L::Transparent | L::Centred);
    autor    = new Label(this, "autor",    {312, 336, 137, 41}, QStringLiteral("Autoři"),   item, L::Transparent | L::Centred);
    konec    = new Label(this, "konec",    {320, 376, 121, 41}, QStringLiteral("Konec"),    item, L::Transparent | L::Centred);
    Image1   = new Image(this, "Image1",   {352, 432, 60, 60}, pictures::leagueEmblem());
    Frame1   = new Panel(this, "Frame1",   {192, 512, 409, 417}, vbcolor::windowText);
    sirka    = new Label(this, "sirka",    {48, 152, 57, 25}, QString(), plain, L::Transparent);
    vyska    = new Label(this, "vyska",    {48, 192, 57, 25}, QString(), plain, L::Transparent);
    // Every background image gets the same object name; they differ only by index k.
    for (int k = 0; k < backgroundCount; ++k) {
        Image3[k] = new Image(this, "Image3", {0, 0, 800, 600}, pictures::background(k));
    }

    // Children of Frame1 are placed in the panel's own coordinates, so this shape covers the whole
    // 409 by 417 panel.
    Shape1  = new Shape(Frame1, "Shape1",  {0, 0, 409, 417}, std::nullopt, 3, vbcolor::captionText);
    cmdExit = new Button(Frame1, "cmdExit", {384, 8, 17, 17}, QStringLiteral("X"), fonts::sansSerif(8.25, Bold));
    Image2  = new Image(Frame1, "Image2",  {56, 72, 299, 121}, pictures::authorsEmblem());
    Label2  = new Label(Frame1, "Label2",  {104, 240, 217, 89}, credits, fonts::arial(12), L::Transparent | L::Wrapped);
    Label1  = new Label(Frame1, "Label1",  {120, 392, 153, 17}, QStringLiteral("www.example.org"), fonts::arial(11.25, Bold | fonts::Underline), L::Transparent | L::Centred);
    // clang-format on

    cmdExit->setBackColor(vbcolor::grey);
    Label2->setForeColor(vbcolor::highlightText);
    Label1->setForeColor(vbcolor::inactiveBorder);
    Label1->setCursor(Qt::PointingHandCursor);
    Image1->setCursor(Qt::PointingHandCursor);
    // The panel and the two labels start hidden.
    for (QWidget* holder : std::initializer_list<QWidget*>{Frame1, sirka, vyska}) {
        holder->hide();
    }
    for (Image* background : Image3) {
        background->hide();
    }
    // Runs after every widget is made and before the keyboard and reader setup.
    arrangeDepth();

    for (QWidget* link :
         std::initializer_list<QWidget*>{tiket, pratelak, autor, konec, Image1, Label1}) {
        makeKeyClickable(link);
    }
    Image1->setAccessibleName(QStringLiteral("Znak ligy"));
    // Two arrow-key groups: the four menu items, and inside the panel the close button with the
    // link.
    new ArrowGroup(this, {tiket, pratelak, autor, konec});
    new ArrowGroup(Frame1, {cmdExit, Label1});
    // The panel's controls can only take the focus while it is shown.
    setTabOrder({tiket, pratelak, autor, konec, Image1, cmdExit, Label1});
    speakMenu(*this);
}

void MenuScreen::addRosterLists()
{
    // A second call does nothing, because the first call sets tymy.
    if (tymy) {
        return;
    }
    // clang-format off
    tymy     = new ComboBox(this, "tymy",     {72, 296, 89, 21}, ComboBox::WithEditField);
    kvality  = new ComboBox(this, "kvality",  {72, 328, 89, 21}, ComboBox::WithEditField);
    cisla    = new ComboBox(this, "cisla",    {72, 360, 89, 21}, ComboBox::WithEditField);
    stadiony = new ComboBox(this, "stadiony", {72, 392, 89, 21}, ComboBox::WithEditField);
    // clang-format on
    for (ComboBox* list : {tymy, kvality, cisla, stadiony}) {
        list->hide();
        list->setText(QStringLiteral("Combo1"));
    }
    // Called again because four widgets were added after the constructor's call.
    arrangeDepth();
}
