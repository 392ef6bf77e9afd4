#pragma once

#include <QProcess>

#include <functional>

/// A process that never outlives the test, even one that crashes or is killed.
///
/// Of the test's environment it sees only the search path, the private folders and the sanitizers'
/// options, so that the desktop of whoever runs the tests has no say.
class ChildProcess : public QProcess {
public:
    ChildProcess(const QString& program, const QStringList& arguments, const QString& display = {});
    ~ChildProcess() override;

    /// Throws when the process ends first, or when no working build would take so long.
    void await(const QString& what, const std::function<bool()>& condition);

    /// Waits for the end, and answers the exit code, or -1 after a signal.
    int awaitExit();
};
