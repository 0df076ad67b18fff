/*
 * Converts text to the local 8-bit encoding and writes it to stdout by length.
 */
#include "HelperLog.h"

#include <cstdio>

namespace Helper {

void WriteLine(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace Helper
