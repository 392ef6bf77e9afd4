#pragma once

#include <QObject>
#include <QPointer>

class KestrixCommand;
class ZoModel;

/// Keeps the cut-out up with the statuses and the blend ratio. A request replaces the one before it
/// instead of waiting behind it.
class AutoCut : public QObject {
    Q_OBJECT

public:
    explicit AutoCut(ZoModel& model);

    /// Whether the queue is idle and the cut-out includes every change that it has counted.
    bool isCutoutCurrent() const;

    /// See ZoModel::waitUntilCutoutCurrent().
    bool waitUntilCutoutCurrent();

    /// The queue's change counter as it stood when the last successful whole cut-out was submitted,
    /// or OutOfDate.
    int cutoutChangeCount() const { return m_cutoutChangeCount; }
    void setCutoutChangeCount(int count) { m_cutoutChangeCount = count; }

    /// A count that opening a session already leaves behind.
    static constexpr int OutOfDate = 1;

public slots:
    /// Does nothing unless a session has begun.
    void cutoutNeededSlot();

signals:
    void busyStateChangedTo(bool busy);

private:
    void cutoutCmdFinishedSlot();

    ZoModel& m_model;
    bool m_busy = false;
    QPointer<KestrixCommand> m_pendingCommand;
    int m_cutoutChangeCount = OutOfDate;
};
