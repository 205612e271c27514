/*
 * Holds the start-up and the main menu's handlers. The load handler starts the outside program and
 * checks the roster, ending the game with a message when either fails. It then records the current
 * screen size in two menu labels, switches to 800 by 600 and puts one randomly chosen background
 * on all four screens. The exit handler reads the recorded size back, restores it and quits. The
 * other handlers move the highlight, open or close the about panel, and open sites.
 */
#include "menuhandlers.h"

#include "common/messagesink.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "controls/shape.h"
#include "display/displaymodes.h"
#include "game/game.h"
#include "rules/numbertext.h"
#include "rules/random.h"
#include "screens/menuscreen.h"
#include "screens/stage.h"
#include "screens/tiketyscreen.h"
#include "screens/tzapasscreen.h"
#include "screens/zapasscreen.h"

#include <algorithm>
#include <cmath>

namespace {

const QString outsideProgram = QStringLiteral("data/res.exe");
const QUrl leagueSite(QStringLiteral("https://liga.example.org/"));
const QUrl authorsSite(QStringLiteral("https://www.example.org/"));

constexpr VbColor highlight = 179503;
// The about panel's top edge: 80 when shown, 133 when closed.
constexpr int panelShownTop = 80;
constexpr int panelClosedTop = 133;

std::int16_t toInt16(double value)
{
    // Rounds with roundHalfEven and then clamps to the 16-bit range, so a width of 40000 becomes
    // 32767 and never wraps.
    return static_cast<std::int16_t>(std::clamp(roundHalfEven(value), -32768.0, 32767.0));
}

void openSite(Game& game, const QUrl& site)
{
    game.services.openUrl(site);
    // Minimises the game window after handing the site to the desktop.
    game.stage.setWindowState(game.stage.windowState() | Qt::WindowMinimized);
}

} // namespace

bool menu_Form_Load(Game& game)
{
    // The outside program is started before the roster is checked. A failure in either ends
    // start-up with a message and false.
    if (!game.services.startProgram(outsideProgram)) {
        game.messages.show(
            QStringLiteral("Program %1 nelze spustit, hra proto končí.").arg(outsideProgram));
        return false;
    }
    if (const auto fault = roster::findFault(game.roster)) {
        game.messages.show(*fault + QStringLiteral(" Hra proto končí."));
        return false;
    }
    const QSize size = game.display.currentSize();
    // These captions keep the size from before the switch. menu_konec_Click reads them back to
    // restore it.
    game.menu.sirka->setCaption(QString::number(toInt16(size.width())));
    game.menu.vyska->setCaption(QString::number(toInt16(size.height())));
    SetDisplayMode(game.display, 800, 600);
    game.random.reseed();
    // When next() lies in [0, 1), this gives 0 to 5; for example 0.7 × 6 = 4.2, which picks
    // Image3[4].
    const int k = static_cast<int>(std::floor(game.random.next() * 6.0));
    const QPixmap background = game.menu.Image3[k]->picture();
    // All four screens get the same background picture.
    for (Screen* screen :
         std::initializer_list<Screen*>{&game.menu, &game.zapas, &game.tikety, &game.tzapas}) {
        screen->setBackgroundPicture(background);
    }
    return true;
}

void menu_item_MouseMove(Game& game, Label* item)
{
    for (Label* each : {game.menu.tiket, game.menu.pratelak, game.menu.autor, game.menu.konec}) {
        // Passing nullptr matches no item, so all four turn black; menu_Form_MouseMove relies on
        // this.
        each->setForeColor(each == item ? highlight : vbcolor::black);
    }
}

void menu_Form_MouseMove(Game& game) { menu_item_MouseMove(game, nullptr); }

void menu_autor_Click(Game& game)
{
    game.menu.Frame1->setVisible(true);
    game.menu.Frame1->move(game.menu.Frame1->x(), panelShownTop);
}

void menu_cmdExit_Click(Game& game)
{
    game.menu.Frame1->setVisible(false);
    game.menu.Frame1->move(game.menu.Frame1->x(), panelClosedTop);
}

void menu_Image1_DblClick(Game& game) { openSite(game, leagueSite); }

void menu_Label1_Click(Game& game) { openSite(game, authorsSite); }

void menu_konec_Click(Game& game)
{
    // The captions are parsed back into numbers and pass through the same clamp as when they were
    // written.
    const auto width = toInt16(numbertext::value(game.menu.sirka->caption()));
    const auto height = toInt16(numbertext::value(game.menu.vyska->caption()));
    SetDisplayMode(game.display, width, height);
    game.services.quit();
}
