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
    std::function<void(const QUrl& address)> openUrl;
    std::function<void()> quit;

    static Services desktop();
};

// Everything a handler may reach: the four screens and what they share.
struct Game {
    Stage& stage;
    MenuScreen& menu;
    ZapasScreen& zapas;
    TiketyScreen& tikety;
    TzapasScreen& tzapas;
    Random& random;
    MessageSink& messages;
    DisplayModes& display;
    Services services;
    roster::Files roster;
};
