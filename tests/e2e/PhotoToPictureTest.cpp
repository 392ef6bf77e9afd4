/*
 * Takes a photo all the way through the editor by keys and mouse: its ground is erased, the disc
 * goes onto a canvas, a caption is added and the picture is exported. The exported file is
 * measured after the program has ended. Bounds of colours are compared within tolerances, not
 * single renderings.
 */
#include "Program.h"

#include "fixtures/Files.h"
#include "fixtures/Pictures.h"

namespace {

constexpr QRgb White = qRgb(255, 255, 255);

bool isInk(QRgb pixel)
{
    return QColor(pixel).value() < 100;
}

/// Through the Compose menu, and then a click on the bare canvas to end the typing.
void addText(Program& program, const QString& text)
{
    const VirtualDesktop& desktop = program.desktop();
    QRect canvas;
    program.process().await("the cut-out on the white canvas", [&] {
        // The chequerboard has white too, but the disc fills half of its height.
        const QRect disc = program.areaOf(SubjectColour);
        // areaOf() answers in steps of 8 pixels, so two such steps are taken off each side to stay
        // within the canvas.
        canvas = program.areaOf(White).adjusted(16, 16, -16, -16);
        return canvas.contains(disc, true) && canvas.height() > 3 * disc.height();
    });

    desktop.press("alt+c Down Return");
    // The same margin goes off all four sides: a canvas of 400 by 300 would leave the 200 by 100
    // in its middle.
    const QRect middle = canvas.marginsRemoved(QMargins() + canvas.height() / 3);
    program.process().await("the new text", [&] {
        return !boundsOf(desktop.screenshot().copy(middle), isInk).isEmpty();
    });
    desktop.type(text);
    // Halfway between the two top left corners, and so outside the area in which the text was
    // awaited.
    desktop.drag({(canvas.topLeft() + middle.topLeft()) / 2});
}

void exportAs(Program& program, const QString& path)
{
    program.desktop().press("ctrl+s");
    program.awaitWindow("Export Final Image As");
    // Replaces the suggested name. Only the file name is typed, so the dialog has to stand in the
    // folder of `path` already, or the wait below fails.
    program.desktop().press("ctrl+a");
    program.desktop().type(QFileInfo(path).fileName());
    program.desktop().press("Return");
    program.process().await("the exported file", [&path] { return QFile::exists(path); });
    program.awaitMainWindow();
}

TEST(PhotoToPicture, IsCutOutCaptionedAndExportedAndNothingIsLeftBehind)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(discOnPlainGround({240, 180}).save(folder.filePath("photo.png")));
    Program program({folder.filePath("photo.png")});

    program.floodEraseTheGround();
    program.desktop().press("ctrl+Return");
    addText(program, "HHHH");
    exportAs(program, folder.filePath("out.png"));

    program.desktop().press("ctrl+q");
    EXPECT_EQ(program.process().awaitExit(), 0);
    // Only files count, since the test's own folder is a directory in the same place.
    EXPECT_TRUE(QDir::temp().isEmpty(QDir::Files));

    const QImage picture(folder.filePath("out.png"));
    ASSERT_EQ(picture.size(), QSize(400, 300));
    EXPECT_TRUE(boundsOf(picture, std::bind_front(isNear, GroundColour)).isEmpty());

    const QRect disc = boundsOf(picture, std::bind_front(isNear, SubjectColour));
    EXPECT_NEAR(disc.width(), disc.height(), 2);
    EXPECT_NEAR(disc.width(), 90, 20) << "a quarter of the view, which is larger than the canvas";
    EXPECT_LE((disc.center() - picture.rect().center()).manhattanLength(), 4);
    // A corner of the bounds lies outside the disc itself, so white there means that the erased
    // ground lets the canvas through.
    EXPECT_EQ(picture.pixel(disc.topLeft()), White);

    // One line of four capitals at 16 pixels, in place of the two lines that a new text has.
    const QRect ink = boundsOf(picture, isInk);
    EXPECT_NEAR(ink.height(), 12, 3);
    EXPECT_NEAR(ink.width(), 45, 10);
}

} // namespace
