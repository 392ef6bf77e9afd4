/*
 * Writes small JPEG headers as starting inputs, in both byte orders: a plain one with a single
 * directory, and one whose directories refer to each other by offset.
 */
#include "Seeds.h"
#include "fixtures/ExifBuilder.h"

int main(int argc, char** argv)
{
    using Exif = ExifBuilder;
    // The first directory starts at 8, right after the TIFF header, so the second begins where its
    // two entries end.
    constexpr quint32 Second = 8 + Exif::directorySize(2);
    constexpr quint32 Third = Second + Exif::directorySize(1);

    QByteArrayList inputs;
    for (const auto order : {QDataStream::LittleEndian, QDataStream::BigEndian}) {
        inputs.append(Exif(order).directory({Exif::orientation(6)}).inHeader());
        inputs.append(Exif(order)
                          .directory({Exif::linkTo(Second), {0x8825, 4, 1, Third}}, Third)
                          .directory({{0x0112, 5, 1, 8}})
                          .directory({Exif::orientation(1)})
                          .inHeader());
    }
    return writeSeeds(QString(argc > 1 ? argv[1] : "."), inputs);
}
