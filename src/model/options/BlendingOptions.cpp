/*
 * Converts the blending settings to a variant map for storage and back. Both directions spell out
 * the same keys, so a key changed in one has to be changed in the other, or its setting is lost on
 * reading.
 */
#include "model/options/BlendingOptions.h"

ZoColor BlendingOptions::overrideColour(const QColor& defaultColour, const char* name)
{
    // The untranslated name is passed on beside its translation. It has to be marked for
    // translation in the ZoColor context, where tr() looks it up.
    return {defaultColour, name, ZoColor::tr(name), ZoColor::Persistence::Transient};
}

QVariant BlendingOptions::toVariant() const
{
    return QVariantMap{{"autoBlueWidthF_", double(autoBlueWidthF)},
                       {"blendRatioF_", double(blendRatioF)},
                       {"isPatchBlendRatioTrackingImage_", isPatchBlendRatioTrackingImage},
                       {"feather_", feather},
                       {"isChoices_", isChoices},
                       {"choices1F_", double(choices1F)},
                       {"choices2F_", double(choices2F)},
                       {"isMembrane_", isMembrane},
                       {"membrane1F_", double(membrane1F)},
                       {"isUniformBg_", isUniformBg},
                       {"fgChecked_", fgChecked},
                       {"fgOverride_", fgOverride.toVariant()},
                       {"bgChecked_", bgChecked},
                       {"bgOverride_", bgOverride.toVariant()}};
}

BlendingOptions BlendingOptions::fromVariant(const QVariant& variant)
{
    // Anything but a map gives an empty one here, and every setting then takes its value for a
    // missing key.
    const QVariantMap map = variant.toMap();
    const auto flag = [&map](const char* key) { return map.value(key).toBool(); };
    const auto real = [&map](const char* key, double whenMissing = 0) {
        return float(map.value(key, whenMissing).toDouble());
    };
    // Missing keys do not fall back on the initialisers of the struct: autoBlueWidthF becomes 0
    // and not 0.75, and feather 0 and not 5. Only the choices and membrane values start from 0.5.
    return {.autoBlueWidthF = real("autoBlueWidthF_"),
            .blendRatioF = real("blendRatioF_"),
            .isPatchBlendRatioTrackingImage = flag("isPatchBlendRatioTrackingImage_"),
            .feather = map.value("feather_").toInt(),
            .isChoices = flag("isChoices_"),
            .choices1F = real("choices1F_", 0.5),
            .choices2F = real("choices2F_", 0.5),
            .isMembrane = flag("isMembrane_"),
            .membrane1F = real("membrane1F_", 0.5),
            .isUniformBg = flag("isUniformBg_"),
            .fgChecked = flag("fgChecked_"),
            .fgOverride = ZoColor(map.value("fgOverride_")),
            .bgChecked = flag("bgChecked_"),
            .bgOverride = ZoColor(map.value("bgOverride_"))};
}
