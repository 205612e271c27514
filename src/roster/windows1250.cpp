#include "windows1250.h"

#include <iconv.h>

QString decodeWindows1250(const QByteArray& bytes)
{
    iconv_t converter = iconv_open("UTF-16LE", "WINDOWS-1250");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return QString::fromLatin1(bytes);
    }
    // Every byte becomes one UTF-16 unit.
    QByteArray input = bytes;
    QByteArray output(bytes.size() * 2, '\0');
    char* in = input.data();
    char* out = output.data();
    size_t inLeft = static_cast<size_t>(input.size());
    size_t outLeft = static_cast<size_t>(output.size());
    while (inLeft > 0) {
        if (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1)) {
            // The code page leaves five bytes (0x81, 0x83, 0x88, 0x90, 0x98)
            // undefined; like the common converters, each becomes the control
            // character of the same number rather than vanishing.
            out[0] = *in;
            out[1] = '\0';
            out += 2;
            outLeft -= 2;
            ++in;
            --inLeft;
        }
    }
    iconv_close(converter);
    const auto units =
        static_cast<qsizetype>((output.size() - static_cast<qsizetype>(outLeft)) / 2);
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(output.constData()), units);
}
