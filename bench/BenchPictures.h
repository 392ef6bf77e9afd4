/// The pictures that the benchmarks work on. scripts/bench names them in the environment:
/// SNAPQUILT_PHOTOS is a folder of sample photos, SNAPQUILT_PHOTO a photo to use in place of the
/// usual one. What is not there is drawn.
#pragma once

#include "fixtures/EngineSession.h"

#include <QImage>

/// A picture of the sample folder; null when it is not there.
QImage samplePicture(const QString& fileName);

QImage benchPhoto();

/// White where a wide brush was dragged over the photo's background. It has the photo's size.
QImage benchStroke();

ArgbRaster argbRaster(const QImage& picture);
ByteRaster greyRaster(const QImage& picture);

/// The benchmark photo, analysed and all keep, with the stroke ready to be made on it.
struct BenchSession : EngineSession {
    BenchSession();

    KxResult floodErase() const;
    KxResult erase() const;

    ByteRaster strokeMask;
};
