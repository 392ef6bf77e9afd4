/*
 * Computes six channels for each pixel from its three colours by running a percentile filter
 * twice. Channels 0 to 2 take the percentile first and its complement second, channels 3 to 5 the
 * other way round. The work is split into strips for a WorkerPool: firstPass on all of them, then
 * extendFirstPass, then secondPass on all. That order is binding, since the second pass of a strip
 * also reads first-pass rows of the strips above it.
 */
#include "engine/analysis/FeatureImage.h"

#include "engine/base/WorkerPool.h"
#include "engine/morphology/PercentileFilter.h"
#include "engine/morphology/ReplicateBorder.h"

#include <algorithm>
#include <array>

namespace classification {
namespace {

using orvane::utility::discWindow;
using orvane::utility::FilterWindow;
using orvane::utility::percentileFilter;
using orvane::utility::replicateBorder;

constexpr int StripHeight = 32;
constexpr int ByteBits = 8;
constexpr std::array Colours{Colour8::Red, Colour8::Green, Colour8::Blue};

using ChannelPlanes = std::array<BytePlane, ChannelCount>;

/// Both passes of the filter. The first looks down and right of a pixel and the second as far up
/// and left, so that together they are centred whatever the size of the disc.
class FeatureFilter {
public:
    // A radius of 0 or less gives a reach of nothing and keeps all eight bits, whatever
    // settings.bits says.
    FeatureFilter(const Plane<Colour8>& source, const FeatureSettings& settings)
        : m_source(source)
        , m_percentile(settings.percentile)
        , m_droppedBits(settings.radius > 0 ? ByteBits - std::clamp(settings.bits, 0, ByteBits) : 0)
        , m_reach{0, 0, std::max(settings.radius, 0), std::max(settings.radius, 0)}
        , m_firstWindow(discWindow(negateRect(m_reach)))
        , m_secondWindow(discWindow(m_reach))
    {
        // The planes have room above and to the left of the picture for what the second pass reads
        // there; extendFirstPass fills it.
        for (BytePlane& plane : m_halfway)
            plane = BytePlane(addRects(source.rect(), negateRect(m_reach)));
    }

    // Const, yet it fills m_halfway: a const Plane does not protect its pixels. Strips that run at
    // once write different rows.
    void firstPass(const IndexRect& strip, SubProgress progress) const
    {
        const BytePlane quantised(addRects(strip, m_reach));
        for (int colour = 0; colour < std::ssize(Colours); ++colour) {
            quantise(quantised, Colours[colour]);
            percentileFilter(m_halfway[colour], quantised, m_firstWindow, m_percentile, maxValue(),
                             progress.child(shareUpTo(2 * colour)));
            percentileFilter(m_halfway[colour + Colours.size()], quantised, m_firstWindow,
                             1 - m_percentile, maxValue(),
                             progress.child(shareUpTo(2 * colour + 1)));
        }
    }

    void extendFirstPass() const
    {
        for (const BytePlane& plane : m_halfway)
            replicateBorder(plane, m_source.rect());
    }

    void secondPass(const Plane<FeaturePixel>& features, const IndexRect& strip,
                    SubProgress progress) const
    {
        const BytePlane filtered(strip);
        for (int channel = 0; channel < ChannelCount; ++channel) {
            const bool isOpening = channel < std::ssize(Colours);
            percentileFilter(filtered,
                             m_halfway[channel].view(addRects(strip, negateRect(m_reach))),
                             m_secondWindow, isOpening ? 1 - m_percentile : m_percentile,
                             maxValue(), progress.child(shareUpTo(channel)));
            storeChannel(features, channel, filtered);
        }
    }

private:
    static float shareUpTo(int step) { return static_cast<float>(step + 1) / ChannelCount; }

    static void storeChannel(const Plane<FeaturePixel>& features, int channel,
                             const BytePlane& values)
    {
        const IndexRect rect = values.rect();
        for (int row = rect.row0; row <= rect.row1; ++row) {
            const std::uint8_t* from = values.row(row);
            FeaturePixel* to = features.row(row);
            for (int col = rect.col0; col <= rect.col1; ++col)
                to[col][channel] = from[col];
        }
    }

    // With 6 bits kept, two are dropped and the highest value is 255 >> 2 = 63. The features are
    // stored in that range and not scaled back.
    int maxValue() const { return UINT8_MAX >> m_droppedBits; }

    void quantise(const BytePlane& plane, std::size_t colour) const
    {
        // With radius 5, a strip of rows 96 to 99 at the foot of a picture of 100 rows needs rows
        // up to 104. Only 96 to 99 are copied from the source, and the border call below supplies
        // the other five.
        const IndexRect inside = intersectRects(plane.rect(), m_source.rect());
        // A write through a byte pointer may alias any member, so a local spares the inner loop
        // from reading the shift again.
        const int droppedBits = m_droppedBits;
        for (int row = inside.row0; row <= inside.row1; ++row) {
            const Colour8* from = m_source.row(row);
            std::uint8_t* to = plane.row(row);
            for (int col = inside.col0; col <= inside.col1; ++col)
                to[col] = from[col][colour] >> droppedBits;
        }
        replicateBorder(plane, inside);
    }

    Plane<Colour8> m_source;
    float m_percentile;
    int m_droppedBits;
    // Must stay declared before the windows, whose initialisers read it.
    IndexRect m_reach;
    // Each window is mirrored against the area that its pass reads: firstPass reads a strip grown
    // by m_reach with the disc of the negated reach, secondPass the reverse.
    FilterWindow m_firstWindow;
    FilterWindow m_secondWindow;
    ChannelPlanes m_halfway;
};

} // namespace

Plane<FeaturePixel> computeFeatureImage(const Plane<Colour8>& source,
                                        const FeatureSettings& settings, SubProgress progress)
{
    const FeatureFilter filter(source, settings);
    WorkerPool::runStrips(
        source.rect(), StripHeight,
        [&](const IndexRect& strip, SubProgress share) { filter.firstPass(strip, share); },
        progress.child(0.5F));
    filter.extendFirstPass();

    const Plane<FeaturePixel> features(source.rect());
    WorkerPool::runStrips(
        source.rect(), StripHeight,
        [&](const IndexRect& strip, SubProgress share) {
            filter.secondPass(features, strip, share);
        },
        progress.child(1));
    return features;
}

} // namespace classification
