#include "runtimewarning.h"

#include <QSet>
#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler previous = nullptr;

void passOnce(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // "XDG_RUNTIME_DIR not set", "runtime directory ... is not owned by",
    // "wrong permissions on runtime directory": each said once.
    if (type == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths: "))) {
        static QSet<QString> said;
        if (said.contains(text)) {
            return;
        }
        said.insert(text);
    }
    // Qt hands back its own default handler when none was installed.
    previous(type, context, text);
}

} // namespace

void warnOnceOfNoRuntimeFolder() { previous = qInstallMessageHandler(passOnce); }
