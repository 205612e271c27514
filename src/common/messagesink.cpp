#include "messagesink.h"

#include "windowmanager.h"

#include <QMessageBox>
#include <memory>

QMessageBox* makeMessageBox(const QString& text, QWidget* parent)
{
    return new QMessageBox(QMessageBox::Information, QStringLiteral("Ventolo"), text,
                           QMessageBox::Ok, parent);
}

void MessageBoxSink::show(const QString& text)
{
    const std::unique_ptr<QMessageBox> box(makeMessageBox(text, parent_));
    box->exec();
    // A window manager gives the keyboard back to the game when the box
    // closes; without one it stays with the root window until a click, so
    // the game takes it back. Where one runs it is left to it: asking it too
    // (weston's, through Xwayland) can leave the keyboard nowhere.
    QWidget* window = parent_ ? parent_->window() : nullptr;
    if (window && window->isVisible() && !windowManagerRuns()) {
        window->activateWindow();
    }
}
