/*
 * Keeps the interface's copy of the engine's statuses and the highlight drawn over the picture.
 * Statuses come in through setEngineStatusImage() and rescan(), which copy the engine's memory
 * into a snapshot with display colours; changes go back as submitted commands, apart from the done
 * flag that markUnchangedRegion() sets directly. Highlight passes start from the current highlight
 * image, run on one of two workers, and are collected by takeHighlight() either when they finish
 * or when they are stopped.
 */
#include "model/status/ZoStatusArray.h"

#include "model/ModelFrontEnd.h"
#include "model/ZoModel.h"
#include "model/commands/HistoryCommands.h"
#include "model/commands/KestrixThread.h"
#include "model/commands/KxCmdSelect.h"
#include "model/commands/StatusImageCommands.h"
#include "model/regions/ArrowTargets.h"
#include "model/regions/ZoRegion.h"
#include "model/shapes/Shape.h"
#include "picture/VdSourceImage.h"
#include "support/AppPreferences.h"

#include <cmath>

namespace {

constexpr int StatusValues = 256;
constexpr float HighlightFloor = 0.85f;
constexpr QRgb NotHighlighted = qRgba(255, 255, 255, 0);

} // namespace

ZoStatusArray::ZoStatusArray(ZoModel& model)
    : m_model(model)
{
    for (HighlightThread* worker : workers()) {
        // A pass that was stopped has already been collected, so its late signal finds no output
        // and only asks for a repaint.
        connect(worker, &HighlightThread::finished, this, [this, worker] {
            takeHighlight(*worker);
            m_model.signalHighlightDirty();
        });
    }

    using enum DisplayColour;
    const AppPreferences* preferences = AppPreferences::instance();
    for (const DisplayColour which : {KeepMask, DeleteMask, BlendMask, PatchProtection})
        connect(preferences->colour(which), &ZoColor::colorChanged, this,
                &ZoStatusArray::setColours);
    connect(preferences->colour(WorkspaceHighlight), &ZoColor::colorChanged, this,
            &ZoStatusArray::highlightColourChanged);
}

void ZoStatusArray::setEngineStatusImage(KxImage* image)
{
    setStatusesPresent(KxStatusExcluded);
    // Has to come before the highlight image is replaced, because collecting a stopped pass
    // assigns to it.
    stopHighlighting();
    m_engineImage = image;
    // With no engine image this stays null, which is what makes beginHighlightPass() refuse.
    m_highlightImage = {};
    if (!image)
        return;

    m_highlightImage = QImage(image->width, image->height, QImage::Format_Mono);
    // A new QImage's pixels are uninitialised.
    m_highlightImage.fill(0);
    colourHighlight();
    rescan();

    // Submission order matters: first everything is set to keep, then a project's statuses replace
    // that, and last the history is emptied of both.
    submitCommand(std::make_unique<KxCmdSelect>(&m_model, nullptr, KxStatusClassMask, KxStatusKeep),
                  KestrixThread::Submission::Forced);
    // m_engineImage is already set, so this call submits a command instead of storing the picture
    // again. The exchange makes sure it is used once.
    if (!m_pendingImage.isNull())
        loadStatusImage(std::exchange(m_pendingImage, {}));
    // A project's statuses, like the reset to keep, are where the history starts.
    submitCommand(std::make_unique<KxCmdClearUndoRedo>(&m_model));
}

void ZoStatusArray::loadStatusImage(const QImage& picture)
{
    // A project's statuses cover the whole picture, whatever offset the stored image carries.
    QImage statuses = picture;
    statuses.setOffset({});
    if (m_engineImage)
        submitCommand(std::make_unique<KxCmdSetStatus>(&m_model, statuses));
    else
        m_pendingImage = statuses;
}

QImage ZoStatusArray::liveImage() const
{
    if (!m_engineImage)
        return {};
    // The pointer to const selects QImage's read-only constructor: nothing is copied, and a write
    // through the image would detach instead of reaching the engine. The view is valid only as
    // long as the engine's memory.
    const std::uint8_t* pixels = m_engineImage->pixels;
    return {pixels, m_engineImage->width, m_engineImage->height, m_engineImage->bytesPerLine,
            QImage::Format_Indexed8};
}

void ZoStatusArray::rescan()
{
    takeSnapshot();
    emit statusChanged();
}

void ZoStatusArray::takeSnapshot()
{
    // The deep copy is essential; a plain assignment would go on viewing memory that the engine
    // edits. Without an engine image the snapshot becomes null.
    m_snapshotImage = liveImage().copy();
    m_snapshotImage.setColorTable(colourTable());
    setStatusesPresent(m_engineImage ? statusesIn(*m_engineImage) : KxStatusExcluded);
}

KxPixelStatus ZoStatusArray::statusesIn(const KxImage& statuses)
{
    std::uint8_t seen = 0;
    // Stops at the end of a row once every class bit has been seen, so flag bits further down may
    // be missed.
    for (int y = 0; y < statuses.height && (seen & KxStatusClassMask) != KxStatusClassMask; ++y) {
        // Rows may be padded, hence bytesPerLine and not width; the wide type keeps the product
        // from overflowing on large pictures.
        const std::uint8_t* row = statuses.pixels + qsizetype(y) * statuses.bytesPerLine;
        for (int x = 0; x < statuses.width; ++x)
            seen |= row[x];
    }
    return KxPixelStatus(seen);
}

void ZoStatusArray::setStatusesPresent(KxPixelStatus statuses)
{
    if (std::exchange(m_statusesPresent, statuses) != statuses)
        emit statusesPresentChanged(statuses);
}

void ZoStatusArray::markUnchangedRegion(ZoRegion* region)
{
    // Works on the state saved with the shape. If neither the options nor the statuses differ from
    // it, its pixels are flagged as done in the engine's memory. Needs an engine image, and no
    // engine call running.
    PixelState& state = *region->shape()->savedState();
    if (state.optionsDiffer(region->blendage().options()) || state.statusesDiffer(liveImage())) {
        // This cut-out overwrites the preview's result, so going back later must not revive it.
        state.forget();
        return;
    }
    // Or-ing adds the flag and leaves the class and the other flags as they are.
    state.forEachPixel([image = m_engineImage](int x, int y, std::uint8_t) {
        image->pixels[qsizetype(y) * image->bytesPerLine + x] |= KxStatusDone;
    });
}

QImage ZoStatusArray::imageToSave() const
{
    if (m_engineImage)
        return m_snapshotImage;
    if (!m_pendingImage.isNull())
        return m_pendingImage;

    // Neither a session nor a project's statuses: the answer is a picture of the working size, all
    // keep.
    QImage allKeep(m_model.workingSize(), QImage::Format_Indexed8);
    allKeep.setColorTable(colourTable());
    allKeep.fill(uint(KxStatusKeep));
    return allKeep;
}

QImage ZoStatusArray::trimapImage() const
{
    QList<QRgb> colours(StatusValues, qRgb(128, 128, 128));
    colours[KxStatusKeep] = qRgb(255, 255, 255);
    colours[KxStatusDelete] = qRgb(0, 0, 0);

    // Shares pixels with the snapshot until the colour table is set, which detaches it; the
    // snapshot keeps its display colours.
    QImage trimap = m_snapshotImage;
    trimap.setColorTable(colours);
    return trimap;
}

QRgb ZoStatusArray::displayColour(const QColor& colour, double floor, double opacity)
{
    // Maps opacity 0 to 1 onto floor to 1: a floor of 0.85 and an opacity of 0.5 give 0.925.
    const double alpha = floor + (1 - floor) * opacity;
    // An invalid colour, such as m_highlightColour before its first change, counts as black.
    const QColor hsv = colour.isValid() ? colour.toHsv() : QColor(Qt::black).toHsv();
    // Saturation fades with the root of alpha, so more slowly: at alpha 0.25 half of it is left.
    const QRgba64 wide = QColor::fromHsvF(hsv.hsvHueF(), hsv.hsvSaturationF() * std::sqrt(alpha),
                                          hsv.valueF(), alpha)
                             .rgba64();
    // The components have 16 bits; the shift keeps the upper byte.
    return qRgba(wide.red() >> 8, wide.green() >> 8, wide.blue() >> 8, wide.alpha() >> 8);
}

QList<QRgb> ZoStatusArray::colourTable() const
{
    const double opacity = m_model.frontEnd().maskOpacity();
    const auto preferred = [opacity](DisplayColour which) {
        return displayColour(AppPreferences::instance()->colour(which)->current(), 0, opacity);
    };

    // Entries that are not set below stay fully transparent, among them keep, which lets the
    // picture show through.
    QList<QRgb> table(StatusValues, 0);
    table[KxStatusExcluded] = displayColour(Qt::white, 0, opacity);
    table[KxStatusDelete] = preferred(DisplayColour::DeleteMask);
    table[KxStatusBlend] = preferred(DisplayColour::BlendMask);
    table[KxStatusProtected] = preferred(DisplayColour::PatchProtection);
    // Statuses with flags borrow a colour: protection's if that bit is set, else that of their
    // class. The plain entries must therefore be filled in first.
    for (int status = KxStatusForcedEdge; status < StatusValues; ++status)
        table[status] =
            table[status & KxStatusProtected ? KxStatusProtected : status & KxStatusClassMask];
    return table;
}

void ZoStatusArray::setColours()
{
    // Only colour tables change here, not pixels, so no new snapshot is needed.
    m_snapshotImage.setColorTable(colourTable());
    colourHighlight();
    m_model.signalDirtyImageSlot();
}

void ZoStatusArray::highlightColourChanged(const QColor& colour)
{
    m_highlightColour = colour;
    colourHighlight();
    m_model.signalHighlightDirty();
}

void ZoStatusArray::colourHighlight()
{
    const double opacity = m_model.frontEnd().maskOpacity();
    // Index 0 is an unmarked pixel and stays transparent; index 1 is a marked one.
    m_highlightImage.setColorTable(
        {NotHighlighted, displayColour(m_highlightColour, HighlightFloor, opacity)});
}

void ZoStatusArray::highlightChanged(const std::vector<bool>& bins, Zk::colour::channel channel,
                                     KxPixelStatus mask)
{
    if (auto pass = beginHighlightPass(mask))
        m_set1DThread.start(std::move(*pass), bins, channel);
}

void ZoStatusArray::highlightChanged(const QImage& selection, Zk::colour::channel x,
                                     Zk::colour::channel y, KxPixelStatus mask)
{
    if (auto pass = beginHighlightPass(mask))
        m_set2DThread.start(std::move(*pass), selection, x, y);
}

std::optional<HighlightPass> ZoStatusArray::beginHighlightPass(KxPixelStatus mask)
{
    if (!m_model.hasImage() || m_highlightImage.isNull())
        return std::nullopt;
    // Collects a running pass of either worker first, so the new one continues from the marks made
    // so far and only one runs at a time.
    stopHighlighting();

    HighlightPass pass{.source = m_model.segSourceImage()->workingImage(),
                       .status = m_snapshotImage,
                       .output = m_highlightImage,
                       .regionMask = {},
                       .area = m_highlightImage.rect(),
                       .statusMask = mask};
    ZoRegion* active = m_model.targets().activeRegion();
    if (const QImage* regionMask = active ? active->maskImage() : nullptr) {
        // A copy of its own, so the pass does not depend on the patch keeping its mask.
        pass.regionMask = regionMask->copy();
        // Limits the pass to the mask's rectangle. Marks outside it survive, because the output
        // starts as the present highlight.
        pass.area = QRect(regionMask->offset(), regionMask->size());
    }
    return pass;
}

void ZoStatusArray::unHighlight()
{
    // Stopping comes first; a pass still running would otherwise bring its marks back when
    // collected.
    stopHighlighting();
    m_highlightImage.fill(0);
}

void ZoStatusArray::stopHighlighting()
{
    for (HighlightThread* worker : workers()) {
        worker->stop();
        // Taking the output at once keeps the partial marks and leaves none for the finished()
        // that follows.
        takeHighlight(*worker);
    }
}

void ZoStatusArray::takeHighlight(HighlightThread& worker)
{
    if (auto output = worker.takeOutput()) {
        m_highlightImage = std::move(*output);
        // The output carries the colour table from when its pass began; colour or opacity may have
        // changed since.
        colourHighlight();
    }
}
