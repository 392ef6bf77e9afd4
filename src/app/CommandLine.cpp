/*
 * Turns the program's arguments into a CommandLine. The first argument selects the form, and the
 * helpers check a hand-over's values one by one. Wrong forms end in UsageError, while a value out
 * of range ends in a HostError that names it.
 */
#include "app/CommandLine.h"

#include "app/HostMemory.h"

#include <QFileInfo>
#include <QUrl>

#include <limits>

namespace {

// Both limits are allowed. Text that is no number, or one too large for an int, fails the
// conversion and gets the same message as a number out of range.
int numberIn(const QString& text, const char* name, int least, int most)
{
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (!isNumber || number < least || number > most)
        throw HostError(
            QString("%1 must be a number from %2 to %3").arg(name).arg(least).arg(most));
    return number;
}

int bitsIn(const QString& text)
{
    if (text != "8" && text != "16")
        throw HostError("BITS must be 8 or 16");
    return text.toInt();
}

std::endian byteOrderIn(const QString& text)
{
    if (text != "little" && text != "big")
        throw HostError("ORDER must be little or big");
    return text == "big" ? std::endian::big : std::endian::little;
}

HostHandOver handOverIn(const QStringList& values)
{
    constexpr int ValueCount = 7;
    constexpr int LastDescriptor = std::numeric_limits<int>::max();
    // A row's length in bytes has to fit an int.
    constexpr int LongestSide = std::numeric_limits<int>::max() / 8;

    // Checked first, because the lines below index the list without looking at its length.
    if (values.size() != ValueCount)
        throw UsageError();
    // The values are read in the order written here, so the leftmost wrong one is the one
    // reported.
    return {.resultDescriptor = numberIn(values[0], "RESULT_FD", 0, LastDescriptor),
            .pictureDescriptor = numberIn(values[1], "PICTURE_FD", 0, LastDescriptor),
            .size = {numberIn(values[2], "WIDTH", 1, LongestSide),
                     numberIn(values[3], "HEIGHT", 1, LongestSide)},
            .bitsPerChannel = bitsIn(values[4]),
            .byteOrder = byteOrderIn(values[5]),
            .name = values[6]};
}

// An existing file wins over an address, so a local picture opens even if its name looks like one.
bool isAddress(const QString& argument)
{
    return !QFileInfo::exists(argument) && argument.contains(":/")
        && !QUrl(argument).scheme().isEmpty();
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    CommandLine line;
    // Without arguments this is empty and passes every branch below, which leaves the defaults: a
    // desktop run with nothing to open.
    const QString first = arguments.value(0);
    if (first == "--gp") {
        line.mode = RunMode::SharedMemoryHost;
        line.handOver = handOverIn(arguments.mid(1));
    } else if (first == "--xmlgp" && arguments.size() == 2) {
        line.mode = RunMode::XmlHost;
    } else if (first == "--help" || first == "-h") {
        line.wantsHelp = true;
    } else if (first.startsWith('-') || arguments.size() > 1) {
        // Also catches --xmlgp with the wrong number of arguments. A picture whose name starts
        // with a dash needs its folder in front, as in ./-photo.png.
        throw UsageError();
    } else if (isAddress(first)) {
        line.address = first;
    } else if (!first.isEmpty()) {
        line.path = QFileInfo(first).absoluteFilePath();
    }
    return line;
}

const char* usage()
{
    return R"(Usage: snapquilt [PHOTO | ADDRESS]
       snapquilt --gp RESULT_FD PICTURE_FD WIDTH HEIGHT BITS ORDER NAME
       snapquilt --xmlgp ARG

Cuts subjects out of photos and composes pictures from them.

  --gp     Cut out a picture that a host program shares through PICTURE_FD. Save and
           Apply writes the cut-out to RESULT_FD. Rows are packed; a pixel holds blue,
           green, red and alpha. BITS is 8, or 16 for channels from 0 to 32768, whose
           byte ORDER is little or big.
  --xmlgp  Run for a host that hands over no picture.
  --help   Show this text.
)";
}
