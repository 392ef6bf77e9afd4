/*
 * Starts the program: it installs the process-wide settings, parses the arguments, runs the
 * application and turns the expected failures into exit codes.
 */
#include "app/CommandLine.h"
#include "app/ExitCodes.h"
#include "app/Heap.h"
#include "app/VdApp.h"
#include "app/VdAppStandAlone.h"

#include <iostream>

namespace {

int run(const CommandLine& commandLine, char** argv)
{
    if (commandLine.wantsHelp) {
        std::cout << usage();
        return 0;
    }

    // Mapped before the application exists, since starting Qt may open files. It also outlives the
    // application, whose images use its pixels.
    std::optional<VdAppStandAlone> hostBridge;
    if (commandLine.handOver)
        hostBridge.emplace(*commandLine.handOver);

    // Qt sees the program's name alone, or it would take a picture called "-style" for an option.
    int argc = 1;
    VdApp application(argc, argv);
    return application.run(commandLine, hostBridge ? &*hostBridge : nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    exitOnUncaughtExceptions();
    shareOneHeapBetweenThreads();

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    // Anything else that is thrown passes these handlers and ends in the one for uncaught
    // exceptions.
    try {
        return run(parseCommandLine(arguments), argv);
    } catch (const UsageError&) {
        std::cerr << usage();
        return ExitUsage;
    } catch (const HostError& error) {
        std::cerr << "snapquilt: " << error.what() << '\n';
        return ExitHostFailure;
    }
}
