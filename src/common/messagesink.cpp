#include "messagesink.h"

#include <QMessageBox>

void MessageBoxSink::show(const QString& text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Ventolo"), text, QMessageBox::Ok,
                    parent_);
    box.exec();
}
