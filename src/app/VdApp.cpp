/*
 * Sets up the application and runs its one main window. The constructor sets the names,
 * translations, preferences and look before run() creates the window. run() then opens the host's
 * pictures or the one named on the command line, waits for the event loop to end, and hands an
 * applied cut-out back.
 */
#include "app/VdApp.h"

#include "app/CommandLine.h"
#include "app/VdAppStandAlone.h"
#include "document/FileHandler.h"
#include "document/ImageIntake.h"
#include "model/ZoModel.h"
#include "support/AppPreferences.h"
#include "support/Look.h"
#include "ui/VdMainWindow.h"

#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

namespace {

void openPictureNamedIn(const CommandLine& commandLine)
{
    if (!commandLine.path.isEmpty())
        FileHandler::instance()->loadFile(commandLine.path);
    else if (!commandLine.address.isEmpty())
        receiveImageUrl(commandLine.address);
}

} // namespace

VdApp::VdApp(int& argc, char** argv)
    : QApplication(argc, argv)
{
    initialise();
}

VdApp::~VdApp()
{
    // The model shows the preferences' colours until it goes.
    ZoModel::destroyInstance();
    AppPreferences::destroyInstance();
}

void VdApp::initialise()
{
    setOrganizationName("CalvioTech");
    setOrganizationDomain("calviotech.example");
    setApplicationName("Snapquilt");
    setApplicationVersion(SNAPQUILT_VERSION);
    setDesktopFileName("snapquilt");

    installTranslation("qtbase", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Installed after Qt's own catalogue and therefore searched before it.
    installTranslation("snapquilt", ":/translations");
    AppPreferences::instance();
    applyLook();
}

void VdApp::installTranslation(const QString& catalogue, const QString& folder)
{
    // The locale's name follows the underscore, and shorter forms are tried in turn: for de_DE
    // first qtbase_de_DE, then qtbase_de. A translator that finds no catalogue stays unused until
    // the application deletes it.
    auto* translator = new QTranslator(this);
    if (translator->load(QLocale::system(), catalogue, "_", folder))
        installTranslator(translator);
}

int VdApp::run(const CommandLine& commandLine, VdAppStandAlone* hostBridge)
{
    setRunMode(commandLine.mode);
    // Declared before the window, because the connection below writes to it for as long as the
    // window lives.
    bool applied = false;
    VdMainWindow window;
    connect(&window, &VdMainWindow::cutoutApplied, this, [&applied] { applied = true; });
    if (hostBridge) {
        // Has to come first, since the bridge's pictures are null until then.
        hostBridge->takePictures();
        FileHandler::instance()->openImages(hostBridge->picture(), hostBridge->result());
    }

    window.show();
    // From the event loop, so that the picture is fitted to a window that has its size, and a
    // warning has a window to appear over.
    QTimer::singleShot(0, &window, [&commandLine] { openPictureNamedIn(commandLine); });
    const int result = exec();

    // Written once, after the loop has ended, however often the cut-out was applied. A HostError
    // from here leaves run() and reaches the caller.
    if (hostBridge && applied)
        hostBridge->writeResult();
    return result;
}
