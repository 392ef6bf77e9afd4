// The entry point of the benchmarks that need widgets: an application with the program's look, no
// display, and settings that go away with the process.

#include "support/Look.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const QTemporaryDir sandbox;
    for (const char* variable : {"TMPDIR", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, sandbox.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");

    const QApplication application(argc, argv);
    QApplication::setOrganizationName("CalvioTech");
    QApplication::setApplicationName("Snapquilt");
    applyLook();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
