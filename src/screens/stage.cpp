#include "stage.h"

#include "controls/spoken.h"

#include "page.h"

#include "controls/focusring.h"
#include "controls/label.h"
#include "controls/picture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace {

bool isKeyEvent(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::KeyRelease ||
           type == QEvent::ShortcutOverride || type == QEvent::InputMethod;
}

// Pictures and the clock can be reached by Tab, but no key does anything there.
bool usesKeys(const QWidget* w)
{
    const auto* box = qobject_cast<const QLineEdit*>(w);
    return !qobject_cast<const PictureBox*>(w) && !(box && box->isReadOnly());
}

bool canTakeFocus(const QWidget* w)
{
    return w && w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus) &&
           usesKeys(w);
}

Page* screenOf(QObject* object, const std::vector<Page*>& screens)
{
    for (QObject* o = object; o; o = o->parent()) {
        if (auto* screen = qobject_cast<Page*>(o);
            screen && std::find(screens.begin(), screens.end(), screen) != screens.end()) {
            return screen;
        }
    }
    return nullptr;
}

} // namespace

Stage::Stage(QWidget* parent) : QWidget(parent), ring_(new FocusRing)
{
    setFixedSize(800, 580);
    keepDesktopPalette();
    // Inside the window, only the page that holds the screens.
    spoken::role(this, QAccessible::Pane);
    ring_->setParent(this);
    // Keys go straight to the focused control, wherever it is: only the
    // application sees them all before they arrive.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { noteFocus(now); });
}

// The screens go after this destructor: the focus they give up on the way
// must no longer reach a stage that is half gone.
Stage::~Stage()
{
    qApp->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
}

void Stage::keepDesktopPalette()
{
    // Every colour set here as the stage's own, so that none is taken from
    // a widget around it (a window's black around a filled page); the
    // controls start from the desktop's scheme and their own colours.
    QPalette desktop = QApplication::palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            desktop.setBrush(g, r, desktop.brush(g, r));
        }
    }
    setPalette(desktop);
}

void Stage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ApplicationPaletteChange) {
        keepDesktopPalette();
    }
    QWidget::changeEvent(event);
}

void Stage::addScreen(Page* screen, std::function<void()> activation)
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
    for (Page* screen : screens_) {
        screen->setBackgroundPicture(picture);
    }
}

void Stage::afterFirstFrame(std::function<void()> work) { afterFirstFrame_ = std::move(work); }

bool Stage::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (isKeyEvent(type) && watched->isWidgetType() &&
        isAncestorOf(static_cast<QWidget*>(watched))) {
        if (!takesKeysNow(watched)) {
            return true;
        }
        if (type == QEvent::KeyPress) {
            setKeyboardInUse(true);
        }
    } else if (type == QEvent::MouseButtonPress && watched->isWidgetType() &&
               (watched == this || isAncestorOf(static_cast<QWidget*>(watched)))) {
        setKeyboardInUse(false);
    } else if (type == QEvent::Paint && afterFirstFrame_ &&
               std::find(screens_.begin(), screens_.end(), watched) != screens_.end()) {
        // Queued behind the frame being painted, so it runs once the frame
        // has gone to the display.
        QTimer::singleShot(0, this, std::exchange(afterFirstFrame_, {}));
    }
    return QWidget::eventFilter(watched, event);
}

bool Stage::takesKeysNow(QObject* receiver) const
{
    auto* control = static_cast<QWidget*>(receiver);
    const Page* owner = screenOf(control, screens_);
    // The window's own keys (with no control focused) are not a screen's.
    return !owner || (owner == active_ && control->isVisibleTo(this));
}

void Stage::showScreen(Page* screen)
{
    screen->show();
    screen->raise();
    if (screen != active_) {
        active_ = screen;
        due_ = screen;
        focusDue_ = screen;
        if (dispatchDepth_ == 0) {
            giveFocusTo(std::exchange(focusDue_, nullptr));
        }
    }
}

void Stage::hideScreen(Page* screen)
{
    // Taken away first: hiding would pass the focus on along the window's
    // chain, perhaps into the next screen, before that screen asks for it.
    if (QWidget* focus = QApplication::focusWidget(); focus && screen->isAncestorOf(focus)) {
        focus->clearFocus();
    }
    screen->hide();
}

void Stage::giveFocusTo(Page* screen)
{
    const std::vector<QWidget*>& order = screen->tabOrder();
    QWidget* wanted = lastFocus_[screen];
    if (!wanted && !order.empty()) {
        wanted = order.front();
    }
    if (canTakeFocus(wanted)) {
        wanted->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The next one after it in the screen's tab order, round to the start.
    const auto at = std::find(order.begin(), order.end(), wanted);
    const std::size_t start = at == order.end() ? 0 : std::size_t(at - order.begin()) + 1;
    for (std::size_t i = 0; i < order.size(); ++i) {
        QWidget* next = order[(start + i) % order.size()];
        if (canTakeFocus(next)) {
            next->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus)) {
        focus->clearFocus();
    }
}

void Stage::noteFocus(QWidget*)
{
    // Inside a handler the focus only passes on from the controls it
    // disables on its way out; the screen keeps the one the player used.
    if (dispatchDepth_ == 0) {
        rememberFocus();
    }
    showKeyFocus();
}

void Stage::rememberFocus()
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && active_ && active_->isAncestorOf(focus)) {
        lastFocus_[active_] = focus;
    }
}

void Stage::setKeyboardInUse(bool inUse)
{
    if (keyboardInUse_ == inUse) {
        return;
    }
    keyboardInUse_ = inUse;
    if (!inUse) {
        // The pointer takes the highlight over from here.
        keyFocus_ = nullptr;
    }
    showKeyFocus();
}

void Stage::showKeyFocus()
{
    QWidget* focus = QApplication::focusWidget();
    QWidget* shown = nullptr;
    if (keyboardInUse_ && focus && active_ && active_->isAncestorOf(focus) && focus->isVisible()) {
        shown = focus;
    }
    if (shown) {
        ring_->ring(shown, active_);
    } else {
        ring_->clear();
    }
    if (shown == keyFocus_) {
        return;
    }
    // Noted before the labels hear of it: their handlers end in dispatch(),
    // which comes back here.
    const QPointer<QWidget> left = std::exchange(keyFocus_, shown);
    if (auto* label = qobject_cast<Label*>(left.data())) {
        emit label->keyFocusLeft();
    }
    if (auto* label = qobject_cast<Label*>(shown)) {
        emit label->keyFocused();
    }
}

void Stage::dispatch(const std::function<void()>& handler)
{
    // A handler's own control changes can raise further events inside it;
    // activation waits until the outermost handler has returned.
    const QPointer<QWidget> before = dispatchDepth_ == 0 ? window()->focusWidget() : nullptr;
    if (dispatchDepth_ == 0) {
        rememberFocus();
    }
    ++dispatchDepth_;
    handler();
    --dispatchDepth_;
    if (dispatchDepth_ == 0) {
        runDueActivation();
        if (Page* screen = std::exchange(focusDue_, nullptr)) {
            giveFocusTo(screen);
        }
        dropFocusPassedOn(before);
        rememberFocus();
        showKeyFocus();
    }
}

void Stage::dropFocusPassedOn(const QWidget* before)
{
    // A control that the handler disabled passes the focus on along the
    // window's chain, past every other disabled one, perhaps to a picture
    // or the clock, where it rings a control that does nothing: while a
    // match runs, no control holds it.
    QWidget* focus = window()->focusWidget();
    if (focus && focus != before && isAncestorOf(focus) && !usesKeys(focus)) {
        focus->clearFocus();
    }
}

void Stage::runDueActivation()
{
    while (Page* screen = due_) {
        due_ = nullptr;
        const auto& activation = activations_[screen];
        if (activation) {
            activation();
        }
    }
}
