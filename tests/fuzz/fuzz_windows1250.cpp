// The roster files' decoding: every byte becomes the character Windows-1250
// gives it, as ICU reads the code page.

#include "fuzzsupport.h"
#include "roster/windows1250.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) { return takeSessionLocale(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString decoded = decodeWindows1250(bytes);
    const QString expected = windows1250ByIcu(bytes);
    // This finds the first character where the two decodings part, for the report only. It stops
    // at the end of the shorter one.
    qsizetype first = 0;
    while (first < decoded.size() && first < expected.size() && decoded[first] == expected[first]) {
        ++first;
    }
    promise(decoded == expected, "each byte becomes its Windows-1250 character",
            QStringLiteral("%1 bytes, %2 characters, first difference at %3 (byte 0x%4)")
                .arg(size)
                .arg(decoded.size())
                .arg(first)
                .arg(first < bytes.size() ? quint8(bytes[first]) : 0, 2, 16, QLatin1Char('0')));
    return 0;
}
