/*
 * Gives the menu screen and its authors panel the names, descriptions and roles that a screen
 * reader announces. It must run after the MenuScreen members it touches exist, since it
 * dereferences each pointer without a check.
 */
#include "controls/button.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "controls/shape.h"
#include "controls/spoken.h"
#include "menuscreen.h"
#include "spokennames.h"

void speakMenu(MenuScreen& m)
{
    m.setAccessibleName(QStringLiteral("Ventolo – hlavní menu"));
    m.tiket->setAccessibleDescription(QStringLiteral("Tiket osmi zápasů"));
    m.pratelak->setAccessibleDescription(QStringLiteral("Jeden přátelský zápas"));
    m.autor->setAccessibleDescription(QStringLiteral("O autorech hry"));
    m.konec->setAccessibleDescription(QStringLiteral("Ukončit hru"));
    m.Image1->setAccessibleDescription(QStringLiteral("Odkaz na stránky ligy"));
    // The authors panel is given a pane role so that it is read as one group holding the close
    // button, the crest picture and the labels inside it.
    spoken::role(m.Frame1, QAccessible::Pane);
    m.Frame1->setAccessibleName(QStringLiteral("Autoři"));
    m.cmdExit->setAccessibleName(QStringLiteral("Zavřít"));
    m.cmdExit->setAccessibleDescription(QStringLiteral("Zavřít panel autorů"));
    spoken::role(m.Image2, QAccessible::Graphic);
    m.Image2->setAccessibleName(QStringLiteral("Znak autorů"));
    m.Label1->setAccessibleDescription(QStringLiteral("Odkaz na stránky autorů"));
}
