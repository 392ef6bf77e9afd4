/*
 * Checks how colours pass between ZoColor, the settings and the colour dialog, and that
 * AppPreferences keeps its options and display colours over a restart. A ZoColor has a current and
 * a committed value: changes act on the first, and reverting returns to the second. Settings are
 * written before the object is made, since it reads them then. Tests that expect defaults or an
 * empty store need settings without earlier entries.
 */
#include "support/ZoColor.h"

#include "fixtures/DialogAnswers.h"
#include "support/AppPreferences.h"

#include <QColorDialog>
#include <QSettings>
#include <QSignalSpy>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

constexpr auto Persisted = ZoColor::Persistence::Persisted;
constexpr auto Transient = ZoColor::Persistence::Transient;

TEST(ZoColor, StartsFromTheSettingsUnlessTheyHoldNoColour)
{
    // A missing value and text that names no colour both fall back to the default red.
    const std::pair<QVariant, QColor> cases[] = {
        {QColor(Qt::cyan), Qt::cyan}, {QVariant(), Qt::red}, {"no colour", Qt::red}};
    for (const auto& [stored, expected] : cases) {
        QSettings().setValue("Colors/Ink", stored);
        EXPECT_EQ(ZoColor(Qt::red, "Ink", "Ink", Persisted).current(), expected);
    }
}

TEST(ZoColor, RevertingGoesBackToWhatWasCommitted)
{
    QSettings().setValue("Colors/Ink", QColor(Qt::cyan));
    ZoColor colour(Qt::red, "Ink", "Ink", Persisted);
    const QSignalSpy changes(&colour, &ZoColor::colorChanged);

    colour.restoreDefaultSlot();
    colour.revertChangeSlot();
    // Each step is announced: red from the default, then cyan from the stored colour, which counts
    // as committed.
    EXPECT_EQ(changes, (QList<QVariantList>{{QColor(Qt::red)}, {QColor(Qt::cyan)}}));

    // Committing moves the point of return, so the same revert now leaves red in place.
    colour.restoreDefaultSlot();
    colour.commitChangeSlot();
    colour.revertChangeSlot();
    EXPECT_EQ(colour.current(), Qt::red);
}

TEST(ZoColor, AColourFromAProjectNeverWritesTheSettings)
{
    QVariantMap map = ZoColor(Qt::green, "Delete Mask", "Ink", Transient).toVariant().toMap();
    // The map asks for persistence, yet a colour built from it leaves the settings empty.
    map["persist_"] = 1;

    EXPECT_EQ(ZoColor(QVariant(map)).current(), Qt::green);
    EXPECT_TRUE(QSettings().allKeys().isEmpty());
}

TEST(ZoColor, TheButtonsDialogChangesTheColourAndKeepsCustomColours)
{
    QSettings settings;
    // This count is far above the slots the dialog has; it is replaced by customCount() once a
    // dialog is accepted.
    settings.setValue("Colors/NumCustomColors", 1000);
    settings.setValue("Colors/CustomColor2", qRgb(1, 2, 3));
    ZoColor colour(Qt::red, "Ink", "Ink", Transient);
    EXPECT_EQ(colour.colourButton()->toolTip(), "Change Ink color");

    DialogAnswers person;
    // No answer is waiting, so the dialog is cancelled, but the stored custom colour has been
    // loaded by then.
    colour.colourButton()->click();
    EXPECT_EQ(colour.current(), Qt::red) << "cancelled";
    EXPECT_EQ(QColorDialog::customColor(2), QColor(1, 2, 3));

    // The answer is registered before the click, since the colour is checked as soon as click()
    // returns.
    person.answer<QColorDialog>([](QColorDialog& dialog) {
        QColorDialog::setCustomColor(5, QColor(7, 8, 9));
        dialog.setCurrentColor(Qt::blue);
        dialog.accept();
    });
    colour.colourButton()->click();
    EXPECT_EQ(colour.current(), Qt::blue);
    EXPECT_EQ(colour.colourButton()->icon().pixmap(32).toImage().pixelColor(9, 9), Qt::blue);
    EXPECT_EQ(settings.value("Colors/NumCustomColors"), QColorDialog::customCount());
    EXPECT_EQ(settings.value("Colors/CustomColor5"), qRgb(7, 8, 9));
}

TEST(AppPreferences, SurviveARestart)
{
    AppPreferences* preferences = AppPreferences::instance();
    EXPECT_FALSE(preferences->persistOptions());
    EXPECT_TRUE(preferences->useTabletPressure());
    EXPECT_EQ(preferences->colour(DisplayColour::DeleteMask)->current(), Qt::red);
    preferences->setPersistOptions(true);
    preferences->setUseTabletPressure(false);
    preferences->colour(DisplayColour::DeleteMask)->setCurrent(Qt::magenta);
    AppPreferences::destroyInstance();

    EXPECT_EQ(QSettings().value("Colors/Delete Mask"), QColor(Qt::magenta));
    preferences = AppPreferences::instance();
    EXPECT_TRUE(preferences->persistOptions());
    EXPECT_FALSE(preferences->useTabletPressure());
    EXPECT_EQ(preferences->colour(DisplayColour::DeleteMask)->current(), Qt::magenta);
}

TEST(AppPreferences, HoldTheDisplayColoursInTheirOrderUnderTheirOwnSettings)
{
    const std::tuple<DisplayColour, QString, QColor> colours[] = {
        {DisplayColour::KeepMask, "Keep Mask", Qt::green},
        {DisplayColour::DeleteMask, "Delete Mask", Qt::red},
        {DisplayColour::BlendMask, "Blend Mask", Qt::blue},
        {DisplayColour::PatchProtection, "Patch Protection", Qt::white},
        {DisplayColour::PatchOrForcedEdge, "Patch or Forced Edge", Qt::darkYellow},
        {DisplayColour::ActivePatchOrForcedEdge, "Active Patch or Forced Edge", Qt::yellow},
        {DisplayColour::WorkspaceHighlight, "Color Workspace Highlight", Qt::yellow}};
    // The index becomes the red part, so entries with the same default, such as the two yellow
    // ones, can still be told apart.
    const auto storedColour = [](int index) { return QColor(index, 100, 200); };

    AppPreferences::destroyInstance();
    QSettings settings;
    QVariantMap before;
    for (const QString& key : settings.allKeys())
        before[key] = settings.value(key);
    for (int i = 0; const auto& [which, name, defaultColour] : colours)
        settings.setValue("Colors/" + name, storedColour(i++));

    const QList<ZoColor*>& table = AppPreferences::instance()->colours();
    ASSERT_EQ(table.size(), std::size(colours));
    for (int i = 0; const auto& [which, name, defaultColour] : colours) {
        const ZoColor* colour = table[i];
        EXPECT_EQ(AppPreferences::instance()->colour(which), colour) << i;
        EXPECT_EQ(colour->description(), name) << i;
        EXPECT_EQ(colour->toVariant().toMap().value("keyname_"), name) << i;
        EXPECT_EQ(colour->defaultColour(), defaultColour) << i;
        // The index moves on in the last check, so the ones above still see the number of their
        // own row.
        EXPECT_EQ(colour->current(), storedColour(i++));
    }

    // The instance goes before the store is cleared, so that one holding the test colours does not
    // live on beside the restored settings.
    AppPreferences::destroyInstance();
    settings.clear();
    for (const auto& [key, value] : before.asKeyValueRange())
        settings.setValue(key, value);
}

} // namespace
