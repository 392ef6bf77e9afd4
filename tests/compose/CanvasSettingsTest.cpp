/*
 * Works the canvas settings dialog as a user would, by clicking, typing and pressing keys, and
 * then looks at the final picture to see what reached the canvas. OpenDialog opens the dialog
 * through its command and finds the controls by object name. The sizing tests need no dialog and
 * check the arithmetic and wording directly. Pictures, colours and files are answered by
 * DialogAnswers, whose answers must be in place before the click that asks for them.
 */
#include "compose/panels/CanvasSettings.h"

#include "compose/ItemController.h"
#include "compose/Studio.h"
#include "compose/commands/CompositionCommands.h"
#include "fixtures/DialogAnswers.h"
#include "fixtures/Files.h"
#include "fixtures/WindowBench.h"

#include <QColorDialog>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

namespace {

/// The dialog as the Canvas Settings action opens it.
struct OpenDialog {
    // The command returns with the dialog still open, which lets the test go on to work it. The
    // dialog is looked up among the window's children, so the window must be the one that the
    // command uses as its parent.
    explicit OpenDialog(const QWidget& window)
    {
        CanvasSettingsCommand().execute();
        dialog = window.findChild<CanvasSettings*>();
    }

    void click(const char* button) const
    {
        QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
    }
    void type(const char* box, const char* text) const
    {
        // With everything selected, the typed digits replace the old value instead of being added
        // to it.
        dialog->findChild<QSpinBox*>(box)->selectAll();
        QTest::keyClicks(dialog->findChild<QSpinBox*>(box), text);
    }
    void press(Qt::Key key) const { QTest::keyClick(dialog, key); }

    QSlider* slider() const { return dialog->findChild<QSlider*>(); }
    QString text(const char* label) const { return dialog->findChild<QLabel*>(label)->text(); }
    QSize size() const
    {
        return {dialog->findChild<QSpinBox*>("widthSpinBox")->value(),
                dialog->findChild<QSpinBox*>("heightSpinBox")->value()};
    }

    CanvasSettings* dialog;
};

// Two halves that differ make it visible which way the picture has been turned.
QPixmap redLeftOfBlue()
{
    QPixmap picture = plainPicture({40, 40}, Qt::blue);
    QPainter(&picture).fillRect(0, 0, 20, 40, Qt::red);
    return picture;
}

TEST(CanvasSizing, TheSliderStepsOnAGridThatSuitsTheProportions)
{
    // Sizes of 400 by 300 are multiples of 40 by 30: 1160 by 870 is 29 times that. 1023 and 767
    // have no common factor, so the last size only comes close: 58 * 767 / 1023 is about 43.49,
    // which gives 43.
    const struct {
        QSize shape;
        int slider;
        QSize size;
    } cases[] = {{{400, 300}, 0, {40, 30}},       {{400, 300}, 35, {1160, 870}},
                 {{400, 300}, 100, {3280, 2460}}, {{1000, 500}, 0, {100, 50}},
                 {{1000, 500}, 10, {500, 250}},   {{1023, 767}, 0, {58, 43}}};

    for (const auto& [shape, slider, size] : cases)
        EXPECT_EQ(CanvasProportions(shape).sizeFor(pixelsAtSliderValue(slider)), size) << slider;
}

TEST(CanvasSizing, DescribesASizeInWords)
{
    // The area alone does not decide: 99 by 60 has 5940 pixels and is a thumbnail, while 100 by 50
    // has only 5000 and is a small image.
    const std::pair<QSize, const char*> cases[] = {{{99, 60}, "thumbnail"},
                                                   {{100, 50}, "small image"},
                                                   {{300, 400}, "medium image"},
                                                   {{1500, 1000}, "huge image"},
                                                   {{2000, 100}, "extremely wide, short image"},
                                                   {{99, 600}, "very narrow, tall image"}};

    for (const auto& [size, words] : cases)
        EXPECT_EQ(describeCanvas(size, CanvasProportions(size).aspect()).toStdString(), words);
}

TEST(CanvasSettings, OpensOnTheCanvasAndChangesItOnlyOnOk)
{
    Studio studio;
    // Escape has to come first. The second round again expects 400 by 300, which shows that the
    // first one changed nothing.
    for (const Qt::Key closing : {Qt::Key_Escape, Qt::Key_Return}) {
        const OpenDialog settings(studio);
        EXPECT_EQ(settings.size(), QSize(400, 300));
        EXPECT_EQ(settings.slider()->value(), 12);
        EXPECT_EQ(settings.text("megapixelsLabel"), "0.12 megapixels");

        settings.type("widthSpinBox", "1000");
        settings.type("heightSpinBox", "500");
        EXPECT_EQ(settings.slider()->value(), 24);
        // The typed size sets new proportions, on a grid of 100 by 50. One step from 1000 by 500
        // is therefore 1100 by 550.
        QTest::keyClick(settings.slider(), Qt::Key_Right);
        EXPECT_EQ(settings.size(), QSize(1100, 550));

        settings.press(closing);
        EXPECT_FALSE(settings.dialog->isVisible());
    }
    EXPECT_EQ(finalPicture().size(), QSize(1100, 550));
}

TEST(CanvasSettings, APictureSetsTheSizeAndAnUnreadableFileOnlyWarns)
{
    const WindowBench bench;
    // Qt's image reader gives a file named @2x a device pixel ratio of 2. The canvas must still
    // get all 40 by 40 pixels.
    const QString picture = scratchPath("backdrop@2x.png");
    ASSERT_TRUE(redLeftOfBlue().save(picture));
    DialogAnswers dialogs;
    // The answers are used in this order, so the broken file comes second and must leave the first
    // picture in place.
    dialogs.chooseFile(picture).chooseFile(writeFile(scratchPath("broken.png"), "no picture"));

    const OpenDialog settings(bench.window());
    settings.click("setImagePushButton");
    settings.click("setImagePushButton");
    settings.press(Qt::Key_Return);

    EXPECT_EQ(finalPicture(), redLeftOfBlue().toImage());
    EXPECT_EQ(dialogs.takeMessages(),
              QStringList("Sorry - could not open file " + scratchPath("broken.png")));
}

TEST(CanvasSettings, RotatingTurnsTheCanvasAndItsStretchedPicture)
{
    Studio studio;
    ItemController::instance()->setBackdropPixmapSlot(redLeftOfBlue(), {400, 300});

    const OpenDialog settings(studio);
    settings.click("rotateRightButton");
    settings.press(Qt::Key_Return);

    const QImage picture = finalPicture();
    ASSERT_EQ(picture.size(), QSize(300, 400));
    // A turn to the right brings the left side to the top. These two corners would have the
    // opposite colours if the picture were not turned, or were turned left.
    EXPECT_EQ(picture.pixelColor(299, 0), Qt::red);
    EXPECT_EQ(picture.pixelColor(0, 399), Qt::blue);
}

TEST(CanvasSettings, ChoosingAColourDropsThePictureAndItsProportions)
{
    Studio studio;
    // A square backdrop, so that the return to 400 by 300 can be seen.
    ItemController::instance()->setBackdropPixmapSlot(redLeftOfBlue(), {350, 350});
    DialogAnswers dialogs;
    dialogs.answer<QColorDialog>([](QColorDialog& dialog) {
        dialog.setCurrentColor(Qt::green);
        dialog.accept();
    });

    const OpenDialog settings(studio);
    settings.click("setColourPushButton");
    settings.press(Qt::Key_Return);

    EXPECT_EQ(finalPicture(), plainPicture({400, 300}, Qt::green).toImage());
}

TEST(CanvasSettings, RemembersItsUnitsAndTakesUnknownOnesFromTheLocale)
{
    // A new dialog each time, so the units can only come from the settings or the locale.
    const auto printedSize = [] {
        CanvasSettings dialog;
        dialog.setCanvasSize({1160, 870});
        return dialog.findChild<QLabel*>("photoQualityLabel")->text().toStdString();
    };

    QSettings().setValue("CanvavsSettings/units", "furlongs");
    QLocale::setDefault(QLocale("en_US"));
    EXPECT_EQ(printedSize(), R"(3" x 2")");
    QLocale::setDefault(QLocale("de_DE"));
    EXPECT_EQ(printedSize(), "9cm x 7cm");

    // The locale is still German here, so inches must come from the remembered choice.
    CanvasSettings().set_units_in();
    EXPECT_EQ(printedSize(), R"(3" x 2")");
    // The default locale belongs to the whole process and would otherwise carry over into later
    // tests.
    QLocale::setDefault(QLocale::system());
}

} // namespace
