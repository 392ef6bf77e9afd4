// The commands that begin and end the engine's library and its sessions. None can be cancelled.
#pragma once

#include "model/ZoSession.h"
#include "model/commands/KestrixCommand.h"

#include <QPointer>

class PixelState;
class SegmentationStuff;
class Shape;
class ZoRegion;

class KxCmdInit : public KestrixCommand {
    Q_OBJECT

public:
    explicit KxCmdInit(ZoModel* model);
    ~KxCmdInit() override;

    void execute() override;
    void finished() override;

private:
    KxLibrary* m_library = nullptr; ///< Owned until the model has it.
};

class KxCmdFinish : public KestrixCommand {
    Q_OBJECT

public:
    explicit KxCmdFinish(ZoModel* model);

    bool prepare() override;
    void execute() override;
    void finished() override { raiseIfFaulted(); }

private:
    KxLibrary* m_library = nullptr;
};

/// Begins the session of the whole working picture.
class KxCmdBeginSession : public KestrixCommand {
    Q_OBJECT

public:
    KxCmdBeginSession(ZoModel* model, ZoSession::SettingsPreservation preservation);

    QString details() const override { return handleText(m_session); }
    bool prepare() override;
    void execute() override;
    void finished() override;

private:
    ZoSession::SettingsPreservation m_preservation;
    KxLibrary* m_library = nullptr;
    KxImage m_picture{};
    KxSession* m_session = nullptr;
};

/// Begins the sub-session in which a patch is edited. A patch that cannot have one is removed.
class KxCmdBeginSubSession : public KestrixCommand {
    Q_OBJECT

public:
    KxCmdBeginSubSession(ZoModel* model, ZoRegion* region);

    QString details() const override { return handleText(m_subSession); }
    bool prepare() override;
    void execute() override;
    void finished() override;

private:
    QPointer<ZoRegion> m_region;
    std::shared_ptr<const PixelState> m_mask;
    KxSession* m_parent = nullptr;
    KxSession* m_subSession = nullptr;
};

class KxCmdEndSession : public KestrixCommand {
    Q_OBJECT

public:
    /// Ends a session that nothing else refers to any more.
    KxCmdEndSession(ZoModel* model, KxSession* session);

    /// Ends the sessions that a patch has when the command's turn comes. Its shape gives up the
    /// mask that they use at once.
    KxCmdEndSession(ZoModel* model, SegmentationStuff* smeg, Shape* shape);

    /// The same for a patch that goes with the command.
    KxCmdEndSession(ZoModel* model, std::unique_ptr<ZoRegion> region);

    ~KxCmdEndSession() override;

    QString details() const override;
    bool prepare() override;
    void execute() override;
    void finished() override { raiseIfFaulted(); }

private:
    KxSession* m_session = nullptr;
    KxSession* m_analysisSession = nullptr;
    QPointer<SegmentationStuff> m_smeg;
    std::shared_ptr<const PixelState> m_mask;
    std::unique_ptr<ZoRegion> m_region;
};

/// For a finished() that finds the owner of its new session gone. A queued command would not do:
/// the queue may be closed, or hold the end of the session's parent already.
void endOrphanedSession(KxSession* session);
