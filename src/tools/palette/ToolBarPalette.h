#pragma once

#include "support/ViewTab.h"

#include <QMap>
#include <QPointer>
#include <QToolBar>

#include <optional>
#include <vector>

class ZoTool;

/// A tool bar that shows only the entries registered for the current view tab, and brings back the
/// tool that was in use when a tab was last left.
///
/// Where it remembers no tool, it triggers the tab's first enabled entry. Let a tool or a widget
/// lead each tab, never a command or a toggle.
class ToolBarPalette : public QToolBar {
    Q_OBJECT

public:
    explicit ToolBarPalette(QWidget* parent = nullptr);
    ~ToolBarPalette() override;

    /// A label becomes a heading in front of the entry, on the cut-out tab only.
    void addTool(ZoTool* tool, const QString& label = {}, bool separatorBefore = false);
    void addPaletteAction(QAction* action, ViewTabs tabs, const QString& label = {},
                          bool separatorBefore = false);
    /// Takes over the widget, and answers the action through which it is enabled or hidden. A tool
    /// button is kept in the style of the bar's own buttons.
    QAction* addPaletteWidget(QWidget* widget, ViewTabs tabs, const QString& label = {},
                              bool separatorBefore = false);

public slots:
    void viewChanged(ViewTab tab);
    /// Rebuilds the bar for the tab that it shows.
    void updateView();

private:
    struct PaletteEntry {
        /// Null for a plain action or a widget.
        ZoTool* tool;
        QAction* action;
        ViewTabs viewTabs;
        QString label;
        bool separatorBefore;
        QAction* labelAction = nullptr;
    };

    void registerEntry(PaletteEntry entry);
    void showEntry(PaletteEntry& entry);
    void showHeading(PaletteEntry& entry);
    void removeAllActions();
    QAction* currentToolsActionIn(ViewTab tab) const;
    QAction* actionToTrigger(ViewTab tab) const;
    void actionDestroyed(const QObject* action);

    std::vector<PaletteEntry> m_entries;
    std::optional<ViewTab> m_currentTab;
    QMap<ViewTab, QPointer<QAction>> m_remembered;
};
