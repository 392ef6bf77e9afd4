/*
 * Holds the main window for code that does not know it, which can then show messages over it or in
 * its status bar.
 */
#include "support/Desktop.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QStatusBar>

namespace {

// Becomes null by itself when the window is deleted, so no one has to unregister it.
QPointer<QMainWindow> theMainWindow;

} // namespace

QString productTitle()
{
    return QStringLiteral("Snapquilt™");
}

QMainWindow* mainWindow()
{
    return theMainWindow;
}

void setMainWindow(QMainWindow* window)
{
    theMainWindow = window;
}

void showWarning(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, mainWindow());
    // The text may quote a file name, which must not be taken for markup.
    box.setTextFormat(Qt::PlainText);
    // Returns only once the box is closed; events are still handled meanwhile.
    box.exec();
}

void showStatusMessage(const QString& text, int milliseconds)
{
    if (theMainWindow)
        theMainWindow->statusBar()->showMessage(text, milliseconds);
}

void bringWindowToFront(QWidget* widget)
{
    if (!widget)
        return;
    QWidget* window = widget->window();
    // Clears just this one flag, so a maximised window comes back maximised.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
}

WaitCursor::WaitCursor()
{
    // Qt stacks override cursors, so nested objects each undo their own.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}
