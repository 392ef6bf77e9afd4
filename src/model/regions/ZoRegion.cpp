/*
 * Runs a patch's life with the engine by queueing commands: one opens its sub-session, others
 * analyse, protect or preview it, and one ends the session. Ending first withdraws the patch's
 * edges and protection from the picture, and either keeps the patch for a later session or hands
 * it to the command for deletion. The mask is built from the shape on first use and shared by
 * those who ask for it.
 */
#include "model/regions/ZoRegion.h"

#include "model/ModelEdits.h"
#include "model/ZoModel.h"
#include "model/commands/KestrixThread.h"
#include "model/commands/KxCmdGenerateMask.h"
#include "model/commands/KxCmdProtect.h"
#include "model/commands/SessionCommands.h"
#include "model/regions/ArrowTargets.h"
#include "model/shapes/Rectangle.h"

#include <QPen>
#include <QScopedValueRollback>

namespace {

// A missing map or key gives an invalid QVariant, so a patch saved without isProtected_ loads as
// unprotected.
QVariant regionValue(const QVariantMap& target, const char* key)
{
    return target.value("ZoRegion").toMap().value(key);
}

} // namespace

ZoRegion::ZoRegion(const QVariantMap& target)
    : m_smeg(regionValue(target, "smeg_"), this)
    , m_blendage(regionValue(target, "blendage_"), this)
    , m_isProtected(regionValue(target, "isProtected_").toBool())
{}

QVariantMap ZoRegion::targetMap(Type type, const QString& shapeKey, const QVariant& shapeMap) const
{
    const QVariantMap region{{"smeg_", m_smeg.toVariant()},
                             {"blendage_", m_blendage.toVariant()},
                             {"isProtected_", m_isProtected}};
    // The type and the shape lie at the top level, where ArrowTarget::fromVariant() and the
    // subclasses look; the rest is nested under the name that regionValue() uses.
    return {{"type", int(type)}, {"ZoRegion", region}, {shapeKey, shapeMap}};
}

void ZoRegion::activate()
{
    ArrowTargets& targets = ZoModel::instance()->targets();
    targets.setActiveRegion(this, ZoModel::Permanence::Lasting);
    targets.setActiveForcedEdge(nullptr);
    // The floods in it need its edges now, also after a cancel took its analysis away.
    m_smeg.resumeAbandonedAnalysis();
}

bool ZoRegion::isActive() const
{
    return ZoModel::instance()->targets().activeRegion() == this;
}

void ZoRegion::beginSession()
{
    // On an idle queue a patch that misses the picture is gone before the submission returns.
    const QPointer<ZoRegion> alive(this);
    submitCommand(std::make_unique<KxCmdBeginSubSession>(ZoModel::instance(), this));
    if (!alive)
        return;

    // Edges and protection do not carry over between sessions, so both are queued again from the
    // stored flags.
    if (m_smeg.isChecked())
        m_smeg.findEdges();
    if (m_isProtected)
        protect();
}

void ZoRegion::endSession()
{
    withdrawFromPicture();
    submitCommand(std::make_unique<KxCmdEndSession>(ZoModel::instance(), &m_smeg, shape()));
}

void ZoRegion::endSessionAndDelete(std::unique_ptr<ZoRegion> region)
{
    // Comes before the submission, because std::move() leaves region null.
    region->withdrawFromPicture();
    submitCommand(std::make_unique<KxCmdEndSession>(ZoModel::instance(), std::move(region)));
}

void ZoRegion::withdrawFromPicture()
{
    m_smeg.clearEdges();

    // Statuses that are about to be deleted need no repair.
    ZoModel* model = ZoModel::instance();
    if (m_isProtected && model->session().isLive()) {
        // refreshProtection() runs while the patch counts as unprotected. The flag returns at the
        // end of the block, so a later beginSession() protects the patch again.
        const QScopedValueRollback unprotected(m_isProtected, false);
        model->edits().refreshProtection();
    }
}

void ZoRegion::restartSession()
{
    // The old analysis is cancelled before its session ends, and the end is queued ahead of the
    // new beginning.
    m_smeg.cancelPendingAnalysis();
    endSession();
    ZoModel::instance()->targets().setActiveRegion(this, ZoModel::Permanence::Lasting);
    beginSession();
}

void ZoRegion::setProtected(bool isProtected)
{
    ZoModel* model = ZoModel::instance();
    // Stored before the branch, so that refreshProtection() and the listeners find the new state.
    m_isProtected = isProtected;
    if (isProtected)
        protect();
    else
        model->edits().refreshProtection();
    emit model->protectionChanged(this);
}

void ZoRegion::protect()
{
    // A cancel may not leave the patch shown as protected without its flags.
    submitCommand(std::make_unique<KxCmdProtect>(ZoModel::instance(), this),
                  KestrixThread::Submission::Forced);
}

std::shared_ptr<const PixelState> ZoRegion::mask()
{
    // A reference to the shape's own pointer: what is built here stays with the shape and serves
    // the next call.
    const std::shared_ptr<PixelState>& state = shape()->savedState();
    if (!state->picture())
        state->build(*shape(), Qt::NoPen, Qt::color1);
    // Still no picture after building means that the shape misses the picture, and callers get
    // null. Otherwise the result shares ownership and keeps the mask alive.
    return state->picture() ? state : nullptr;
}

const QImage* ZoRegion::maskImage()
{
    // This share ends on return, so the plain pointer is valid only while the shape or another
    // holder keeps the state.
    const auto state = mask();
    return state ? state->picture() : nullptr;
}

const KxImageDescriptor* ZoRegion::maskDescriptor()
{
    // The descriptor has the same limited life as the pointer from maskImage().
    const auto state = mask();
    return state ? state->descriptor() : nullptr;
}

void ZoRegion::setOutline(const KxSession* subSession)
{
    // The outline is set first, because the repaint takes its bounds from the new shape.
    shape()->setOutline(subSession);
    emit ZoModel::instance()->rectDirty(shape()->boundingRect(), DirtyHint::OutlineRedrawn);
}

void ZoRegion::previewCutout()
{
    ZoModel* model = ZoModel::instance();
    const QRectF bounds = shape()->boundingRect();
    // Creates the rectangle with one corner, so previewRect() is not null on the next line.
    model->targets().setPreviewRect(bounds.topLeft());
    model->targets().previewRect()->setSecondCorner(bounds.bottomRight());
    emit model->patchPreviewAvailable(this);
    // An empty shape still gets its preview rectangle and the signal, but no command.
    if (!bounds.isEmpty())
        submitCommand(std::make_unique<KxCmdGenerateMask>(model, this));
}
