/*
 * Holds the source picture and the cut-out made from it, and keeps the session, marks, patches and
 * views in step with both. setImages() adopts the pictures, settles the divisor and opens the
 * session; once the session is requested, showOpenedImage() copies the cut-out for display and
 * announces the picture. Finished engine work comes back through refreshStatus() and
 * signalDirtyOutputImageSlot(), which turn it into repaint signals. Closing and changing the
 * resolution tear the session down before they touch the pictures or the divisor.
 */
#include "model/ZoModel.h"

#include "model/AutoCut.h"
#include "model/DespeckleStrength.h"
#include "model/ModelEdits.h"
#include "model/ModelFrontEnd.h"
#include "model/ProjectMapCheck.h"
#include "model/WorkingCoords.h"
#include "model/commands/KestrixThread.h"
#include "model/commands/KxCmdGenerateMask.h"
#include "model/regions/ArrowTargets.h"
#include "model/regions/PatchActions.h"
#include "model/regions/ZoRegion.h"
#include "model/shapes/Shape.h"
#include "model/status/ZoStatusArray.h"
#include "picture/VdSourceImage.h"
#include "support/AppPreferences.h"
#include "support/RunMode.h"

#include <QCoreApplication>

namespace {

// A new picture's brush and despeckle strength, as fractions of its shorter working side.
constexpr int BrushesPerSide = 10;
constexpr int SpecksPerSide = 50;

ZoModel* theModel = nullptr;

// frontEnd() falls back on this while no window is set, so its callers need no null check. Its
// refusal in confirm() means that a change of resolution that would lose marks is turned down.
class AbsentFrontEnd : public ModelFrontEnd {
public:
    void setBusy(bool) override {}
    bool confirm(const QString&, const QString&) override { return false; }
    void warn(const QString& text) override { qWarning("%s", qUtf8Printable(text)); }
    void ensureCutoutViewTab() override {}
    void refuseStroke() override {}
    int brushSize() const override { return m_brushSize; }
    void setBrushSize(int size) override { m_brushSize = size; }
    double maskOpacity() const override { return 0.5; }
    bool vectorEdgesShown() const override { return false; }

private:
    int m_brushSize = 10;
};

} // namespace

ZoModel* ZoModel::instance()
{
    if (!theModel) {
        theModel = new ZoModel;
        qAddPostRoutine(destroyInstance);
    }
    return theModel;
}

ZoModel* ZoModel::existingInstance()
{
    return theModel;
}

void ZoModel::destroyInstance()
{
    if (!theModel)
        return;

    // Commands and shapes still reach for the instance while the picture closes.
    theModel->blockSignals(true);
    theModel->setFrontEnd(nullptr);
    theModel->closeImage();
    if (KestrixThread* thread = KestrixThread::instance())
        thread->drain();
    // The pointer is cleared before the destructor runs, so existingInstance() is null while the
    // members go. The queue was drained above because its commands hold the model's address.
    delete std::exchange(theModel, nullptr);
}

ZoModel::ZoModel()
    : m_absentFrontEnd(std::make_unique<AbsentFrontEnd>())
    , m_session(*this)
    , m_imageSegmentationStuff(std::make_unique<SegmentationStuff>())
    , m_imageBlendingStuff(std::make_unique<BlendingStuff>())
    , m_statusArray(std::make_unique<ZoStatusArray>(*this))
    , m_targets(std::make_unique<ArrowTargets>(*this))
    , m_edits(std::make_unique<ModelEdits>(*this))
    , m_patchActions(std::make_unique<PatchActions>(*this))
    , m_autoCut(std::make_unique<AutoCut>(*this))
{
    connect(&m_session, &ZoSession::requested, this, &ZoModel::showOpenedImage);
}

ZoModel::~ZoModel() = default;

void ZoModel::setFrontEnd(ModelFrontEnd* frontEnd)
{
    m_frontEnd = frontEnd;
}

ModelFrontEnd& ZoModel::frontEnd() const
{
    return m_frontEnd ? *m_frontEnd : *m_absentFrontEnd;
}

bool ZoModel::setImages(ZoSession::SettingsPreservation preservation,
                        std::shared_ptr<VdSourceImage> seg, std::shared_ptr<VdSourceImage> blend)
{
    // While a picture is held, `seg` and `blend` are ignored and the adoption, the only step that
    // can fail, is skipped.
    if (!hasImage() && !adoptImages(std::move(seg), std::move(blend)))
        return false;

    // Must come before openSession(), since the working picture is made with this divisor. A
    // restored project or persisted options keep the current one.
    if (preservation == ZoSession::FreshSettings && !AppPreferences::instance()->persistOptions())
        setDivisor(automaticDivisor(imageRect().size()));
    m_imageSegmentationStuff->setChecked(true);
    m_session.openSession(preservation);

    // A shorter working side of 1000 gives a brush of 100 and a despeckle strength of 20.
    const int shorterSide = std::min(workingSize().width(), workingSize().height());
    frontEnd().setBrushSize(shorterSide / BrushesPerSide);
    setDespeckleStrength(shorterSide / SpecksPerSide);
    return true;
}

bool ZoModel::adoptImages(std::shared_ptr<VdSourceImage> seg, std::shared_ptr<VdSourceImage> blend)
{
    if (!seg || !seg->isValid() || (blend && blend->size() != seg->size()))
        return false;
    // The copy is taken from `seg` before the next line moves it away.
    m_blendSourceImage = blend ? std::move(blend) : std::make_shared<VdSourceImage>(*seg);
    m_segSourceImage = std::move(seg);
    return true;
}

void ZoModel::setDivisor(int divisor)
{
    const int previous = std::exchange(m_divisor, divisor);
    emit resolutionChanged(previous, divisor);
}

void ZoModel::showOpenedImage()
{
    copyCutoutForDisplay();
    emit tellImageChanged(m_segSourceImage.get());
}

void ZoModel::copyCutoutForDisplay()
{
    m_displayedCutout = blendImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool ZoModel::closeImage()
{
    if (!hasImage())
        return true;

    // The order matters: tearDown() ends the patches' sessions before the patches are deleted, and
    // it queues the end of the engine session before finishLibrary() queues the end of the
    // library.
    m_session.tearDown();
    m_targets->deleteAllArrowTargets();
    m_session.finishLibrary();

    // Views may point at the picture until they hear that it is gone.
    const auto closed = m_segSourceImage;
    // A host's picture stays, so hasImage() remains true and setImages() opens it again.
    if (!isHosted()) {
        m_segSourceImage.reset();
        m_blendSourceImage.reset();
    }
    m_displayedCutout = {};
    emit tellImageChanged(nullptr);
    return true;
}

void ZoModel::changeResolution(int divisor)
{
    if (!isResolutionDivisor(divisor))
        return;
    // mayLoseMarks() asks only when the divisor really differs. The signal with two equal divisors
    // tells listeners which one still holds after a refusal.
    if (hasImage() && (divisor == m_divisor || !mayLoseMarks())) {
        emit resolutionChanged(m_divisor, m_divisor);
        return;
    }

    const int previous = m_divisor;
    if (!hasImage()) {
        m_divisor = divisor;
        return;
    }
    m_session.tearDown();
    m_divisor = divisor;
    // openSession() may put off making the working picture until the queue has run out, and the
    // divisor is read only then.
    m_session.openSession(ZoSession::FreshSettings);
    // Keeps the brush the same size on the full picture: 40 at divisor 2 becomes 20 at divisor 4.
    // Multiplying first matters, as previous / divisor in whole numbers would be 0 here.
    frontEnd().setBrushSize(frontEnd().brushSize() * previous / divisor);
    emit resolutionChanged(previous, divisor);
}

bool ZoModel::mayLoseMarks() const
{
    if (!hasDeleteOrBlendMarks() && m_statusArray->pendingImage().isNull())
        return true;
    return frontEnd().confirm(
        tr("Confirm change of resolution"),
        tr("<p>When changing resolution, the image will be reverted, and masks layed down in the "
           "workspace will be lost.</p><p>Do you wish to continue?</p>"));
}

void ZoModel::revertImage()
{
    if (!hasImage())
        return;

    KestrixThread* thread = KestrixThread::instance();
    // A mask command that is still running could write into the cut-out after the copy below, so
    // it is cancelled and waited for. Other commands are left alone.
    if (thread && qobject_cast<KxCmdGenerateMask*>(thread->current())) {
        thread->cancelCommand(thread->current());
        thread->waitForExecution();
    }
    m_blendSourceImage->copyFrom(*m_segSourceImage);
    m_autoCut->setCutoutChangeCount(AutoCut::OutOfDate);
    for (ZoRegion* region : m_targets->regions())
        region->shape()->savedState()->forget();
    signalDirtyOutputImageSlot();
}

QVariantMap ZoModel::save() const
{
    // Commands still in the queue may change the statuses and the cut-out, so they finish before
    // either is saved.
    if (KestrixThread* thread = KestrixThread::instance())
        thread->drain();
    if (!hasImage())
        return {};

    QVariantList targets;
    for (const ArrowTarget* target : m_targets->all())
        targets.append(target->toVariant());
    // load() reads these exact keys, so a changed spelling would lose that entry from saved
    // projects.
    return {{"segImg_", m_segSourceImage->toVariant()},
            {"blendImg_", m_blendSourceImage->toVariant()},
            {"statusArray_", m_statusArray->imageToSave()},
            {"imageSmeg_", m_imageSegmentationStuff->toVariant()},
            {"imageBlendage_", m_imageBlendingStuff->toVariant()},
            {"resolution_", m_divisor},
            {"arrowTargetList", targets}};
}

bool ZoModel::canLoad(const QVariantMap& project) const
{
    // A host supplies the picture, so one must be held, and the map has to fit its size.
    if (isHosted())
        return hasImage() && isSoundProjectMap(project, imageRect().size());
    return isSoundProjectMap(project, std::nullopt);
}

bool ZoModel::load(const QVariantMap& project)
{
    if (!canLoad(project))
        return false;

    std::shared_ptr<VdSourceImage> seg;
    std::shared_ptr<VdSourceImage> blend;
    if (!isHosted()) {
        // Both pictures are built and tested before closeImage(), so a failure leaves the open
        // picture as it was.
        seg = std::make_shared<VdSourceImage>(project.value("segImg_"));
        blend = std::make_shared<VdSourceImage>(project.value("blendImg_"));
        if (!seg->isValid() || !blend->isValid())
            return false;
    }

    // Comes before the restoring, as it drops a pending status image and deletes the patches.
    closeImage();
    if (const int divisor = project.value("resolution_").toInt(); divisor != m_divisor)
        setDivisor(divisor);
    m_statusArray->loadStatusImage(project.value("statusArray_").value<QImage>());
    m_imageSegmentationStuff =
        std::make_unique<SegmentationStuff>(project.value("imageSmeg_"), nullptr);
    m_imageBlendingStuff =
        std::make_unique<BlendingStuff>(project.value("imageBlendage_"), nullptr);
    for (const QVariant& saved : project.value("arrowTargetList").toList()) {
        // An entry that yields no target is skipped, and the rest still load.
        if (auto target = ArrowTarget::fromVariant(saved))
            m_targets->add(std::move(target));
    }
    // For a host both pointers are null, and setImages() opens the held picture. KeepSettings
    // stops it from replacing the restored divisor with an automatic one.
    return setImages(ZoSession::KeepSettings, std::move(seg), std::move(blend));
}

QImage ZoModel::segImage() const
{
    return hasImage() ? m_segSourceImage->image() : QImage();
}

QImage ZoModel::blendImage() const
{
    return hasImage() ? m_blendSourceImage->image() : QImage();
}

QRect ZoModel::imageRect() const
{
    return hasImage() ? m_segSourceImage->rect() : QRect();
}

QSize ZoModel::workingSize() const
{
    return reducedSize(imageRect().size(), m_divisor);
}

const QImage* ZoModel::statusImage() const
{
    const QImage& snapshot = m_statusArray->snapshotImage();
    return snapshot.isNull() ? nullptr : &snapshot;
}

bool ZoModel::hasDeleteOrBlendMarks() const
{
    return m_statusArray->hasAnyOf(KxStatusDelete | KxStatusBlend);
}

bool ZoModel::cutoutPossible() const
{
    return m_imageSegmentationStuff->isAnalysedOrPending()
        && m_statusArray->hasAnyOf(KxStatusKeep | KxStatusDelete);
}

bool ZoModel::waitUntilCutoutCurrent()
{
    return m_autoCut->waitUntilCutoutCurrent();
}

SegmentationStuff* ZoModel::currentSegmentationStuff() const
{
    ZoRegion* active = m_targets->activeRegion();
    return active ? &active->smeg() : imageSegmentationStuff();
}

BlendingStuff* ZoModel::currentBlendingStuff() const
{
    ZoRegion* active = m_targets->activeRegion();
    return active ? &active->blendage() : imageBlendingStuff();
}

KxImage ZoModel::workingImageDescriptor() const
{
    return hasImage() ? m_segSourceImage->workingEngineImage() : KxImage{};
}

KxImage ZoModel::sourceImageDescriptor() const
{
    return hasImage() ? m_segSourceImage->engineImage() : KxImage{};
}

KxImage ZoModel::blendImageDescriptor() const
{
    return hasImage() ? m_blendSourceImage->engineImage() : KxImage{};
}

KxImage* ZoModel::engineStatusImage() const
{
    return m_statusArray->engineImage();
}

void ZoModel::setEngineStatusImage(KxImage* image)
{
    m_statusArray->setEngineStatusImage(image);
    emit statusImageChanged(image ? statusImage() : nullptr);
}

void ZoModel::refreshStatus()
{
    m_statusArray->rescan();
    signalDirtyImageSlot();
}

void ZoModel::signalDirtyOutputImageSlot()
{
    if (!hasImage())
        return;
    // Marked even without a live session. The rest can wait then, because showOpenedImage() takes
    // a fresh copy once the next session is requested.
    m_blendSourceImage->setNeedsSync();
    if (!m_session.isLive())
        return;
    copyCutoutForDisplay();
    signalDirtyImageSlot();
    emit cutoutChanged(m_displayedCutout);
}

void ZoModel::signalDirtyImageSlot()
{
    signalDirtyImage(PatchPreviewWanted::No);
}

void ZoModel::signalDirtyImage(PatchPreviewWanted preview)
{
    if (hasImage())
        emit rectDirty(imageRect(), DirtyHint::Pixels, preview);
}

void ZoModel::signalHighlightDirty()
{
    // Only the active patch's bounds are repainted; without one, the whole picture is, and
    // PatchPreviewWanted is No.
    if (ZoRegion* active = m_targets->activeRegion())
        emit rectDirty(active->shape()->boundingRect(), DirtyHint::Pixels, PatchPreviewWanted::Yes);
    else
        signalDirtyImageSlot();
}

void ZoModel::dirtyRectSlot(const ImageRectF& rect)
{
    emit rectDirty(rect, DirtyHint::Pixels);
}
