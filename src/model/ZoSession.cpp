/*
 * Takes the engine session through its states by queuing commands on the KestrixThread.
 * openSession() lets earlier commands run out, request() then queues the status image and the
 * session, and sessionBegun() or sessionFailed() records the outcome. tearDown() works from any
 * state and leaves Closed behind, while the library itself lasts across sessions until
 * finishLibrary().
 */
#include "model/ZoSession.h"

#include "model/ModelFrontEnd.h"
#include "model/ZoModel.h"
#include "model/commands/KestrixThread.h"
#include "model/commands/SessionCommands.h"
#include "model/commands/StatusImageCommands.h"
#include "model/options/SegmentationStuff.h"
#include "model/regions/ArrowTarget.h"
#include "model/regions/ArrowTargets.h"
#include "model/status/ZoStatusArray.h"
#include "picture/VdSourceImage.h"
#include "support/AppPreferences.h"

#include <QTimer>

ZoSession::ZoSession(ZoModel& model)
    : m_model(model)
{}

ZoSession::~ZoSession()
{
    // Only when the queue went before it had run the library's end.
    if (m_library)
        KxFinish(m_library);
}

void ZoSession::openSession(SettingsPreservation preservation)
{
    if (m_state != State::Closed)
        tearDown();

    KestrixThread* thread = KestrixThread::instance();
    const bool programIsClosing = !thread || !thread->isOpen();
    if (programIsClosing)
        return;

    m_preservation = preservation;
    // Submits the library's start only once; finishLibrary() resets the flag, so the next session
    // starts it again.
    if (!std::exchange(m_libraryWanted, true))
        thread->submit(std::make_unique<KxCmdInit>(&m_model));

    // When nothing is left to run, the session is requested at once. Otherwise closureComplete
    // brings it on, with the front end busy meanwhile.
    if (thread->closeDown()) {
        thread->reopen();
        request();
        return;
    }
    m_state = State::Draining;
    m_drained = connect(thread, &KestrixThread::closureComplete, this, [this] {
        stopDraining();
        request();
    });
    m_model.frontEnd().setBusy(true);
}

void ZoSession::stopDraining()
{
    if (m_state != State::Draining)
        return;
    m_state = State::Closed;
    disconnect(m_drained);
    if (KestrixThread* thread = KestrixThread::instance())
        thread->reopen();
    m_model.frontEnd().setBusy(false);
}

void ZoSession::request()
{
    m_state = State::Requested;
    m_model.segSourceImage()->makeWorkingImage(m_model.resolutionDivisor());

    submitCommand(std::make_unique<KxCmdNewStatusImage>(&m_model));
    submitCommand(std::make_unique<KxCmdBeginSession>(&m_model, m_preservation));
    emit requested();
}

void ZoSession::sessionBegun(const EdgeFindingParams& defaults, SettingsPreservation preservation)
{
    EDOs& options = m_model.imageSegmentationStuff()->options();
    // The defaults are recorded in either case; the shown values follow them only for fresh
    // settings that are not persisted.
    options.setDefaults(defaults);
    if (preservation == FreshSettings && !AppPreferences::instance()->persistOptions())
        options.setShown(defaults);
    options.forEach(&ZoValueB::apply);
    options.forEach(&ZoValueB::store);

    m_state = State::Begun;

    // Only now, behind the reset to keep and a project's statuses: the first would skip flagged
    // pixels, and the second would wipe the flags.
    for (ArrowTarget* target : m_model.targets().all())
        target->beginSession();
    emit m_model.sessionHasBegun();
}

void ZoSession::sessionFailed()
{
    m_state = State::Failed;

    // From the event loop, so that the queue does not stand still behind a message box.
    QTimer::singleShot(0, this, [this] {
        m_model.frontEnd().warn(
            tr("The picture could not be prepared for cutting out, so brush "
               "strokes will have no effect.\nThere may not be enough memory."));
    });
}

void ZoSession::tearDown()
{
    // Drops the connection too, so a request that was still waiting for the queue does not fire
    // after the close.
    stopDraining();
    m_state = State::Closed;
    ++m_serial;

    // Cancelled before the ending commands are queued, which would otherwise be cancelled too.
    if (KestrixThread* thread = KestrixThread::instance())
        thread->cancelCommandsSlot();
    m_model.targets().clearPreviewRect();
    m_model.targets().endArrowTargetSessions();

    // The options let go of the session before the command that ends it is queued, so they no
    // longer hold it when it ends.
    if (KxSession* session = m_model.imageSegmentationStuff()->setSession(nullptr)) {
        submitCommand(std::make_unique<KxCmdEndSession>(&m_model, session));
        emit m_model.kxUndoStackChanged(0, 0);
    }
    if (m_model.engineStatusImage())
        submitCommand(std::make_unique<KxCmdDeleteStatusImage>(&m_model));
    m_model.statusArray().dropPendingImage();
}

void ZoSession::finishLibrary()
{
    // Does nothing when the library was not asked for or this has run already. Called after
    // tearDown(), so that the session ends first.
    if (std::exchange(m_libraryWanted, false))
        submitCommand(std::make_unique<KxCmdFinish>(&m_model));
}
