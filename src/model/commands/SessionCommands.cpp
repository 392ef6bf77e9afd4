/*
 * Carries the engine's library and its sessions from beginning to end. The engine does its work in
 * execute(), and what it creates reaches the model only in finished(), where the intended owner
 * may have gone in the meantime. The order matters: the library must be with the model before the
 * picture's session can begin, and that session must exist before a patch can get a sub-session.
 */
#include "model/commands/SessionCommands.h"

#include "model/ZoModel.h"
#include "model/commands/KestrixThread.h"
#include "model/regions/ArrowTargets.h"
#include "model/regions/ZoRegion.h"
#include "model/shapes/Shape.h"

KxCmdInit::KxCmdInit(ZoModel* model)
    : KestrixCommand(model, tr("Initializing..."), {.cancellable = false})
{}

KxCmdInit::~KxCmdInit()
{
    // Still set only if finished() never handed the library over, so it is ended either here or by
    // its new owner, not by both.
    if (m_library)
        KxFinish(m_library);
}

void KxCmdInit::execute()
{
    m_library = KxInit();
}

void KxCmdInit::finished()
{
    model()->session().setEngineLibrary(std::exchange(m_library, nullptr));
}

KxCmdFinish::KxCmdFinish(ZoModel* model)
    : KestrixCommand(model, tr("Finishing..."), {.cancellable = false})
{}

bool KxCmdFinish::prepare()
{
    // The model loses the library before the engine ends it, so commands prepared from now on
    // cannot pick it up. Null means that there is nothing to end.
    m_library = model()->session().engineLibrary();
    model()->session().setEngineLibrary(nullptr);
    return m_library != nullptr;
}

void KxCmdFinish::execute()
{
    succeeds(KxFinish(m_library));
}

KxCmdBeginSession::KxCmdBeginSession(ZoModel* model, ZoSession::SettingsPreservation preservation)
    : KestrixCommand(model, tr("Beginning Session..."), {.cancellable = false})
    , m_preservation(preservation)
{}

bool KxCmdBeginSession::prepare()
{
    if (!model()->session().isLive())
        return false;
    m_library = model()->session().engineLibrary();
    m_picture = model()->workingImageDescriptor();
    return true;
}

void KxCmdBeginSession::execute()
{
    m_session = KxBeginSession(m_library, m_picture.width, m_picture.height, m_picture.bytesPerLine,
                               m_picture.format, m_picture.pixels, nullptr, kxProgressCallback, 0);
}

void KxCmdBeginSession::finished()
{
    // The session may have stopped being live while the engine worked. Otherwise a null result
    // counts as a failed session, and a good one is put in place before sessionBegun() passes on
    // the settings that the engine chose.
    ZoSession& session = model()->session();
    if (!session.isLive()) {
        endOrphanedSession(m_session);
    } else if (!m_session) {
        session.sessionFailed();
    } else {
        model()->imageSegmentationStuff()->setSession(m_session);
        session.sessionBegun({m_session->tolerance, m_session->edgeWidth, m_session->edgeContrast,
                              m_session->textureFilter},
                             m_preservation);
    }
}

KxCmdBeginSubSession::KxCmdBeginSubSession(ZoModel* model, ZoRegion* region)
    : KestrixCommand(model, tr("Beginning Sub-Session..."), {.cancellable = false})
    , m_region(region)
{}

bool KxCmdBeginSubSession::prepare()
{
    m_parent = imageSession();
    if (m_parent && m_region)
        m_mask = m_region->mask();
    // The mask alone tells the whole story: it stays null without an image session, without the
    // patch or without a mask of its own.
    return m_mask != nullptr;
}

void KxCmdBeginSubSession::execute()
{
    m_subSession =
        KxBeginSubSession(m_parent, m_mask->descriptor(), 0, nullptr, kxProgressCallback, 0);
}

void KxCmdBeginSubSession::finished()
{
    // Without an image session the patch is not at fault, and gets another try with the next.
    if (!m_region || !imageSession()) {
        endOrphanedSession(m_subSession);
    } else if (!m_subSession) {
        model()->targets().removeRegion(m_region);
    } else {
        m_region->smeg().setSession(m_subSession);
        m_region->setOutline(m_subSession);
    }
}

KxCmdEndSession::KxCmdEndSession(ZoModel* model, KxSession* session)
    : KestrixCommand(model, tr("Ending Session..."), {.cancellable = false})
    , m_session(session)
{}

KxCmdEndSession::KxCmdEndSession(ZoModel* model, SegmentationStuff* smeg, Shape* shape)
    : KxCmdEndSession(model, static_cast<KxSession*>(nullptr))
{
    m_smeg = smeg;
    // Holds the mask until the command is destroyed, so it outlives the sessions that use it.
    m_mask = shape->takeSavedState();
}

KxCmdEndSession::KxCmdEndSession(ZoModel* model, std::unique_ptr<ZoRegion> region)
    : KxCmdEndSession(model, &region->smeg(), region->shape())
{
    // Moved only now, because the delegated constructor above still needed to read the patch.
    m_region = std::move(region);
}

KxCmdEndSession::~KxCmdEndSession() = default;

QString KxCmdEndSession::details() const
{
    return handleText(m_session) + ", " + handleText(m_analysisSession);
}

bool KxCmdEndSession::prepare()
{
    if (m_smeg) {
        // Taken when the command's turn comes and not in the constructor, so that a sub-session
        // begun by a command queued earlier is ended as well. Each setter hands back the session
        // that it replaces.
        m_session = m_smeg->setSession(nullptr);
        m_analysisSession = m_smeg->setAnalysisSession(nullptr);
    }
    return m_session || m_analysisSession;
}

void KxCmdEndSession::execute()
{
    for (KxSession* session : {m_session, m_analysisSession}) {
        // The first failure stops the loop, which leaves its result for finished() to raise.
        if (session && !succeeds(KxEndSession(session, kxProgressCallback, 0)))
            return;
    }
}

void endOrphanedSession(KxSession* session)
{
    if (session)
        KxEndSession(session, nullptr, 0);
}
