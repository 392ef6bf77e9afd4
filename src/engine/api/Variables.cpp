/*
 * Holds a session's adjustable parameters and derives from them the values that an analysis runs
 * with. The smoothing radius, cell side and bit counts are recomputed at each request from their
 * own setting and from the edge width, texture filter or edge contrast of the owning table.
 * commit() and revert() move the baseline that changes are measured against, publish() renders the
 * table into the caller's records, and the two apply methods copy values into a session.
 */
#include "engine/api/Variables.h"

namespace kestrix {
namespace {

constexpr float DefaultImageTolPosition = 0.51F;
constexpr int MaxEdgeWidth = 32;
constexpr int MaxChoice = 2;

/// `factor` edge widths times two to the power of `octaves`, rounded up.
int edgeWidths(const Variables& table, float factor, double octaves)
{
    const float width = static_cast<float>(table.inFocusEdgeWidth.value()) * factor;
    return saturated<int>(std::ceil(width * std::exp2(octaves)));
}

float clampedPosition(const VariableBase& variable)
{
    return std::clamp(variable.normalised(), 0.0F, 1.0F);
}

} // namespace

VarSmoothing::VarSmoothing(const Variables& owner)
    : VarLogScale(0.9F, 8, 1)
    , m_owner(owner)
{}

int VarSmoothing::value() const
{
    if (current < 1)
        return 0;
    // With edge width 2, factor 1 and filter 1, 2 * 2^0.5 = 2.83 rounds up to 3, so the radius is
    // 2 and text() shows 3. The floor of 1 reserves 0 for "Off".
    return std::max(edgeWidths(m_owner, current, m_owner.textureFilter.value() - 0.5) - 1, 1);
}

std::string VarSmoothing::text() const
{
    return value() == 0 ? "Off" : std::to_string(value() + 1);
}

VarRfSpacing::VarRfSpacing(const Variables& owner)
    : VarLogScale(1, 5.656854F, 1)
    , m_owner(owner)
{}

float VarRfSpacing::value() const
{
    // A filter step adds half an octave here, against a whole one in VarSmoothing.
    return static_cast<float>(
        std::max(edgeWidths(m_owner, current, m_owner.textureFilter.value() / 2.0), 2));
}

VarColourBits::VarColourBits(const Variables& owner, int max, int initial)
    : VarScaled(0, max, initial)
    , m_owner(owner)
{}

int VarColourBits::value() const
{
    // The cap of 8 also binds maxBits, whose own scale reaches 11: with contrast 1, a setting of
    // 11 still gives 8.
    return std::clamp(current - m_owner.edgeContrast.value() + 1, 0, 8);
}

Variables::Variables(int pictureSize)
    : m_rows{
          {"imageTol", &imageTol},
          {"inFocusEdgeWidth", &inFocusEdgeWidth},
          {"edgeContrast", &edgeContrast},
          {"textureFilter", &textureFilter},
          {"interpolation", &interpolation},
          {"#resolution", &resolution},
          {"#texture", &texture},
          {"#colourBits", &colourBits},
          {"#maxBits", &maxBits},
          {"featureTol", &featureTol},
          {"focus", &focus},
          {"overlap", &overlap},
          {"t%", &featurePercentile},
          {"b-smooth", &bSmooth},
          {"b-careful", &bCareful},
          {"b-greedy", &bGreedy},
          {"v-mdPt", &polylineMode},
          {"v-smplf", &polylineTolerance},
          {"v-smth", &cornerRadius},
          {"BlendMode", &blendMode},
          {"fg sampling", &fgSampling},
          {"bg sampling", &bgSampling},
      }
    , m_published(m_rows.size())
{
    imageTol.setNormalised(DefaultImageTolPosition);
    // 2^-8.5 is about 1/362, so a picture size of 4000 gives a width of about 11, and sizes below
    // about 724 get 2.
    inFocusEdgeWidth.current =
        static_cast<float>(std::clamp<double>(pictureSize * std::exp2(-8.5), 2, MaxEdgeWidth));
    // Makes these defaults the baseline, so that they do not count as changes.
    commit();
}

bool Variables::accepts(const KxAnalysisOptions& options)
{
    // A finite tolerance outside 0 to 1 passes; options() clamps the position when it is read
    // back.
    return std::isfinite(options.tolerance) && options.edgeWidth >= 1
        && options.edgeWidth <= MaxEdgeWidth && options.edgeContrast <= MaxChoice
        && options.textureFilter <= MaxChoice;
}

KxAnalysisOptions Variables::options() const
{
    return {1 - clampedPosition(imageTol), inFocusEdgeWidth.value(),
            static_cast<std::uint8_t>(edgeContrast.value()),
            static_cast<std::uint8_t>(textureFilter.value())};
}

void Variables::setOptions(const KxAnalysisOptions& options)
{
    // Tolerance mirrors the position: 0.49 sets 0.51. Nothing is checked or committed here, so
    // accepts() has to come first.
    imageTol.setNormalised(1 - options.tolerance);
    inFocusEdgeWidth.current = static_cast<float>(options.edgeWidth);
    edgeContrast.current = options.edgeContrast;
    textureFilter.current = options.textureFilter;
}

bool Variables::changeFeatures() const
{
    return maxBits.isModified() || featurePercentile.isModified() || texture.isModified();
}

bool Variables::changeSegmentation() const
{
    // The outline settings and blendMode, among others, are in neither this list nor that of
    // changeFeatures(), so changing only them leaves both false.
    return imageTol.isModified() || inFocusEdgeWidth.isModified() || featureTol.isModified()
        || focus.isModified() || colourBits.isModified() || interpolation.isModified()
        || resolution.isModified() || overlap.isModified();
}

void Variables::commit()
{
    for (const Row& row : m_rows) {
        row.variable->save();
        row.variable->commit();
    }
}

void Variables::revert()
{
    // Derived variables read others, so all are committed before any is restored.
    for (const Row& row : m_rows)
        row.variable->commit();
    // By now the values being undone are the baseline, so a restored value that differs gets its
    // star in publish().
    for (const Row& row : m_rows)
        row.variable->restore();
    publish();
}

void Variables::publish()
{
    auto record = m_published.begin();
    for (auto& [name, variable, text] : m_rows) {
        // The record points into this string, so a text pointer taken earlier must not be used
        // after the next publish().
        text = variable->text() + (variable->isModified() ? "*" : "");
        *record++ = {clampedPosition(*variable), name, text.c_str()};
    }
}

void Variables::applyTo(classification::EvClassification& session) const
{
    constexpr int FullUpdate = 4;
    // Replaces params as a whole, so a member not named here falls back to its default. Edge
    // contrast and texture filter arrive only through the derived values.
    session.params = {.colourBits = colourBits.value(),
                      .featureTol = featureTol.value(),
                      .imageTol = imageTol.value(),
                      .focus = focus.value(),
                      .interpolation = interpolation.value(),
                      .resolution = saturated<int>(resolution.value()),
                      .overlap = overlap.value(),
                      .updateLevel = FullUpdate,
                      .inFocusEdgeWidth = inFocusEdgeWidth.value(),
                      .blendMode = blendMode.value(),
                      .fgSampling = fgSampling.value(),
                      .bgSampling = bgSampling.value()};
    session.textureRadius = texture.value();
    session.featurePercentile = featurePercentile.value();
    session.featureBits = maxBits.value();
    session.bSmooth = bSmooth.value();
    session.bCareful = bCareful.value();
    session.bGreedy = bGreedy.value();
}

void Variables::applyOutlineSettingsTo(classification::EvClassification& session) const
{
    session.polylineMode = polylineMode.value();
    session.polylineTolerance = polylineTolerance.value();
    session.cornerRadius = cornerRadius.value();
}

} // namespace kestrix
