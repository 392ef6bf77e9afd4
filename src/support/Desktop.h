// What code below the main window needs in order to speak to the person at the screen.
#pragma once

#include <QString>

class QMainWindow;
class QWidget;

/// The product's name as titles show it.
QString productTitle();

/// The parent of message boxes and dialogs. Null before the window exists and after it has gone.
QMainWindow* mainWindow();

/// Called by the main window's constructor.
void setMainWindow(QMainWindow* window);

/// A modal warning over the main window, with one OK button.
void showWarning(const QString& text, const QString& title = productTitle());

/// Shows a text in the main window's status bar, if there is a window. An empty text clears the
/// bar, and a time of 0 leaves the text until the next one.
void showStatusMessage(const QString& text, int milliseconds = 0);

/// Restores a minimised window and raises it, without activating it. Null is ignored.
void bringWindowToFront(QWidget* widget);

/// Shows the wait cursor for as long as it lives.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    Q_DISABLE_COPY_MOVE(WaitCursor)
};
