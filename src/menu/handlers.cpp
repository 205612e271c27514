#include "handlers.h"

#include "common/messagesink.h"
#include "controls/button.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "controls/shape.h"
#include "display/displaymodes.h"
#include "game/game.h"
#include "game/rosterguard.h"
#include "process/ownedpath.h"
#include "rules/numbertext.h"
#include "rules/random.h"
#include "screens/menuscreen.h"
#include "screens/stage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const QUrl leagueSite(QStringLiteral("https://liga.example.org/"));
const QUrl authorsSite(QStringLiteral("https://www.example.org/"));
const QString noBrowserMessage =
    QStringLiteral("Nebyl nalezen žádný webový prohlížeč.\nStránku najdeš na adrese %1");

constexpr VbColor highlight = 179503;
constexpr int panelShownTop = 80;
constexpr int panelClosedTop = 133;

std::int16_t toInt16(double value)
{
    return static_cast<std::int16_t>(std::clamp(roundHalfEven(value), -32768.0, 32767.0));
}

void openSite(Shell& shell, const QUrl& site)
{
    // Minimised with no browser in front, the game would leave the player
    // at a bare desktop: the address is shown instead, to be typed by hand.
    if (!shell.services.openUrl(site)) {
        shell.messages.show(noBrowserMessage.arg(site.toString()));
        return;
    }
    QWidget* window = shell.stage.window();
    window->setWindowState(window->windowState() | Qt::WindowMinimized);
}

// A start that cannot go on says why in a box, and on standard error for
// whoever started the game from a terminal.
bool refuseStart(Shell& shell, const QString& why)
{
    std::fprintf(stderr, "Ventolo: %s\n", why.toUtf8().constData());
    shell.messages.show(why);
    return false;
}

} // namespace

bool menu_Form_Load(Shell& shell)
{
    // Another user's program would run as the player, another user's
    // roster play its games: checked before anything runs.
    const OwnedPath program = checkOwnership(shell.outsideProgram);
    if (!program.owned()) {
        return refuseStart(
            shell, program.whyForeign() +
                       QStringLiteral(" Program %1 proto hra nespustí a končí.").arg(program.path));
    }
    if (const auto foreign = rosterNotOwned(shell.roster)) {
        return refuseStart(shell, *foreign + QStringLiteral(" Hra končí."));
    }
    if (!shell.services.startProgram(program.path)) {
        return refuseStart(
            shell,
            QStringLiteral("Program %1 nelze spustit, hra proto končí.").arg(shell.outsideProgram));
    }
    if (const auto fault = roster::findFault(shell.roster)) {
        return refuseStart(shell, *fault + QStringLiteral(" Hra proto končí."));
    }
    // The background is drawn first, so that its picture decodes while the
    // display is measured and switched; neither depends on the other.
    shell.random.reseed();
    const int k = static_cast<int>(std::floor(shell.random.next() * 6.0));
    Image* background = shell.menu.Image3[k];
    background->preload();
    const QSize size = shell.display.currentSize();
    shell.menu.sirka->setCaption(QString::number(toInt16(size.width())));
    shell.menu.vyska->setCaption(QString::number(toInt16(size.height())));
    SetDisplayMode(shell.display, 800, 600);
    // Every screen, the menu first; the stage keeps the picture for the
    // screens that are built later.
    shell.stage.setBackgroundPicture(background->picture());
    return true;
}

void menu_item_MouseMove(Shell& shell, Label* item)
{
    for (Label* each :
         {shell.menu.tiket, shell.menu.pratelak, shell.menu.autor, shell.menu.konec}) {
        each->setForeColor(each == item ? highlight : vbcolor::black);
    }
}

void menu_Form_MouseMove(Shell& shell) { menu_item_MouseMove(shell, nullptr); }

void menu_autor_Click(Shell& shell)
{
    shell.menu.Frame1->setVisible(true);
    shell.menu.Frame1->move(shell.menu.Frame1->x(), panelShownTop);
    // The panel covers the items: the keyboard goes into it too.
    shell.menu.cmdExit->setFocus(Qt::OtherFocusReason);
}

void menu_cmdExit_Click(Shell& shell)
{
    shell.menu.Frame1->setVisible(false);
    shell.menu.Frame1->move(shell.menu.Frame1->x(), panelClosedTop);
    shell.menu.autor->setFocus(Qt::OtherFocusReason);
}

void menu_Image1_DblClick(Shell& shell) { openSite(shell, leagueSite); }

void menu_Label1_Click(Shell& shell) { openSite(shell, authorsSite); }

void menu_konec_Click(Shell& shell)
{
    const auto width = toInt16(numbertext::value(shell.menu.sirka->caption()));
    const auto height = toInt16(numbertext::value(shell.menu.vyska->caption()));
    shell.display.switchingBack();
    SetDisplayMode(shell.display, width, height);
    shell.services.quit();
}
