#pragma once

#include "roster/rosterfiles.h"

#include <QString>
#include <QUrl>
#include <functional>

class Stage;
class MenuScreen;
class ZapasScreen;
class TiketyScreen;
class TzapasScreen;
class Random;
class MessageSink;
class DisplayModes;

// What the game asks of the desktop; tests put recorders in their place.
struct Services {
    // Starts a program by path, without a shell and without waiting for it.
    std::function<bool(const QString& program)> startProgram;
    // Hands the address to the desktop's browser; false when nothing took it.
    std::function<bool(const QUrl& address)> openUrl;
    std::function<void()> quit;

    static Services desktop();
};

// What the start-up and the menu's own handlers reach: the window, the menu
// and what every screen shares. It exists from the start.
struct Shell {
    Stage& stage;
    MenuScreen& menu;
    Random& random;
    MessageSink& messages;
    DisplayModes& display;
    const Services& services;
    const roster::Files& roster;
    // Started once at start-up, never contacted again.
    const QString& outsideProgram;
};

// Everything a handler may reach: the four screens and what they share. The
// three screens besides the menu are built after the menu is on screen.
struct Game : Shell {
    ZapasScreen& zapas;
    TiketyScreen& tikety;
    TzapasScreen& tzapas;
};
