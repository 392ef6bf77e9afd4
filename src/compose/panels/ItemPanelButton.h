#pragma once

#include "compose/commands/CommandMapper.h"

#include <QToolButton>

/// A button of the property panel. While it is showing, its shortcut works in the main window too:
/// Qt would confine that of a floating panel to the panel itself.
class PanelButton : public QToolButton {
    Q_OBJECT

public:
    PanelButton(const QString& iconPath, const QString& text, const QKeySequence& shortcut);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QAction* m_shortcutAction;
};

/// A panel button that runs a command of class T.
template <typename T>
class ItemPanelButton : public PanelButton {
public:
    ItemPanelButton(const QString& iconPath, const QString& text, const QKeySequence& shortcut)
        : PanelButton(iconPath, text, shortcut)
    {
        CommandMapper::instance()->bind<T>(this, &QToolButton::clicked);
    }
};
