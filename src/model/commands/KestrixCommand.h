#pragma once

#include <QObject>
#include <kestrix/kestrix.h>

#include <memory>

class VdSourceImage;
class ZoModel;

/// One piece of engine work, driven by KestrixThread through three stages that never overlap.
///
/// prepare() copies what the work needs out of the model, execute() uses nothing else, and
/// finished() takes the results back. A command keeps the pictures that were open when it was made
/// alive, so closing them never pulls memory from under the engine.
class KestrixCommand : public QObject {
    Q_OBJECT

public:
    /// Thrown by finished() when the engine has faulted. No command runs after that.
    struct Error {
        int code;
        QString message;
    };

    struct Traits {
        bool cancellable = true;
        bool countsAsChange = true;
        bool altersUndoStack = false;
    };

    ZoModel* model() const { return m_model; }

    /// What the status bar shows while it runs.
    const QString& label() const { return m_label; }

    /// For the log. Not to be asked while execute() may be running.
    virtual QString details() const { return {}; }

    bool cancellable() const { return m_traits.cancellable; }
    bool countsAsChange() const { return m_traits.countsAsChange; }
    bool altersUndoStack() const { return m_traits.altersUndoStack; }

    /// A forced command is not cancelled or discarded while the engine is alive.
    bool isForced() const { return m_forced; }

    /// The first failure among its engine calls. KxErrBadArgument if it never ran.
    KxResult result() const { return m_result; }

    /// On the GUI thread, at the last moment. False finishes the command without executing it.
    virtual bool prepare() { return true; }

    /// On the engine thread.
    virtual void execute() = 0;

    /// On the GUI thread, whether it executed or not.
    virtual void finished() {}

    /// On the GUI thread, in place of all three stages.
    virtual void discarded() {}

protected:
    KestrixCommand(ZoModel* model, QString label, Traits traits);

    /// Keeps a call's result, so that `succeeds(a()) && succeeds(b())` stops at the first failure.
    bool succeeds(KxResult result);
    /// Sets the result without a call, to let an earlier call's answer stand.
    void keepResult(KxResult result) { m_result = result; }
    void raiseIfFaulted() const;

    /// The session of the whole picture; null while there is none.
    KxSession* imageSession() const;

    /// The queue's change counter just after this command was submitted.
    int changeCounterAtSubmission() const { return m_changeCounterAtSubmission; }

    static QString handleText(const void* handle);

private:
    friend class KestrixThread;

    ZoModel* m_model;
    QString m_label;
    Traits m_traits;
    bool m_forced = false;
    int m_changeCounterAtSubmission = 0;
    KxResult m_result = KxErrBadArgument;
    std::shared_ptr<VdSourceImage> m_segSourceImage;
    std::shared_ptr<VdSourceImage> m_blendSourceImage;
};
