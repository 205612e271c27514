#include "messagesink.h"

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
    // Without a window manager nobody gives the keyboard back when the box
    // closes: it would stay with the root window until a click.
    if (parent_ && parent_->window()->isVisible()) {
        parent_->window()->activateWindow();
    }
}
