/*
 * Holds back the toolkit's messages while it starts. From construction until started(), every Qt
 * message goes to hold instead of the previous handler. A non-fatal message is stored with its own
 * copies of the context strings. A fatal one prints one line and ends the process at once.
 * started() puts back the previous handler and replays the held messages in their order. The state
 * lives in file-wide globals, so only one watch can be active at a time.
 */
#include "displaycheck.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    // optional keeps a null context string apart from an empty one, so the replay hands back
    // exactly what Qt gave.
    std::optional<std::string> file;
    int line;
    std::optional<std::string> function;
    std::optional<std::string> category;
    QString text;
};

std::vector<HeldMessage> held;
QtMessageHandler previous = nullptr;
bool watching = false;

std::optional<std::string> copy(const char* text)
{
    return text ? std::optional<std::string>(text) : std::nullopt;
}

const char* back(const std::optional<std::string>& text) { return text ? text->c_str() : nullptr; }

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs("Ventolo: není k dispozici žádný displej (nastavte DISPLAY nebo hru spusťte "
                   "pod Xvfb).\n",
                   stderr);
        // Nothing of the game exists yet; the toolkit is half built.
        _exit(1);
    }
    // The context strings are copied so that a held message no longer depends on the buffers the
    // caller passed.
    held.push_back({type, copy(context.file), context.line, copy(context.function),
                    copy(context.category), text});
}

} // namespace

NoDisplayWatch::NoDisplayWatch()
{
    previous = qInstallMessageHandler(hold);
    watching = true;
}

// The destructor releases the held messages even when started() was never called.
NoDisplayWatch::~NoDisplayWatch() { started(); }

void NoDisplayWatch::started()
{
    // A second call, such as the destructor after started(), does nothing.
    if (!watching) {
        return;
    }
    watching = false;
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(back(message.file), message.line, back(message.function),
                                         back(message.category));
        // qt_message_output goes through the handler now installed, which is the previous one.
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
}
