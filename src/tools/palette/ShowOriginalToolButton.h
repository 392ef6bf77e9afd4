#pragma once

#include <QKeySequence>
#include <QToolButton>

#include <optional>

/// A button that stays down for as long as the mouse or its shortcut key is held. Every pressed()
/// is followed by exactly one released(), also when the window loses activation meanwhile.
class ShowOriginalToolButton : public QToolButton {
    Q_OBJECT

public:
    using QToolButton::QToolButton;

protected:
    bool event(QEvent* event) override;

private:
    struct KeyHold {
        int shortcutId;
        QKeySequence shortcut;
    };

    void beginKeyHold(int shortcutId);
    void endHold();
    void enableShortcutAgain(const KeyHold& hold);

    std::optional<KeyHold> m_keyHold;
};
