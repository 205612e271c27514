/*
 * Builds the whole game for tests by handing App recorders in place of the desktop. Each service
 * lambda appends what it was asked to a public list on TestGame and returns the answer the test
 * set beforehand. Seeds come from a counter. The input functions drive the real widgets through Qt
 * Test calls and events sent directly.
 */
#include "testgame.h"

#include "controls/timer.h"
#include "screens/stage.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

TestGame::TestGame(roster::Files files, std::uint32_t firstSeed)
{
    Timer::setRealTicks(false);
    auto messages = std::make_unique<RecordingSink>();
    auto display = std::make_unique<FakeDisplayModes>();
    // The raw pointers are taken before the moves below empty the unique_ptrs; after that, these
    // pointers are the test's only way to reach the sink and the display.
    messages_ = messages.get();
    display_ = display.get();
    Services services;
    // Each lambda captures this, so TestGame has to outlive app_; app_ is its own member, and
    // copying is deleted so no copy can hold a dangling capture.
    services.startProgram = [this](const QString& program) {
        startedPrograms.append(program);
        // Read at call time, so a test can change programStarts between two starts and get a
        // different answer each time.
        return programStarts;
    };
    services.openUrl = [this](const QUrl& address) {
        openedUrls.append(address);
        return browserOpens;
    };
    services.quit = [this] { ++quits; };
    // A mutable counter: with the default firstSeed of 1 the draws get 1, 2, 3 and so on.
    auto seeds = [next = firstSeed]() mutable { return next++; };
    app_ = std::make_unique<App>(App::Parts{std::move(services), std::move(display),
                                            std::move(messages), seeds, std::move(files),
                                            outsideProgram});
}

roster::Files TestGame::repositoryRoster() { return rosterIn(QStringLiteral(VENTOLO_DATA_DIR)); }

roster::Files TestGame::rosterIn(const QString& folder) { return roster::Files::in(folder); }

// QFile::copy leaves an existing target untouched, so use a folder that does not already hold
// these three files.
roster::Files TestGame::rosterCopiedTo(const QString& folder)
{
    const roster::Files from = repositoryRoster();
    const roster::Files to = rosterIn(folder);
    QFile::copy(from.names, to.names);
    QFile::copy(from.qualities, to.qualities);
    QFile::copy(from.stadiums, to.stadiums);
    return to;
}

bool TestGame::start()
{
    // The list is filled just before start so it is in place when App asks for modes; its first
    // entry matches the 1024 x 768 that the fake reports as current.
    display_->modes = {{1024, 768}, {800, 600}, {640, 480}};
    return app_->start();
}

namespace input {

void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

void doubleClick(QWidget* widget) { QTest::mouseDClick(widget, Qt::LeftButton); }

void hover(QWidget* widget)
{
    const QPoint centre = widget->rect().center();
    // A move with no button held, at the widget's centre, sent straight to the widget so its hover
    // handling runs without the real cursor moving.
    QMouseEvent move(QEvent::MouseMove, centre, widget->mapToGlobal(centre), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void type(QWidget* textBox, const QString& text)
{
    textBox->setFocus();
    // Ctrl+A then Delete empties the box, so the typed text replaces what was there instead of
    // adding to it.
    QTest::keyClick(textBox, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(textBox, Qt::Key_Delete);
    for (const QChar c : text) {
        // Below 0x80 is ASCII, which toLatin1 passes through unchanged.
        if (c.unicode() < 0x80) {
            QTest::keyClick(textBox, c.toLatin1());
        } else {
            // Qt Test types only ASCII; a Czech or a foreign character comes
            // as the key event a keyboard layout would send.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(textBox, &press);
            QApplication::sendEvent(textBox, &release);
        }
    }
}

bool focusWindow(QWidget* window)
{
    window->activateWindow();
    // False if the window is not active before Qt Test's default wait runs out.
    return QTest::qWaitForWindowActive(window);
}

void key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

} // namespace input
