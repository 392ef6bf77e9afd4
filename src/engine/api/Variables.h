#pragma once

#include "engine/api/Variable.h"
#include "engine/classification/EvClassification.h"

#include <kestrix/kestrix.h>

#include <span>

namespace kestrix {

class Variables;

/// The radius of the feature filter, which grows with the edge width and the texture filter.
class VarSmoothing : public VarLogScale<int> {
public:
    explicit VarSmoothing(const Variables& owner);

    int value() const override;
    std::string text() const override;

private:
    const Variables& m_owner;
};

/// The side of a histogram cell, which grows with the edge width and the texture filter.
class VarRfSpacing : public VarLogScale<float> {
public:
    explicit VarRfSpacing(const Variables& owner);

    float value() const override;

private:
    const Variables& m_owner;
};

/// A number of bits, one more for a low edge contrast and one fewer for a high one.
class VarColourBits : public VarScaled<int> {
public:
    VarColourBits(const Variables& owner, int max, int initial);

    int value() const override;

private:
    const Variables& m_owner;
};

using VarMaxColourBits = VarColourBits;

/// A session's named parameters and the copy of them that its caller reads.
class Variables {
public:
    /// The default edge width follows the longer side of the picture.
    explicit Variables(int pictureSize);
    Variables(const Variables&) = delete;
    Variables& operator=(const Variables&) = delete;

    /// Whether the sizes that follow from these settings stay in bounds.
    static bool accepts(const KxAnalysisOptions& options);

    KxAnalysisOptions options() const;
    void setOptions(const KxAnalysisOptions& options);

    /// What has changed since the last commit.
    bool changeFeatures() const;
    bool changeSegmentation() const;

    /// Makes the present values the unmodified ones, and those that revert() returns to.
    void commit();

    /// Returns to the committed values, and publishes them with the undone changes marked.
    void revert();

    /// Renews the published records, which stay at the same address.
    void publish();
    std::span<const KxVariable> published() const { return m_published; }

    /// The settings of the analysis itself.
    void applyTo(classification::EvClassification& session) const;

    /// How the found edges are shaped, which every analysis traces again.
    void applyOutlineSettingsTo(classification::EvClassification& session) const;

    VarLogScale<float> imageTol{1, 4};
    VarLogScale<int> inFocusEdgeWidth{1, 32};
    MeaningMap<int> edgeContrast{{"low", "medium", "high"}, 1};
    MeaningMap<int> textureFilter{{"fine", "medium", "coarse"}, 1};
    MeaningMap<int> interpolation{{"range", "range fast", "median", "median fast"}, 0};
    VarRfSpacing resolution{*this};
    VarSmoothing texture{*this};
    VarColourBits colourBits{*this, 8, 4};
    VarMaxColourBits maxBits{*this, 11, 7};
    VarLogScale<float> featureTol{1, 2, 1.05F};
    VarScaled<float> focus{0, 4, 0};
    VarScaled<int> overlap{0, 3, 1};
    VarScaled<float> featurePercentile{0, 0.5F, 1.0F / 6};
    VarScaled<int> bSmooth{0, 100, 5};
    VarScaled<int> bCareful{0, 50, 16};
    VarScaled<int> bGreedy{0, 50, 8};
    VarScaled<int> polylineMode{0, 10, 5};
    VarScaled<float> polylineTolerance{0, 2, 0.6F};
    VarScaled<float> cornerRadius{0, 2, 0.4F};
    MeaningMap<int> blendMode{{"octaves", "membrane", "bp"}, 2};
    MeaningMap<int> fgSampling{{"global", "both"}, 1};
    MeaningMap<int> bgSampling{{"global", "both"}, 1};

private:
    struct Row {
        const char* name;
        VariableBase* variable;
        std::string text = {};
    };

    std::vector<Row> m_rows;
    std::vector<KxVariable> m_published;
};

} // namespace kestrix
