#pragma once

#include "support/LogStream.h"

#include <QApplication>

class VdAppStandAlone;
struct CommandLine;

/// The application: its settings, language, look and log, and the life of the main window.
class VdApp : public QApplication {
    Q_OBJECT

public:
    VdApp(int& argc, char** argv);
    ~VdApp() override;

    /// Shows the window until it closes, and answers the event loop's result. With a host bridge
    /// the window opens the host's pictures, and an applied cut-out goes back to the host.
    int run(const CommandLine& commandLine, VdAppStandAlone* hostBridge);

private:
    void initialise();
    void installTranslation(const QString& catalogue, const QString& folder);

    LogStream m_log;
};
