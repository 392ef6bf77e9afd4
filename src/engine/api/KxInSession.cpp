/*
 * Keeps the record that a caller reads in step with the classification, variable table and
 * outlines behind it. A constructor fills in the rectangle and, for a session with its own
 * analysis, the options and variables; later calls republish the part that they change. Statuses
 * take a separate path: an unmasked session works on a view of its parent's statuses or the
 * image's, while a masked one works on a private copy kept per image.
 */
#include "engine/api/KxInSession.h"

#include "engine/analysis/RegionOutline.h"

#include <cstdio>
#include <utility>

using namespace kestrix;

namespace {

KxSession recordOf(const IndexRect& area)
{
    // Zeroed first, so that the pointers and counts not set here start as null and 0.
    KxSession record{};
    record.x = area.col0;
    record.y = area.row0;
    record.width = area.cols();
    record.height = area.rows();
    return record;
}

} // namespace

KxInSession::KxInSession(KxLibrary& library, const Plane<Colour8>& source,
                         const KxAnalysisOptions* options)
    : KxSession(recordOf(source.rect()))
    , m_library(library)
    , m_classification(source)
    , m_variableTable(std::max(width, height))
{
    setUpVariables(options);
}

KxInSession::KxInSession(KxInSession& parent, const RegionMask& region, bool ownAnalysis,
                         const KxAnalysisOptions* options)
    : KxSession(recordOf(region.bounds))
    , m_library(parent.m_library)
    , m_parent(&parent)
    , m_regionMask(region.mask)
    , m_classification(parent.m_classification.source.view(region.bounds), &parent.m_classification,
                       ownAnalysis)
    , m_variableTable(std::max(width, height))
{
    // Without its own analysis a sub-session ignores `options`, leaves `variables` null and
    // reports its whole region as changed.
    if (ownAnalysis)
        setUpVariables(options);
    else
        changed = clientRect(region.bounds);
    if (!m_regionMask.isEmpty())
        publishOutlines(classification::regionOutline(m_regionMask));
}

void KxInSession::setUpVariables(const KxAnalysisOptions* options)
{
    if (options)
        m_variableTable.setOptions(*options);
    publishOptions(options ? *options : m_variableTable.options());

    m_variableTable.commit();
    m_variableTable.publish();
    m_variableTable.applyTo(m_classification);
    variables = m_variableTable.published().data();
    numVariables = static_cast<int>(m_variableTable.published().size());
}

void KxInSession::setTolerance(const KxAnalysisOptions& options)
{
    m_variableTable.setOptions(options);
    publishOptions(options);
    m_variableTable.publish();
}

void KxInSession::publishOptions(const KxAnalysisOptions& options)
{
    tolerance = options.tolerance;
    edgeWidth = options.edgeWidth;
    edgeContrast = options.edgeContrast;
    textureFilter = options.textureFilter;
}

bool KxInSession::hasSegmentation() const
{
    // The question climbs until a session with its own analysis answers it, so a session without
    // one must have a parent.
    return m_classification.ownAnalysis ? analysed != 0 : m_parent->hasSegmentation();
}

BytePlane KxInSession::statusView(const KxInImage& image)
{
    if (m_parent) {
        std::fprintf(stderr, "status array's dimensions: [[0,0], [%d,%d]]\n", height - 1,
                     width - 1);
        std::fprintf(stderr, "Reindexing from [0,0] to [%d,%d]\n", y, x);
    }
    return sessionStatusImage(image);
}

BytePlane KxInSession::sessionStatusImage(const KxInImage& image)
{
    if (m_regionMask.isEmpty())
        return insideRegion(m_parent ? m_parent->sessionStatusImage(image) : image.pixelView());

    // Later calls with the same image find the same copy, with whatever edits it has received.
    auto entry = m_statusViews.find(image.pixels);
    if (entry == m_statusViews.end()) {
        const BytePlane statuses = insideRegion(image.pixelView());
        entry = m_statusViews.emplace(image.pixels, RegionImage{image.pixelView(), statuses}).first;
    }
    return entry->second.statuses;
}

BytePlane KxInSession::insideRegion(const BytePlane& statuses) const
{
    if (m_regionMask.isEmpty())
        return statuses.view(area());

    const IndexRect rect = intersectRects(statuses.rect(), area());
    const BytePlane copy(rect);
    for (int row = rect.row0; row <= rect.row1; ++row) {
        // Planes are indexed in the picture's coordinates, so the same row and col0 reach the same
        // pixel in all three.
        const std::uint8_t* first = statuses.row(row) + rect.col0;
        std::transform(first, first + rect.cols(), m_regionMask.row(row) + rect.col0,
                       copy.row(row) + rect.col0, [](std::uint8_t status, std::uint8_t inside) {
                           return inside ? status : 0;
                       });
    }
    return copy;
}

void KxInSession::publishChanged()
{
    // Taking the rectangle also resets it, so that a change is not published twice.
    changed = clientRect(std::exchange(m_classification.changedRect, {}));
}

void KxInSession::publishOutlines(const std::vector<classification::Outline>& outlines)
{
    std::size_t pointCount = 0;
    for (const auto& outline : outlines)
        pointCount += outline.size();

    // The records point into the points, which therefore must not move.
    std::vector<float> points;
    points.reserve(2 * pointCount);
    std::vector<KxPolyline> records;
    records.reserve(outlines.size());
    for (const auto& outline : outlines) {
        // Each point takes two floats, x before y: after a first outline of 4 points, the next
        // record starts at float 8.
        records.push_back({points.data() + points.size(), static_cast<int>(outline.size()), 0});
        for (const auto& [row, col] : outline)
            points.insert(points.end(), {col, row});
    }

    // Moving a vector hands over its buffer, so the records still point at their points. The
    // previous buffers are freed, and pointers that the caller took from earlier polylines end
    // here.
    m_outlinePoints = std::move(points);
    m_outlines = std::move(records);
    polylines = m_outlines.empty() ? nullptr : m_outlines.data();
    numPolylines = static_cast<int>(m_outlines.size());
}
