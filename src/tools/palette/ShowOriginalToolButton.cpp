/*
 * Handles the button's events so that a shortcut key can hold it down as the mouse does. A
 * shortcut starts a key hold, which grabs the keyboard so that the key's release arrives here;
 * that release, or a loss of focus, ends it.
 */
#include "tools/palette/ShowOriginalToolButton.h"

#include "support/LogStream.h"

#include <QKeyEvent>
#include <QShortcutEvent>

#include <utility>

bool ShowOriginalToolButton::event(QEvent* event)
{
    // While one of key and mouse holds the button, the other must not press it a second time.
    switch (event->type()) {
    case QEvent::Shortcut:
        if (!isDown())
            beginKeyHold(static_cast<QShortcutEvent*>(event)->shortcutId());
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
        if (m_keyHold)
            return true;
        break;
    case QEvent::KeyRelease:
        if (m_keyHold) {
            // A held key can send releases as part of its auto-repeat; only the real one ends the
            // hold.
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
                endHold();
            return true;
        }
        break;
    // After any of these the release would go elsewhere.
    case QEvent::FocusOut:
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
    case QEvent::EnabledChange:
        endHold();
        break;
    default:
        break;
    }
    return QToolButton::event(event);
}

void ShowOriginalToolButton::beginKeyHold(int shortcutId)
{
    // Otherwise the key's auto-repeat would arrive as further shortcuts.
    setShortcutEnabled(shortcutId, false);
    m_keyHold = {shortcutId, shortcut()};
    grabKeyboard();
    setDown(true);
    emit pressed();
}

void ShowOriginalToolButton::endHold()
{
    // Emptied before the keyboard is released, so that events arriving meanwhile find no hold to
    // end again. With nothing held, both blocks are skipped.
    if (const auto hold = std::exchange(m_keyHold, std::nullopt)) {
        enableShortcutAgain(*hold);
        releaseKeyboard();
    }
    if (isDown()) {
        setDown(false);
        emit released();
    }
}

void ShowOriginalToolButton::enableShortcutAgain(const KeyHold& hold)
{
    // The stored id belongs to the key sequence in force when the hold began, so it is used only
    // if that is unchanged.
    if (shortcut() == hold.shortcut) {
        setShortcutEnabled(hold.shortcutId, true);
        return;
    }
    LogStream::writeLine("Warning: Shortcut for ShowOriginalToolButton changed programmatically "
                         "during the time the user held the key down. This could affect turning "
                         "the shortcut back on.");
}
