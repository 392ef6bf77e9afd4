/*
 * Creates the cut-out with one engine call that takes the source picture, status image, forced
 * edges and regions, and writes to the blend image. prepare() gathers these from the model into
 * members, which have to last until execute() is over because the call receives pointers into
 * them. finished() then brings the model's statuses, change count and output up to date.
 */
#include "model/commands/KxCmdGenerateMask.h"

#include "model/AutoCut.h"
#include "model/ZoModel.h"
#include "model/commands/KestrixThread.h"
#include "model/regions/ArrowTargets.h"
#include "model/regions/ZoRegion.h"
#include "model/status/ZoStatusArray.h"

namespace {

// The engine's colour bytes start with blue: red 255, green 128, blue 0 is stored as 0, 128, 255.
void writeBlueGreenRed(std::uint8_t* channels, const QColor& colour)
{
    channels[0] = colour.blue();
    channels[1] = colour.green();
    channels[2] = colour.red();
}

} // namespace

KxCmdGenerateMask::KxCmdGenerateMask(ZoModel* model, std::optional<QRectF> rect)
    : KestrixCommand(model, tr("Creating Cut-out..."), {.altersUndoStack = true})
    , m_blendWidth(model->imageBlendingStuff()->options().autoBlueWidthF)
    , m_blendRatio(model->imageBlendingStuff()->options().blendRatioF)
{
    if (rect)
        m_rect = {qRound(rect->x()), qRound(rect->y()), qRound(rect->width()),
                  qRound(rect->height())};
}

KxCmdGenerateMask::KxCmdGenerateMask(ZoModel* model, ZoRegion* region)
    : KxCmdGenerateMask(model)
{
    m_region = region;
    // Lets prepare() refuse when the region or its mask is missing; m_rect would otherwise stay
    // empty and ask for the whole cut-out.
    m_regionPreview = true;
}

bool KxCmdGenerateMask::prepare()
{
    m_session = imageSession();
    m_statusImage = model()->engineStatusImage();
    if (!m_session || !m_statusImage || !model()->cutoutPossible())
        return false;

    if (m_regionPreview) {
        const KxImageDescriptor* mask = m_region ? m_region->maskDescriptor() : nullptr;
        if (!mask)
            return false;
        m_rect = mask->rect;
    }
    m_source = model()->sourceImageDescriptor();
    m_output = model()->blendImageDescriptor();
    copyForcedEdges();
    describeRegions();
    // Set before the engine runs, so a failed, cancelled or partial cut-out stays marked as out of
    // date.
    model()->autoCut().setCutoutChangeCount(AutoCut::OutOfDate);
    return true;
}

void KxCmdGenerateMask::copyForcedEdges()
{
    for (const ForcedEdge* edge : model()->targets().forcedEdges())
        m_edgeRecords.push_back(edge->engineRecord());
    // A second loop, because the views are taken from the stored records, and growing
    // m_edgeRecords could still move those.
    for (const ForcedEdge::EngineRecord& record : m_edgeRecords)
        m_edges.push_back(record.view());
}

void KxCmdGenerateMask::describeRegions()
{
    for (ZoRegion* region : model()->targets().regions()) {
        auto mask = region->mask();
        if (!mask)
            continue;
        m_regions.push_back(
            blendRegion(region->blendage().options(), *mask->descriptor(), region == m_region));
        // Holds on to the mask for as long as the command lives, since the record above carries a
        // copy of its descriptor. The move comes last, after the mask has been read.
        m_masks.push_back(std::move(mask));
        model()->statusArray().markUnchangedRegion(region);
    }
}

KxBlendRegion KxCmdGenerateMask::blendRegion(const BlendingOptions& options,
                                             const KxImageDescriptor& mask, bool isCommandRegion)
{
    // Zeroed first, so colours and parameters that the chosen mode does not set reach the engine
    // as 0.
    KxBlendRegion record{};
    record.region = mask;
    record.isCommandRegion = isCommandRegion;
    record.hasForegroundColour = options.fgChecked;
    record.hasBackgroundColour = options.bgChecked;
    if (options.fgChecked)
        writeBlueGreenRed(record.foregroundColour, options.fgOverride.current());
    if (options.bgChecked)
        writeBlueGreenRed(record.backgroundColour, options.bgOverride.current());

    // Membrane wins if both flags are set, and plain blending is what remains when neither is.
    // Only plain blending passes the region's own blend ratio.
    if (options.isMembrane) {
        record.blendMode = KxBlendMembrane;
        record.param1 = options.membrane1F;
    } else if (options.isChoices) {
        record.blendMode = KxBlendChoices;
        record.param1 = options.choices1F;
        record.param2 = options.choices2F;
    } else {
        record.blendMode = KxBlendPlain;
        record.blendRatio = options.blendRatioF;
    }
    return record;
}

void KxCmdGenerateMask::execute()
{
    succeeds(KxGenerateMask(m_session, m_rect ? &*m_rect : nullptr, m_output.width, m_output.height,
                            m_output.bytesPerLine, m_output.format, m_output.pixels, m_source.width,
                            m_source.height, m_source.bytesPerLine, m_source.format,
                            m_source.pixels, m_statusImage, m_edges.data(), int(m_edges.size()),
                            m_blendWidth, m_blendRatio, m_regions.data(), int(m_regions.size()),
                            kxProgressCallback, 0));
}

// Also runs when prepare() refused. m_session may then be null, and the result is still
// KxErrBadArgument, so only the dirty image signal is sent.
void KxCmdGenerateMask::finished()
{
    raiseIfFaulted();

    // With marks of one class only, the engine first fills the undecided pixels with the other.
    if (m_session && m_session->changed.width > 0)
        model()->statusArray().takeSnapshot();

    if (result() != KxOk) {
        // The engine has left the output as it was, so there is nothing new to copy.
        model()->signalDirtyImageSlot();
        return;
    }

    // Only a whole cut-out counts as current, and only up to its own submission: submitted at 7
    // and finished when the counter is at 9, it records 7, so the two later changes still show.
    if (!m_rect)
        model()->autoCut().setCutoutChangeCount(changeCounterAtSubmission());
    // The status image is asked for again, because prepare() looked at it before the engine ran.
    if (m_region && model()->engineStatusImage())
        PixelState::takeRegionStatus(*model(), *m_region);
    model()->signalDirtyOutputImageSlot();
}
