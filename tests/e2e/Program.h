#pragma once

#include "VirtualDesktop.h"

#include <QRgb>

/// The built program on a desktop of its own, known only by what anyone can see of it: its windows,
/// the screen and its log. A wait that is not fulfilled throws, and a failed test shows the log.
class Program {
public:
    explicit Program(const QStringList& arguments);
    ~Program();

    const VirtualDesktop& desktop() const { return m_desktop; }
    ChildProcess& process() { return m_process; }

    /// Until the window whose title begins so has the keyboard.
    void awaitWindow(const QString& title);
    void awaitMainWindow() { awaitWindow("Snapquilt"); }

    /// Roughly the bounds of the screen's patches of that colour. Letters and lines don't count.
    QRect areaOf(QRgb colour) const;

    /// Waits for discOnPlainGround() to open, brushes along its top with Flood Erase, and waits
    /// until none of its ground is left on the screen.
    void floodEraseTheGround();

private:
    VirtualDesktop m_desktop;
    ChildProcess m_process;
};

/// The bounds of the pixels that pass the test.
QRect boundsOf(const QImage& picture, const std::function<bool(QRgb)>& test);

/// Whether no channel but alpha differs by more than rounding does.
bool isNear(QRgb colour, QRgb other);
