// Any bytes, read as a JPEG header, give an orientation from 0 to 8 or nothing.

#include "picture/JpegHeader.h"

#include <QBuffer>

#include <cstdlib>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    QBuffer stream;
    stream.setData(data, int(size));
    stream.open(QIODevice::ReadOnly);

    std::ostringstream diagnostics;
    const auto info = readJpegSectionList(stream, diagnostics);
    if (info && (info->orientation < 0 || info->orientation > 8))
        std::abort();
    return 0;
}
