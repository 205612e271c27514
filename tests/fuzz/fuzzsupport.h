#pragma once

#include <QString>
#include <QStringDecoder>
#include <clocale>
#include <cstdio>
#include <cstdlib>

// A promise the code under fuzzing must keep. A broken one prints what was
// promised and the input's reading, then aborts so that libFuzzer keeps the
// input as a finding.
inline void promise(bool kept, const char* what, const QString& detail = {})
{
    if (!kept) {
        std::fprintf(stderr, "Broken promise: %s\n  %s\n", what, qUtf8Printable(detail));
        std::abort();
    }
}

// The session's locale, as the game's application object takes it, so that a
// run under a decimal-comma locale proves the code does not follow it. For
// LLVMFuzzerInitialize.
inline int takeSessionLocale()
{
    std::setlocale(LC_ALL, "");
    return 0;
}

// The text with every comma made a point and every point a comma.
inline QString withSeparatorsSwapped(QString text)
{
    for (QChar& c : text) {
        if (c == u',') {
            c = u'.';
        } else if (c == u'.') {
            c = u',';
        }
    }
    return text;
}

// Windows-1250 as ICU decodes it, the second opinion on the game's decoder.
inline QString windows1250ByIcu(const QByteArray& bytes)
{
    static QStringDecoder decoder("windows-1250");
    promise(decoder.isValid(), "Qt has the ICU decoder for Windows-1250");
    decoder.resetState();
    return decoder.decode(bytes);
}
