// The commands that walk, clear and count the image session's undo history.
#pragma once

#include "model/commands/StatusEditCommand.h"

/// Goes one step through the history, and on past any state whose undecided pixels a cut-out would
/// fill. That fill is a step of its own, so stopping there would only have it made again, and would
/// lose what could be redone.
class HistoryStepCommand : public StatusEditCommand {
    Q_OBJECT

protected:
    using Step = KxResult (*)(KxSession*, KxProgressCallback, int);
    using Count = KxResult (*)(KxSession*, int*);

    HistoryStepCommand(ZoModel* model, const QString& label);

    void walk(Step step, Count countSteps);
};

class KxCmdUndo : public HistoryStepCommand {
    Q_OBJECT

public:
    explicit KxCmdUndo(ZoModel* model);

    void execute() override;
};

class KxCmdRedo : public HistoryStepCommand {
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
