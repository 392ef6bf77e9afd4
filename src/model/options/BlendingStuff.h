#pragma once

#include "model/options/BlendingOptions.h"

class ZoRegion;

/// The blending settings of the whole picture or of one patch.
class BlendingStuff {
public:
    explicit BlendingStuff(ZoRegion* region = nullptr);
    BlendingStuff(const QVariant& saved, ZoRegion* region);

    /// Null for the whole picture's.
    ZoRegion* region() const { return m_region; }

    BlendingOptions& options() { return m_options; }
    const BlendingOptions& options() const { return m_options; }

    QVariantMap toVariant() const;

private:
    ZoRegion* m_region;
    BlendingOptions m_options;
};
