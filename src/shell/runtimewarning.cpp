#include "runtimewarning.h"

#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler previous = nullptr;
bool warned = false;

void passOnce(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg &&
        text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) {
        if (warned) {
            return;
        }
        warned = true;
    }
    // Qt hands back its own default handler when none was installed.
    previous(type, context, text);
}

} // namespace

void warnOnceOfNoRuntimeFolder() { previous = qInstallMessageHandler(passOnce); }
