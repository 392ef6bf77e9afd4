// The commands that walk, clear and count the image session's undo history.
#pragma once

#include "model/commands/StatusEditCommand.h"

class KxCmdUndo : public StatusEditCommand {
    Q_OBJECT

public:
    explicit KxCmdUndo(ZoModel* model);

    void execute() override;
};

class KxCmdRedo : public StatusEditCommand {
    Q_OBJECT

public:
    explicit KxCmdRedo(ZoModel* model);

    void execute() override;
};

class KxCmdClearUndoRedo : public StatusEditCommand {
    Q_OBJECT

public:
    explicit KxCmdClearUndoRedo(ZoModel* model);

    void execute() override;
    void finished() override { raiseIfFaulted(); }
};

/// Publishes the undo and redo counts. It is never submitted: the queue runs it on the GUI thread
/// after each command that alters the history.
class KxCmdNumAvailableUndoRedo : public KestrixCommand {
    Q_OBJECT

public:
    explicit KxCmdNumAvailableUndoRedo(ZoModel* model);

    bool prepare() override;
    void execute() override;
    void finished() override;

private:
    KxSession* m_session = nullptr;
    int m_undoCount = 0;
    int m_redoCount = 0;
};
