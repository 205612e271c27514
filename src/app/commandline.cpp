#include "commandline.h"

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int usageStatus = 2;

// The most of an argument that the refusal quotes.
constexpr qsizetype quotedCharacters = 80;

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7f && c <= 0x9f); }

// The refusal quotes the argument on one short line, whatever bytes it
// holds: a control character (C0, DEL or C1, such as the terminal's CSI)
// shows as '?', bytes that are no UTF-8 as U+FFFD, and the rest of a long
// argument as "…".
std::string oneLine(std::string_view argument)
{
    const QList<uint> characters =
        QString::fromUtf8(argument.data(), static_cast<qsizetype>(argument.size())).toUcs4();
    QString text;
    for (qsizetype i = 0; i < std::min(characters.size(), quotedCharacters); ++i) {
        const char32_t c = characters[i];
        text += isControl(c) ? QString(QLatin1Char('?')) : QString::fromUcs4(&c, 1);
    }
    if (characters.size() > quotedCharacters) {
        text += QStringLiteral("…");
    }
    return text.toStdString();
}

// The game's option that one argument names, read by Qt's parser; none for
// anything else: an unknown option, a value given to one, a word that is no
// option, or "--" alone. The parser sees one argument at a time, so that the
// first request or fault decides; the help and the refusals are the game's
// own texts.
std::optional<QString> optionIn(std::string_view argument)
{
    QCommandLineParser parser;
    parser.addOptions({QCommandLineOption(QStringLiteral("windowed")),
                       QCommandLineOption(QStringLiteral("help")),
                       QCommandLineOption(QStringLiteral("version"))});
    const QStringList line{
        QStringLiteral("ventolo"),
        QString::fromUtf8(argument.data(), static_cast<qsizetype>(argument.size()))};
    if (!parser.parse(line) || !parser.positionalArguments().isEmpty() ||
        parser.optionNames().size() != 1) {
        return std::nullopt;
    }
    return parser.optionNames().front();
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string_view>& arguments)
{
    CommandLine commandLine;
    for (const std::string_view argument : arguments) {
        const std::optional<QString> option = optionIn(argument);
        if (option == QLatin1String("windowed")) {
            commandLine.windowed = true;
            continue;
        }
        // The first request or fault decides, as it would for a getopt loop
        // that stops there.
        if (option == QLatin1String("help")) {
            commandLine.action = CommandLine::Action::ShowHelp;
        } else if (option == QLatin1String("version")) {
            commandLine.action = CommandLine::Action::ShowVersion;
        } else {
            commandLine.action = CommandLine::Action::Refuse;
            commandLine.problem =
                argument.starts_with('-')
                    ? "ventolo: neznámá volba " + oneLine(argument) + " (viz ventolo --help)"
                    : "ventolo: nečekaný argument „" + oneLine(argument) + "“ (viz ventolo --help)";
        }
        return commandLine;
    }
    return commandLine;
}

std::string helpText()
{
    return "Použití: ventolo [--windowed]\n"
           "        ventolo --help | --version\n"
           "\n"
           "Fotbalová sázková hra: vsaďte si na přátelák, nebo vyplňte tiket na osm\n"
           "zápasů šestnácti klubů. Hra přepne obrazovku na 800 × 600 bodů, nabízí-li ji\n"
           "displej, a při odchodu přes „Konec“ vrátí původní rozlišení. Jinde (Wayland)\n"
           "vyplní obrazovku zvětšeným obrazem; F11 nebo Alt+Enter přepíná na okno a zpět.\n"
           "\n"
           "  --windowed   hrát v okně 800 × 580, rozlišení obrazovky se nemění\n"
           "  --help       vypsat tuto nápovědu a skončit\n"
           "  --version    vypsat verzi a skončit\n"
           "\n"
           "Návratový kód: 0 po odchodu ze hry, 1 když hra nemůže začít, 2 při chybné\n"
           "volbě. Podrobnosti: man ventolo\n";
}

std::string versionText()
{
    return "Ventolo " VENTOLO_VERSION "\n"
           "Licence GPL-3.0-or-later: GNU GPL verze 3 nebo pozdější.\n"
           "Hra je bez jakékoli záruky.\n";
}

std::optional<int> answerWithoutPlaying(const CommandLine& commandLine)
{
    switch (commandLine.action) {
    case CommandLine::Action::Play: return std::nullopt;
    case CommandLine::Action::ShowHelp: std::fputs(helpText().c_str(), stdout); return 0;
    case CommandLine::Action::ShowVersion: std::fputs(versionText().c_str(), stdout); return 0;
    case CommandLine::Action::Refuse:
        std::fputs((commandLine.problem + '\n').c_str(), stderr);
        return usageStatus;
    }
    return std::nullopt;
}
