#pragma once

#include "support/ZoColor.h"

#include <QVariant>

/// How the border between kept and deleted areas is blended, in the picture or in one patch.
struct BlendingOptions {
    /// The width of the blend band laid where keep meets delete, as a factor on the edge's own.
    float autoBlueWidthF = 0.75f;

    /// The share of plain feathering, from 0 to 1. The rest follows colour and texture.
    float blendRatioF = 0.2f;
    bool isPatchBlendRatioTrackingImage = false;
    int feather = 5;

    bool isChoices = false;
    float choices1F = 0.5f;
    float choices2F = 0.5f;

    /// Wins over `isChoices`.
    bool isMembrane = false;
    float membrane1F = 0.5f;
    bool isUniformBg = false;

    bool fgChecked = false;
    ZoColor fgOverride =
        overrideColour(Qt::white, QT_TRANSLATE_NOOP("ZoColor", "Foreground Override"));
    bool bgChecked = false;
    ZoColor bgOverride =
        overrideColour(Qt::black, QT_TRANSLATE_NOOP("ZoColor", "Background Override"));

    QVariant toVariant() const;
    static BlendingOptions fromVariant(const QVariant& variant);

private:
    static ZoColor overrideColour(const QColor& defaultColour, const char* name);
};
