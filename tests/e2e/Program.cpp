/*
 * Operates the program from outside and learns its state from window titles, colours on the screen
 * and the log. The waits go through ChildProcess::await(), so they also stop when the program
 * ends. floodEraseTheGround() puts them in the order in which the program gets ready, before any
 * key is pressed.
 */
#include "Program.h"

#include "fixtures/Files.h"
#include "fixtures/Pictures.h"

#include <iostream>

namespace {

QDir logFolder()
{
    return scratchPath("Snapquilt");
}

QByteArray logSoFar()
{
    // Empty as long as there is no log, so that this can be polled from the start.
    const QFileInfoList logs = logFolder().entryInfoList(QDir::Files);
    return logs.isEmpty() ? QByteArray() : contentOf(logs.first().filePath());
}

} // namespace

Program::Program(const QStringList& arguments)
    : m_process(SNAPQUILT_PROGRAM, arguments, m_desktop.display())
{}

Program::~Program()
{
    // While an exception from a wait unwinds the test, it may not be recorded as a failure yet,
    // hence the first question.
    if (std::uncaught_exceptions() > 0 || testing::Test::HasFailure())
        std::cout << logSoFar().constData();
    // Otherwise the next Program could find this log and take its messages for its own.
    logFolder().removeRecursively();
}

void Program::awaitWindow(const QString& title)
{
    m_process.await("the window " + title,
                    [&] { return m_desktop.focusedTitle().startsWith(title); });
}

QRect Program::areaOf(QRgb colour) const
{
    constexpr int Blur = 8;
    const QImage screen = m_desktop.screenshot();
    // Each block of 8 by 8 pixels is averaged into one, which mixes thin strokes with their
    // surroundings until they no longer match. A match at (10, 5) is answered as (80, 40).
    const QRect patches =
        boundsOf(screen.scaledToWidth(screen.width() / Blur, Qt::SmoothTransformation),
                 [colour](QRgb pixel) { return isNear(pixel, colour); });
    return {patches.topLeft() * Blur, patches.size() * Blur};
}

void Program::floodEraseTheGround()
{
    awaitMainWindow();
    m_process.await("the photo's edges",
                    [] { return logSoFar().contains("Finding Edges in Image... - hasFinished"); });
    QRect photo;
    // A colour that is not found gives a null rectangle, which is contained in nothing, so this
    // waits for both colours.
    m_process.await("the photo on the screen", [&] {
        photo = areaOf(GroundColour);
        return photo.contains(areaOf(SubjectColour), true);
    });

    // The stroke has to begin on the ground and not on its border: 50 pixels inside for a photo
    // 500 high.
    const int inset = photo.height() / 10;
    const QRect path = photo.adjusted(inset, inset, -inset, -inset);
    m_desktop.press("f");
    m_desktop.drag({path.topLeft(), path.topRight()});
    m_process.await("the ground to go", [this] { return areaOf(GroundColour).isEmpty(); });
}

QRect boundsOf(const QImage& picture, const std::function<bool(QRgb)>& test)
{
    // Starts out null, and uniting with a null rectangle gives the other one, so the first match
    // sets the bounds. Without a match they stay empty.
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (test(picture.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

bool isNear(QRgb colour, QRgb other)
{
    const auto near = [](int one, int another) { return std::abs(one - another) <= 2; };
    return near(qRed(colour), qRed(other)) && near(qGreen(colour), qGreen(other))
        && near(qBlue(colour), qBlue(other));
}
