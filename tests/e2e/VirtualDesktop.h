#pragma once

#include "ChildProcess.h"

#include <QImage>
#include <QTemporaryDir>

/// An X server and a window manager of the test's own, with a keyboard and a mouse.
///
/// Input reaches a program in the order given, but nothing here waits for the program to act on it.
class VirtualDesktop {
public:
    VirtualDesktop();

    QString display() const { return m_display; }

    /// Key names as xdotool has them, with spaces between: "alt+c Down Return".
    void press(const QString& keys) const;
    void type(const QString& text) const;
    /// One point is a click.
    void drag(const QList<QPoint>& points) const;

    /// The title of the window that has the keyboard, or nothing.
    QString focusedTitle() const;
    QImage screenshot() const;

private:
    QString awaitDisplay();
    void send(const QStringList& commands) const;

    QTemporaryDir m_folder;
    ChildProcess m_server;
    QString m_display;
    ChildProcess m_windowManager;
};
