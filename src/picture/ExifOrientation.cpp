/*
 * Looks up the orientation that loadJpegExif() finds in the file and undoes it on the decoded
 * picture.
 */
#include "picture/ExifOrientation.h"

#include "picture/JpegHeader.h"

#include <QImage>
#include <QTransform>

#include <iostream>

namespace {

/// What makes a stored picture upright: a turn, then perhaps a mirroring from left to right.
struct Correction {
    int degreesClockwise;
    bool mirror;
};

// Indexed by orientation, so 0 and 1 change nothing, and 6 gives a quarter turn clockwise without
// mirroring.
constexpr Correction CorrectionByOrientation[] = {{0, false},   {0, false},  {0, true},
                                                  {180, false}, {180, true}, {90, true},
                                                  {90, false},  {270, true}, {270, false}};

} // namespace

void applyExifOrientation(const QString& fileName, QImage& picture)
{
    const auto header = loadJpegExif(fileName, std::cerr);
    if (!header)
        return;

    const Correction correction = CorrectionByOrientation[header->orientation];
    if (correction.degreesClockwise != 0)
        picture = picture.transformed(QTransform().rotate(correction.degreesClockwise));
    // Mirroring must follow the turn: for 5 and 7 the other order gives a different picture.
    if (correction.mirror)
        picture.mirror(true, false);
}
