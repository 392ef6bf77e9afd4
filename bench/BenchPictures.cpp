/*
 * Supplies the pictures and the prepared session that the benchmarks share. The photo and the
 * stroke are loaded from files or, failing that, drawn; the photo is settled once per process, and
 * the stroke is scaled to match it. The raster functions turn them into the engine's pixel types,
 * from which the session's constructor analyses the photo and marks all of it keep, so that the
 * two erasing strokes have something to remove.
 */
#include "BenchPictures.h"

#include <QDir>
#include <QPainter>
#include <QRandomGenerator>

namespace {

constexpr QSize DrawnSize(1280, 960);

/// A subject on a busy background, with grain.
QImage drawnPhoto()
{
    // The fixed seed repeats the same numbers in every run, so that timings stay comparable.
    QRandomGenerator random(1);
    QImage photo(DrawnSize, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);

    QPainter painter(&photo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int leaf = 0; leaf < 3000; ++leaf) {
        painter.setBrush(
            QColor::fromHsv(random.bounded(70, 140), 160, random.bounded(40, 220), 170));
        painter.drawEllipse(QPoint(random.bounded(photo.width()), random.bounded(photo.height())),
                            random.bounded(4, 50), random.bounded(4, 30));
    }
    painter.setBrush(QColor(150, 120, 100));
    painter.drawEllipse(photo.rect().center(), 330, 260);
    // Comes last, so that it lies over leaves and subject alike. 400,000 specks on 1280 by 960
    // pixels make about one for every three pixels, each darkening its pixel slightly.
    for (int grain = 0; grain < 400'000; ++grain) {
        painter.fillRect(random.bounded(photo.width()), random.bounded(photo.height()), 1, 1,
                         QColor(0, 0, 0, random.bounded(40)));
    }
    return photo;
}

QImage drawnStroke()
{
    QImage stroke(DrawnSize, QImage::Format_RGB32);
    stroke.fill(Qt::black);
    QPainter painter(&stroke);
    painter.setPen(QPen(Qt::white, 96, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Stays clear of the subject: the ellipse ends near y = 740, while the lower leg, 48 pixels to
    // either side of its line, begins near y = 772.
    painter.drawPolyline(QPolygon({{120, 250}, {180, 820}, {1000, 860}}));
    return stroke;
}

} // namespace

QImage samplePicture(const QString& fileName)
{
    return QImage(QDir(qEnvironmentVariable("SNAPQUILT_PHOTOS")).filePath(fileName));
}

QImage benchPhoto()
{
    static const QImage photo = [] {
        const QString chosen = qEnvironmentVariable("SNAPQUILT_PHOTO");
        const QImage loaded = chosen.isEmpty() ? samplePicture("raccoon.jpg") : QImage(chosen);
        // A photo asked for by name must load, or the run would time another picture unnoticed.
        // Only the usual sample may be missing, and is then replaced by the drawn one.
        if (loaded.isNull() && !chosen.isEmpty())
            qFatal("%s is not a picture", qPrintable(chosen));
        return (loaded.isNull() ? drawnPhoto() : loaded).convertToFormat(QImage::Format_ARGB32);
    }();
    return photo;
}

QImage benchStroke()
{
    const QImage loaded = samplePicture("raccoon-stroke.png");
    // The default scaling ignores the aspect ratio, so the size matches the photo's exactly, and
    // it does not smooth, so no new greys appear at the edges.
    return (loaded.isNull() ? drawnStroke() : loaded).scaled(benchPhoto().size());
}

ArgbRaster argbRaster(const QImage& picture)
{
    return ArgbRaster::drawn(picture.width(), picture.height(),
                             [&](int x, int y) { return picture.pixel(x, y); });
}

ByteRaster greyRaster(const QImage& picture)
{
    return ByteRaster::drawn(picture.width(), picture.height(),
                             [&](int x, int y) { return qGray(picture.pixel(x, y)); });
}

BenchSession::BenchSession()
    : EngineSession(argbRaster(benchPhoto()))
    , strokeMask(greyRaster(benchStroke()))
{
    // The analysis has to come before the selection. A failure ends the process, since timings on
    // a half-prepared session would mean nothing.
    if (analyse() != KxOk || select(wholeOf(rect()), KxStatusKeep) != KxOk)
        qFatal("The benchmark photo could not be analysed");
}

// Changes the session, so a caller that repeats it on equal terms must undo it in between.
KxResult BenchSession::floodErase() const
{
    return stroke(strokeMask.placedAt(0, 0), KxStatusDelete, KxFloodConnected, 0.75F);
}

KxResult BenchSession::erase() const
{
    return stroke(strokeMask.placedAt(0, 0), KxStatusDelete, KxFloodNone, 0.15F);
}
