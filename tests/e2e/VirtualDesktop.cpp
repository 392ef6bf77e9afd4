#include "VirtualDesktop.h"

#include "fixtures/Files.h"

#include <algorithm>

namespace {

constexpr QSize ScreenSize(1280, 900);

QStringList serverArguments(const QString& screenFolder)
{
    const QString screen = QString("%1x%2x24").arg(ScreenSize.width()).arg(ScreenSize.height());
    // Without -r a key would repeat when a busy machine is late in letting it go.
    return {"-displayfd", "1",        "-screen",   "0",         screen, "-fbdir",
            screenFolder, "-noreset", "-nocursor", "-nolisten", "tcp",  "-r"};
}

} // namespace

VirtualDesktop::VirtualDesktop()
    : m_server("Xvfb", serverArguments(m_folder.path()))
    , m_display(awaitDisplay())
    , m_windowManager("openbox", {"--config-file", OPENBOX_SETTINGS, "--startup", "echo ready"},
                      m_display)
{
    m_windowManager.await("its start",
                          [this] { return m_windowManager.readLine().startsWith("ready"); });
}

QString VirtualDesktop::awaitDisplay()
{
    m_server.await("a free display", [this] { return m_server.canReadLine(); });
    return ':' + m_server.readLine().trimmed();
}

void VirtualDesktop::press(const QString& keys) const
{
    send(QStringList("key") + keys.split(' '));
}

void VirtualDesktop::type(const QString& text) const
{
    send({"type", text});
}

void VirtualDesktop::drag(const QList<QPoint>& points) const
{
    const auto moveTo = [](QPoint point) {
        return QStringList{"mousemove", QString::number(point.x()), QString::number(point.y())};
    };
    QStringList commands = moveTo(points.first()) << "mousedown"
                                                  << "1";
    for (const QPoint point : points.sliced(1))
        commands += moveTo(point);
    send(commands << "mouseup"
                  << "1");
}

void VirtualDesktop::send(const QStringList& commands) const
{
    EXPECT_EQ(ChildProcess("xdotool", commands, m_display).awaitExit(), 0);
}

QString VirtualDesktop::focusedTitle() const
{
    // It fails when the window goes between the two questions, which is no title either.
    ChildProcess query("xdotool", {"getwindowfocus", "-f", "getwindowname"}, m_display);
    return query.awaitExit() == 0 ? query.readAll().trimmed() : QString();
}

QImage VirtualDesktop::screenshot() const
{
    // The server draws straight into this file, whose pixels follow a header and a colour table.
    const QByteArray dump = contentOf(m_folder.filePath("Xvfb_screen0"));
    QImage screen(ScreenSize, QImage::Format_RGB32);
    std::ranges::copy(dump.last(screen.sizeInBytes()), screen.bits());
    return screen;
}
