#include "stage.h"

#include "screen.h"

#include "controls/picture.h"

#include <QCloseEvent>
#include <QIcon>
#include <QTimer>
#include <utility>

Stage::Stage(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Ventolo"));
    // From a pixmap: an icon given a file name asks every image plugin
    // whether it can read the file, loading them all at start-up.
    setWindowIcon(QIcon(readPixmap(QStringLiteral(":/icons/football.png"))));
    setFixedSize(800, 580);
}

void Stage::addScreen(Screen* screen, std::function<void()> activation)
{
    screen->setParent(this);
    screen->hide();
    if (!background_.isNull()) {
        screen->setBackgroundPicture(background_);
    }
    activations_[screen] = std::move(activation);
    screens_.push_back(screen);
}

void Stage::setBackgroundPicture(const QPixmap& picture)
{
    background_ = picture;
    for (Screen* screen : screens_) {
        screen->setBackgroundPicture(picture);
    }
}

void Stage::afterFirstFrame(std::function<void()> work)
{
    afterFirstFrame_ = std::move(work);
    for (Screen* screen : screens_) {
        screen->installEventFilter(this);
    }
}

bool Stage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && afterFirstFrame_) {
        for (Screen* screen : screens_) {
            screen->removeEventFilter(this);
        }
        // Queued behind the frame being painted, so it runs once the frame
        // has gone to the display.
        QTimer::singleShot(0, this, std::exchange(afterFirstFrame_, {}));
    }
    return QWidget::eventFilter(watched, event);
}

void Stage::showScreen(Screen* screen)
{
    screen->show();
    screen->raise();
    if (screen != active_) {
        active_ = screen;
        due_ = screen;
        if (QWidget* first = screen->firstFocus()) {
            first->setFocus();
        }
    }
}

void Stage::hideScreen(Screen* screen) { screen->hide(); }

void Stage::dispatch(const std::function<void()>& handler)
{
    // A handler's own control changes can raise further events inside it;
    // activation waits until the outermost handler has returned.
    ++dispatchDepth_;
    handler();
    --dispatchDepth_;
    if (dispatchDepth_ == 0) {
        runDueActivation();
    }
}

void Stage::runDueActivation()
{
    while (Screen* screen = due_) {
        due_ = nullptr;
        const auto& activation = activations_[screen];
        if (activation) {
            activation();
        }
    }
}

void Stage::closeEvent(QCloseEvent* event)
{
    // Leaving through the window's close button is the same as "Konec".
    event->ignore();
    emit closeRequested();
}
