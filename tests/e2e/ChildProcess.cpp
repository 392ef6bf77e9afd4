/*
 * Starts a program in a reduced environment, waits for conditions that it brings about, and ends
 * it together with its object. The constructor returns only once the program runs, or throws.
 * awaitExit() is built on await(), so a program that hangs ends in the same exception there.
 */
#include "ChildProcess.h"

#include "fixtures/WaitUntil.h"

#include <sys/prctl.h>

#include <csignal>
#include <stdexcept>

namespace {

QProcessEnvironment plainEnvironment(const QString& display)
{
    QProcessEnvironment environment;
    for (const char* variable :
         {"PATH", "HOME", "TMPDIR", "XDG_RUNTIME_DIR", "ASAN_OPTIONS", "UBSAN_OPTIONS"})
        environment.insert(variable, qEnvironmentVariable(variable));
    environment.insert("DISPLAY", display);
    environment.insert("LANG", "C.UTF-8");
    // Or a session bus would be started, and stay.
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return environment;
}

} // namespace

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments,
                           const QString& display)
{
    setProcessEnvironment(plainEnvironment(display));
    setProcessChannelMode(ForwardedErrorChannel);
    // Runs in the child between fork and exec, so that the kernel sends SIGTERM when the starting
    // thread ends, even if no destructor runs.
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    start(program, arguments);
    if (!waitForStarted(-1))
        throw std::runtime_error("cannot start " + program.toStdString());
}

ChildProcess::~ChildProcess()
{
    // Politely, so that the X server takes its socket away.
    terminate();
    waitForFinished();
}

void ChildProcess::await(const QString& what, const std::function<bool()>& condition)
{
    bool holds = false;
    // The condition is asked before the state, so a program that fulfils it and ends at once still
    // succeeds. Once fulfilled, it is not asked again.
    const auto holdsOrNeverWill = [&] {
        holds = holds || condition();
        return holds || state() == NotRunning;
    };
    if (!waitUntil(holdsOrNeverWill) || !holds)
        throw std::runtime_error(qPrintable(program() + ": waited in vain for " + what));
}

int ChildProcess::awaitExit()
{
    await("its end", [this] { return state() == NotRunning; });
    return exitStatus() == NormalExit ? exitCode() : -1;
}
