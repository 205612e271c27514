#include "gamewindow.h"

#include "screenscale.h"

#include "controls/picture.h"
#include "controls/spoken.h"
#include "screens/stage.h"

#include <QCloseEvent>
#include <QIcon>
#include <QPainter>
#include <QScreen>
#include <QShortcut>

GameWindow::GameWindow(Stage& stage) : stage_(stage)
{
    setWindowTitle(QStringLiteral("Ventolo"));
    // From a pixmap: an icon given a file name asks every image plugin
    // whether it can read the file, loading them all at start-up.
    setWindowIcon(QIcon(readPixmap(QStringLiteral(":/icons/football.png"))));
    spoken::role(this, QAccessible::Window);
    stage.setParent(this);
    stage.move(0, 0);
    setFixedSize(stage.size());
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_F11), QKeySequence(Qt::ALT | Qt::Key_Return),
          QKeySequence(Qt::ALT | Qt::Key_Enter)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &GameWindow::toggle);
    }
}

GameWindow::~GameWindow() = default;

void GameWindow::showAs(Showing showing)
{
    showing_ = showing;
    if (showing == Showing::Filled) {
        fill();
    } else {
        window();
    }
}

void GameWindow::toggle()
{
    if (showing_ != Showing::Switched) {
        showAs(showing_ == Showing::Filled ? Showing::Window : Showing::Filled);
    }
}

void GameWindow::fill()
{
    if (!scale_ || scale_->screen() != screen()) {
        scale_.reset();
        scale_ = std::make_unique<ScreenScale>(screen());
    }
    scale_->set(fillScale(scale_->outputSize()));
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // A window manager makes it full screen; without one, the geometry does.
    setGeometry(screen()->geometry());
    setWindowState((windowState() & Qt::WindowMinimized) | Qt::WindowFullScreen);
    show();
}

void GameWindow::window()
{
    if (scale_ && scale_->screen()) {
        scale_->setDesktops();
    }
    setWindowState(windowState() & Qt::WindowMinimized);
    setFixedSize(stage_.size());
    show();
}

// The black around a filled page is painted, not set as a palette: a palette
// passes on to every widget inside, and the controls would draw from it.
void GameWindow::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), Qt::black); }

void GameWindow::resizeEvent(QResizeEvent*)
{
    stage_.move((width() - stage_.width()) / 2, (height() - stage_.height()) / 2);
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    // The game decides: leaving through the close button is the same as "Konec".
    event->ignore();
    emit closeRequested();
}
