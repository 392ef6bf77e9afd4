/*
 * Drives the property panel as a user would, finding its controls by the start of their tool tips
 * and checking what reaches the selected item. Selecting an item makes the panel show that item's
 * controls and values, and moving a control writes back to the item. The tests cover both
 * directions, including that showing a value does not write it. Shortcuts, and the font box that
 * shortens its names, are checked at the end.
 */
#include "compose/Studio.h"
#include "compose/items/CutoutItem.h"
#include "compose/items/SpeechBubbleItem.h"
#include "compose/panels/ColourButton.h"
#include "compose/panels/PropertyPanelWindow.h"
#include "compose/panels/TruncatedFontComboBox.h"
#include "fixtures/DialogAnswers.h"

#include <QColorDialog>
#include <QSlider>
#include <QToolButton>

namespace {

// Studio::control() matches the start of a tool tip, so these texts have to run on to the word
// where the item's and the bubble's differ.
constexpr auto Transparency = "Controls how much you see through the item";
constexpr auto BubbleTransparency = "Controls how much you see through the bubble";
constexpr auto TintStrength = "Alter the strength";

// The answer is queued first because the click opens the colour dialog, which has to find it
// waiting.
void pickColour(ColourButton* button, const QColor& colour)
{
    DialogAnswers dialogs;
    dialogs.answer<QColorDialog>([colour](QColorDialog& dialog) {
        dialog.setCurrentColor(colour);
        dialog.accept();
    });
    button->click();
}

TEST(PropertyPanel, OffersTheControlsOfTheFirstSelectedItem)
{
    Studio studio;
    // Gives one yes or no for each tool tip, in the order listed. Controls on hidden pages count
    // as no, since the search skips invisible widgets.
    const auto offered = [&] {
        QStringList names;
        for (const char* toolTip : {"Clone Item", "Edit Cutout", "Font", BubbleTransparency})
            names += studio.control<QWidget>(toolTip) ? "yes" : "no";
        return names.join(' ');
    };
    EXPECT_EQ(offered(), "no no no no");
    CutoutItem* cutout = studio.addSquare({0, 0});
    EXPECT_EQ(offered(), "yes yes no no");
    studio.addText();
    EXPECT_EQ(offered(), "yes no yes no");
    const SpeechBubbleItem* bubble = studio.addBubble();
    EXPECT_EQ(offered(), "yes no yes yes");

    // The square covers 0 to 100, so this hits the cutout. Control adds it to the selected bubble,
    // and the panel turns to the cutout.
    studio.click({50, 50}, Qt::ControlModifier);
    EXPECT_EQ(offered(), "yes yes no no");
    studio.control<QSlider>(Transparency)->setValue(0);
    // The lowest position still leaves a tenth of the opacity, so an item cannot be made to
    // vanish.
    EXPECT_DOUBLE_EQ(cutout->opacity(), 0.1);
    EXPECT_EQ(bubble->opacity(), 1);

    // An empty spot near the top right corner, which clears the selection.
    studio.click({390, 10});
    EXPECT_EQ(offered(), "no no no no");
}

TEST(PropertyPanel, EverySliderPositionReadsBackTheSame)
{
    Studio studio;
    CutoutItem* other = studio.addSquare({200, 0});
    CutoutItem* item = studio.addSquare({0, 0});

    for (const char* toolTip : {Transparency, TintStrength}) {
        auto* slider = studio.control<QSlider>(toolTip);
        for (int position = slider->minimum(); position <= slider->maximum(); ++position) {
            slider->setValue(position);
            // Selecting the other item and coming back makes the panel set the slider from the
            // item again. A position would drift here if the two conversions rounded differently.
            other->setSelectedExclusive(true);
            item->setSelectedExclusive(true);
            EXPECT_EQ(slider->value(), position) << toolTip;
        }
    }
    // The second slider ended at its maximum, which has to mean full strength.
    EXPECT_EQ(item->tintStrength(), 1);
}

TEST(PropertyPanel, ShowingAnItemDoesNotChangeIt)
{
    Studio studio;
    CutoutItem* item = studio.addSquare({0, 0});
    // This value falls between two slider positions. The slider shows 99, and if setting it wrote
    // back to the item, the opacity would change to that position's value.
    item->setOpacity(0.999);
    item->setSelectedExclusive(true);

    EXPECT_EQ(studio.control<QSlider>(Transparency)->value(), 99);
    EXPECT_EQ(item->opacity(), 0.999);
}

TEST(PropertyPanel, ColoursAndFontsReachTheItem)
{
    Studio studio;
    const CutoutItem* cutout = studio.addSquare({0, 0});
    auto* tint = studio.control<ColourButton>("Choose a color to tint");
    pickColour(tint, Qt::blue);
    {
        // With no answer queued the dialog is cancelled, and the tint has to stay blue.
        const DialogAnswers cancels;
        tint->click();
    }
    EXPECT_EQ(cutout->tintColour(), Qt::blue);

    const SpeechBubbleItem* bubble = studio.addBubble();
    const int size = bubble->font().pixelSize();
    // Set before the colour is picked: yellow itself is opaque, so the 128 expected below shows
    // that picking a colour keeps the transparency.
    studio.control<QSlider>(BubbleTransparency)->setValue(128);
    pickColour(studio.control<ColourButton>("Click here to choose a bubble"), Qt::yellow);
    pickColour(studio.control<ColourButton>("Click here to choose a text"), Qt::red);
    auto* fonts = studio.control<QFontComboBox>("Font");
    for (int index = 0; index < fonts->count(); ++index) {
        fonts->setCurrentIndex(index);
        // Compared as std::string so that a failure prints readable names.
        EXPECT_EQ(bubble->font().family().toStdString(), fonts->itemText(index).toStdString());
    }

    EXPECT_EQ(bubble->bubbleColour(), QColor(255, 255, 0, 128));
    EXPECT_EQ(bubble->defaultTextColor(), Qt::red);
    EXPECT_EQ(bubble->font().pixelSize(), size);
}

TEST(PropertyPanel, ItsShortcutsWorkInTheMainWindowWhileItFloatsButNotOnAnotherTab)
{
    Studio studio;
    // A floating panel is a window of its own, so its shortcuts reach the main window only if they
    // are meant to work beyond the panel.
    studio.panel->setFloating(true);
    studio.addSquare({0, 0});
    studio.activate();

    // The shortcut adds a second item; the Delete on the other tab must then leave both.
    studio.press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(GliskItem::allGraphicsItems().size(), 2);

    studio.panel->viewTabChangedSlot(ViewTab::Cutout);
    studio.press(Qt::Key_Delete);
    EXPECT_EQ(GliskItem::allGraphicsItems().size(), 2);
}

TEST(FontBox, ShortensNamesToItsWidthAndRestoresThem)
{
    TruncatedFontComboBox box;
    // The full name comes from the list entry, since the line edit may hold a shortened one.
    const QString name = box.itemText(box.currentIndex());
    box.show();

    box.setFixedWidth(55);
    EXPECT_LT(box.lineEdit()->text().size(), name.size());
    EXPECT_TRUE(name.startsWith(box.lineEdit()->text()));

    box.setFixedWidth(700);
    EXPECT_EQ(box.lineEdit()->text(), name);
}

} // namespace
