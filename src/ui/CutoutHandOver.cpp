/*
 * Turns the picture being cut out into a composition item or, under a host, into the applied()
 * signal. finish() first waits for the engine through the model. It then either places the cut-out
 * and closes the picture, or emits applied() without closing it. A null image from
 * tellImageChanged is what resets the edited state and the edit flag, and it raises the count that
 * a waiting finish() compares.
 */
#include "ui/CutoutHandOver.h"

#include "compose/commands/CommandMapper.h"
#include "compose/commands/CreateCutoutItemCommand.h"
#include "document/SavedCutoutState.h"
#include "model/ZoModel.h"
#include "model/commands/KestrixThread.h"
#include "picture/VdSourceImage.h"
#include "support/Desktop.h"
#include "support/RunMode.h"
#include "ui/ImageView.h"

#include <QScopedValueRollback>

CutoutHandOver::CutoutHandOver(ImageView& imageView)
    : m_imageView(imageView)
{
    connect(ZoModel::instance(), &ZoModel::tellImageChanged, this,
            [this](const VdSourceImage* image) {
                if (!image)
                    forgetWork();
            });
}

bool CutoutHandOver::holdsWork() const
{
    const ZoModel& model = *ZoModel::instance();
    if (!model.hasImage())
        return false;
    // Marks may have come with the loaded state of a placed cut-out, so they prove no new work
    // here.
    if (m_editedState)
        return m_edited;
    // An edit that the engine has not finished may not have left its marks yet. Once the engine is
    // idle, the marks alone decide.
    const bool marksMayFollow = m_edited && !KestrixThread::instance()->isIdle();
    return model.hasDeleteOrBlendMarks() || marksMayFollow;
}

bool CutoutHandOver::finish()
{
    if (m_finishing || !ZoModel::instance()->hasImage())
        return false;
    // Events can arrive during the wait, and with them a second finish(), which the flag turns
    // away. The rollback clears it on every return.
    const QScopedValueRollback finishing(m_finishing, true);

    if (!bringCutoutUpToDate())
        return false;
    if (!isHosted())
        return placeOnComposition();
    emit applied();
    return true;
}

void CutoutHandOver::edit(SavedCutoutState& state)
{
    if (!state.load())
        return;
    // Set after load(), because a null image signalled during loading would make forgetWork()
    // clear it again.
    m_editedState = &state;
    m_imageView.showViewTab(ViewTab::Cutout);
}

bool CutoutHandOver::isEditing(const SavedCutoutState* state) const
{
    // Null compares equal while no placed cut-out is being edited.
    return state == m_editedState;
}

bool CutoutHandOver::bringCutoutUpToDate()
{
    const int closedBefore = m_closedPictures;
    // The lambda ends the wait cursor before a warning can show.
    const bool current = [] {
        const WaitCursor waiting;
        return ZoModel::instance()->waitUntilCutoutCurrent();
    }();
    // The picture that was waited for is gone, so there is nothing to place and nothing to warn
    // about.
    if (m_closedPictures != closedBefore)
        return false;
    if (!current)
        showWarning(tr("The cut-out could not be created."));
    return current;
}

bool CutoutHandOver::placeOnComposition()
{
    ZoModel& model = *ZoModel::instance();
    QPoint origin;
    const QPixmap cutout = model.blendSourceImage()->opaquePixmap(&origin);
    if (cutout.isNull()) {
        showWarning(tr("The whole picture has been erased, so there is no cut-out to place.\n"
                       "Restore the part that you want to keep."));
        return false;
    }

    // newState also makes the choice further down: if set, its ownership moves into the command;
    // if null, the command refers to the edited item's state, which is not owned here.
    auto newState = m_editedState ? nullptr : std::make_unique<SavedCutoutState>();
    SavedCutoutState& state = newState ? *newState : *m_editedState;
    if (!state.save())
        return false;
    state.setCropOrigin(origin);

    // A new item goes to the middle of what is in view, which only a visible view knows.
    m_imageView.showViewTab(ViewTab::Compose);
    CommandMapper::instance()->execute(
        newState ? std::make_unique<CreateCutoutItemCommand>(cutout, std::move(newState))
                 : std::make_unique<CreateCutoutItemCommand>(cutout, state));
    // Every failure above returns before this, so the picture stays open and the work can go on.
    model.closeImage();
    return true;
}

void CutoutHandOver::forgetWork()
{
    m_editedState = nullptr;
    m_edited = false;
    ++m_closedPictures;
}
