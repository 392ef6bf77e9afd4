/*
 * Runs the window as the guest of a host program that hands over one picture and a buffer for the
 * result, both in memory. The set-up opens the two images and waits until the photo shows and the
 * engine is done. The tests then erase something and save or close, counting the cutoutApplied
 * signals and reading the result straight from the host's buffer.
 */
#include "WindowTest.h"

#include "document/FileHandler.h"
#include "fixtures/WaitUntil.h"
#include "picture/VdSourceImage.h"
#include "support/RunMode.h"
#include "ui/canvas/ZoZoomWidget.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QTabBar>

namespace {

/// A base, so that the mode is set before the window is made.
struct Hosted {
    Hosted() { setRunMode(RunMode::SharedMemoryHost); }
    ~Hosted() { setRunMode(RunMode::Desktop); }

    QImage picture;
    QImage result;
};

// The order of the bases matters twice: the mode is set before the window exists, and the images,
// whose pixels the window's pictures refer to, outlive it.
class SaveAndApply : public Hosted, public WindowTest {
protected:
    void SetUp() override
    {
        picture = result = photo().convertToFormat(QImage::Format_ARGB32);
        // Both images share their pixels after the assignment above. Filling makes the result's
        // own copy, so the photo stays intact.
        result.fill(Qt::transparent);
        ASSERT_TRUE(FileHandler::instance()->openImages(hostImage(picture), hostImage(result)));
        ASSERT_TRUE(waitUntil([this] { return canvas().hasPicture(); }));
        EXPECT_EQ(screenColourAt(Centre), Disc) << "the photo shows before there is a cut-out";
        settle();
    }

    // The view points into the image's own pixels, so the image must not be replaced or resized
    // while it is in use.
    static std::shared_ptr<VdSourceImage> hostImage(QImage& pixels)
    {
        return std::make_shared<VdSourceImage>(
            boost::gil::interleaved_view(pixels.width(), pixels.height(),
                                         reinterpret_cast<PixelView8::value_type*>(pixels.bits()),
                                         pixels.bytesPerLine()),
            "host");
    }

    // Needs the window, which exists by now because bases are built before members.
    QSignalSpy applied{&window(), &VdMainWindow::cutoutApplied};
};

TEST_F(SaveAndApply, WaitsForTheLastStrokeThenClosesTheWindow)
{
    eraseAt(Centre);
    press(QKeySequence("Ctrl+S"));
    EXPECT_EQ(applied.size(), 1);
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(qAlpha(result.pixel(Centre)), 0);
    // The buffer started out transparent, so an opaque ground shows that the cut-out was really
    // written.
    EXPECT_EQ(result.pixelColor(OnGround), Ground);
}

TEST_F(SaveAndApply, ClosingAppliesOnlyWhenThePersonSaysSave)
{
    eraseAt(Centre);
    for (const auto answer : {QMessageBox::Cancel, QMessageBox::Save}) {
        dialogs.press(answer);
        EXPECT_EQ(window().close(), answer == QMessageBox::Save);
        expectMessage("You have modified your cut-out");
        EXPECT_EQ(applied.size(), answer == QMessageBox::Save ? 1 : 0);
    }
}

TEST_F(SaveAndApply, NothingElseCanBeOpenedOrComposedAndDiscardingAppliesNothing)
{
    eraseAt(Centre);
    QMimeData data;
    data.setImageData(photo({300, 200}));
    drop(data);
    press(QKeySequence("Ctrl+O"));
    press(QKeySequence("Ctrl+W"));
    settle();
    EXPECT_EQ(dialogs.dialogCount(), 0);
    EXPECT_EQ(statusAt(Centre), KxStatusDelete);
    EXPECT_EQ(window().imageView()->tabBar()->count(), 1);

    dialogs.press(QMessageBox::Discard);
    EXPECT_TRUE(window().close());
    expectMessage("You have modified your cut-out");
    EXPECT_TRUE(applied.isEmpty());
}

} // namespace
