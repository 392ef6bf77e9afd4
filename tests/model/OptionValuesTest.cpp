/*
 * Checks that option values roll back properly and survive the trip to a variant and back. A
 * single value holds a shown, an applied, a default and a saved copy, and its variant lists them
 * in that order. The edge finding options bundle several such values and translate them to the
 * engine's terms, while the blending options are plain fields stored by key. No engine or picture
 * is needed, so each test works on objects of its own.
 */
#include "model/options/BlendingOptions.h"
#include "model/options/EDOs.h"

#include <gtest/gtest.h>

namespace {

TEST(ZoValue, RollsBackToWhatWasAppliedBeforeTheLastApply)
{
    // A list of three has no saved entry. Shown and applied are both 5, so the value is
    // unmodified, but the default is 7.
    auto value = ZoValue<int>::fromVariant(QVariantList{5, 5, 7});
    EXPECT_FALSE(value.isModified());
    EXPECT_TRUE(value.isNotDefault());

    value.setToDefault();
    EXPECT_TRUE(value.isModified());
    // Storing has to come before applying: it keeps the applied 5 as the last entry, which apply()
    // would otherwise have replaced with 7.
    value.store();
    value.apply();
    EXPECT_EQ(value.toVariant(), (QVariantList{7, 7, 7, 5}));

    // The way back goes through both steps: the saved 5 becomes the applied value, then the
    // applied value becomes the shown one.
    value.restore();
    value.revert();
    EXPECT_EQ(value.toVariant(), (QVariantList{5, 5, 7, 5}));
}

TEST(EDOs, ConvertToAndFromTheEnginesTerms)
{
    EDOs options;
    options.setShown({.tolerance = 0.49f, .width = 8, .contrast = 2, .texture = 0});
    options.setDefaults({.tolerance = 0.99f, .width = 2, .contrast = 0, .texture = 2});
    // A tolerance of 0.49 is a sensitivity of 50, and 0.99 is 100. Setting the shown and default
    // values leaves the applied and saved ones alone, as in 8, 3, 2, 3 for the width.
    const QVariantMap expected{{"sensitivity_", QVariantList{50, 50, 100, 50}},
                               {"width_", QVariantList{8, 3, 2, 3}},
                               {"contrast_", QVariantList{2, 1, 0, 1}},
                               {"texture_", QVariantList{0, 1, 2, 1}},
                               {"widthInImageCoords_", -1}};
    EXPECT_EQ(options.toVariant(), expected);

    EDOs restored;
    restored.fromVariant(expected);
    EXPECT_EQ(restored.toVariant(), expected);
    // The engine is given applied values, so the shown ones must be applied first; before that the
    // width would be 3, not 8.
    restored.forEach(&ZoValueB::apply);
    const auto [tolerance, width, contrast, texture] = restored.engineParams();
    EXPECT_FLOAT_EQ(tolerance, 0.49f);
    EXPECT_EQ(std::tie(width, contrast, texture), std::tuple(8, 2, 0));
}

TEST(BlendingOptions, EveryValueSurvivesItsMapAndMissingOnesHaveFallbacks)
{
    const QVariantMap defaults = BlendingOptions().toVariant().toMap();
    ASSERT_EQ(defaults.size(), 14);
    for (const QString& key : defaults.keys()) {
        QVariantMap changed = defaults;
        QVariant& value = changed[key];
        // Each key gets a value of its own type, told from its ending. The real number 0.125 is
        // exact in a float, so it compares equal after the trip through one.
        if (key.endsWith("Override_"))
            value = ZoColor(Qt::cyan, "key", "name", ZoColor::Persistence::Transient).toVariant();
        else
            value = key.endsWith("F_") ? QVariant(0.125) : key == "feather_" ? QVariant(9) : true;
        EXPECT_EQ(BlendingOptions::fromVariant(changed).toVariant(), changed) << qPrintable(key);
    }

    const BlendingOptions empty = BlendingOptions::fromVariant({});
    EXPECT_EQ(empty.choices2F, 0.5f);
    EXPECT_EQ(empty.blendRatioF, 0.0f);
}

// A round trip alone would still succeed if two keys were swapped both in writing and in reading.
// Here each key is tied to its field by hand.
TEST(BlendingOptions, ReadEachValueFromTheKeyThatProjectsHoldItUnder)
{
    const std::pair<const char*, float BlendingOptions::*> reals[] = {
        {"autoBlueWidthF_", &BlendingOptions::autoBlueWidthF},
        {"blendRatioF_", &BlendingOptions::blendRatioF},
        {"choices1F_", &BlendingOptions::choices1F},
        {"choices2F_", &BlendingOptions::choices2F},
        {"membrane1F_", &BlendingOptions::membrane1F}};
    const std::pair<const char*, bool BlendingOptions::*> flags[] = {
        {"isPatchBlendRatioTrackingImage_", &BlendingOptions::isPatchBlendRatioTrackingImage},
        {"isChoices_", &BlendingOptions::isChoices},
        {"isMembrane_", &BlendingOptions::isMembrane},
        {"isUniformBg_", &BlendingOptions::isUniformBg},
        {"fgChecked_", &BlendingOptions::fgChecked},
        {"bgChecked_", &BlendingOptions::bgChecked}};
    const auto colour = [](const QColor& current, const QString& name) {
        return QVariantMap{{"qColor_", current},
                           {"persist_", 0},
                           {"keyname_", name},
                           {"desc_", name},
                           {"default_", QColor(Qt::gray)}};
    };

    QVariantMap stored{{"feather_", 9},
                       {"fgOverride_", colour(Qt::cyan, "front")},
                       {"bgOverride_", colour(Qt::magenta, "back")}};
    // The values run from 0.0625 to 0.3125, all different and exact in a float, so a value read
    // from the wrong key shows up.
    for (int i = 0; const auto& [key, field] : reals)
        stored[key] = 0.0625 * ++i;
    const BlendingOptions options = BlendingOptions::fromVariant(stored);
    for (int i = 0; const auto& [key, field] : reals)
        EXPECT_EQ(options.*field, 0.0625f * ++i) << key;
    EXPECT_EQ(options.feather, 9);
    EXPECT_EQ(options.fgOverride.current(), Qt::cyan);
    EXPECT_EQ(options.fgOverride.description(), "front");
    EXPECT_EQ(options.bgOverride.current(), Qt::magenta);
    EXPECT_EQ(options.bgOverride.defaultColour(), Qt::gray);

    // Flags have just two values, so they are set one at a time; all the others must then stay
    // false.
    for (const auto& [key, field] : flags) {
        const BlendingOptions flagged = BlendingOptions::fromVariant(QVariantMap{{key, true}});
        for (const auto& [otherKey, otherField] : flags)
            EXPECT_EQ(flagged.*otherField, otherField == field) << key << " set " << otherKey;
    }
}

} // namespace
