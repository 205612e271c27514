#pragma once

#include "app/app.h"
#include "common/messagesink.h"
#include "fakedisplaymodes.h"

#include <QList>
#include <QStringList>
#include <QUrl>
#include <cstdint>

class QWidget;

// The whole game with recorders in place of the desktop: no real timer ticks,
// no message boxes, repeatable draws, the roster from the repository.
class TestGame {
  public:
    // Every reseed takes the next seed, counting from firstSeed.
    explicit TestGame(roster::Files files = repositoryRoster(), std::uint32_t firstSeed = 1);
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;

    // Only recorded, never started.
    static inline const QString outsideProgram = QStringLiteral("/hra/data/res.exe");

    static roster::Files repositoryRoster();
    static roster::Files rosterIn(const QString& folder);
    // The repository's roster copied into a folder, to be spoilt there.
    static roster::Files rosterCopiedTo(const QString& folder);

    // Start-up with 1024 x 768 and an 800 x 600 mode on offer.
    bool start();

    // The whole game: asking for it builds every screen.
    Game& game() { return app_->game(); }
    // The window as start-up left it, with only the screens built so far.
    Stage& stage() { return app_->stage(); }
    GameWindow& window() { return app_->window(); }
    QStringList& messages() { return messages_->texts; }
    FakeDisplayModes& display() { return *display_; }

    bool programStarts = true;
    QStringList startedPrograms;
    QList<QUrl> openedUrls;
    // False: the desktop has no browser to take an address.
    bool browserOpens = true;
    int quits = 0;

  private:
    RecordingSink* messages_;
    FakeDisplayModes* display_;
    std::unique_ptr<App> app_;
};

// Real input on the real widgets.
namespace input {
void click(QWidget* widget);
void doubleClick(QWidget* widget);
void hover(QWidget* widget);
void type(QWidget* textBox, const QString& text);
// The window in front, so that keys go where its focus is.
bool focusWindow(QWidget* window);
// A key pressed and released, delivered to whatever has the focus.
void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
} // namespace input
