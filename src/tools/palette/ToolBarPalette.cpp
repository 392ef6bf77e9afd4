/*
 * Fills a tool bar with the entries that belong to the current view tab. Tools, actions and
 * widgets all become entries through registerEntry(), and viewChanged() empties the bar and shows
 * the matching ones in the order of registration. It then triggers an action so that the current
 * tool suits the tab. Until the first viewChanged() there is no current tab, and entries are only
 * collected.
 */
#include "tools/palette/ToolBarPalette.h"

#include "tools/NoTool.h"

#include <QLabel>
#include <QToolButton>
#include <QWidgetAction>

#include <algorithm>
#include <utility>

ToolBarPalette::ToolBarPalette(QWidget* parent)
    : QToolBar(parent)
{}

ToolBarPalette::~ToolBarPalette()
{
    // The actions that are children of the bar go after the entries have.
    for (const PaletteEntry& entry : m_entries)
        disconnect(entry.action, &QObject::destroyed, this, nullptr);
}

void ToolBarPalette::addTool(ZoTool* tool, const QString& label, bool separatorBefore)
{
    registerEntry({tool, tool->action(), tool->viewTabs(), label, separatorBefore});
}

void ToolBarPalette::addPaletteAction(QAction* action, ViewTabs tabs, const QString& label,
                                      bool separatorBefore)
{
    registerEntry({nullptr, action, tabs, label, separatorBefore});
}

QAction* ToolBarPalette::addPaletteWidget(QWidget* widget, ViewTabs tabs, const QString& label,
                                          bool separatorBefore)
{
    // A tool button passed in as a widget is made to look like the bar's own and follows later
    // changes of icon size and style.
    if (auto* button = qobject_cast<QToolButton*>(widget)) {
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(iconSize());
        button->setToolButtonStyle(toolButtonStyle());
        connect(this, &QToolBar::iconSizeChanged, button, &QToolButton::setIconSize);
        connect(this, &QToolBar::toolButtonStyleChanged, button, &QToolButton::setToolButtonStyle);
    }

    auto* action = new QWidgetAction(this);
    // The action takes ownership of the widget, and the bar owns the action.
    action->setDefaultWidget(widget);
    addPaletteAction(action, tabs, label, separatorBefore);
    return action;
}

void ToolBarPalette::viewChanged(ViewTab tab)
{
    // Must happen before the trigger below can change the current tool. If that tool has no entry
    // in the tab being left, null is stored, and the next visit falls back to the first enabled
    // entry.
    if (m_currentTab)
        m_remembered[*m_currentTab] = currentToolsActionIn(*m_currentTab);
    m_currentTab = tab;

    removeAllActions();
    for (PaletteEntry& entry : m_entries) {
        if (entry.viewTabs.testFlag(tab))
            showEntry(entry);
    }

    const ZoTool* tool = ZoTool::current();
    if (QAction* action = actionToTrigger(tab))
        action->trigger();
    else if (tool && !tool->viewTabs().testFlag(tab))
        NoTool::instance()->installSlot();
}

void ToolBarPalette::updateView()
{
    if (m_currentTab)
        viewChanged(*m_currentTab);
}

void ToolBarPalette::registerEntry(PaletteEntry entry)
{
    connect(entry.action, &QObject::destroyed, this, &ToolBarPalette::actionDestroyed);
    // Shown before it is moved into the list, because showEntry() may store a heading action in
    // it.
    if (m_currentTab && entry.viewTabs.testFlag(*m_currentTab))
        showEntry(entry);
    m_entries.push_back(std::move(entry));
}

void ToolBarPalette::showEntry(PaletteEntry& entry)
{
    if (m_currentTab == ViewTab::Cutout && !entry.label.isEmpty())
        showHeading(entry);
    if (entry.separatorBefore)
        addSeparator();
    addAction(entry.action);
}

void ToolBarPalette::showHeading(PaletteEntry& entry)
{
    if (!actions().isEmpty())
        addSeparator();

    // removeAllActions() takes a heading off the bar without deleting it, so the same one is used
    // each time.
    if (entry.labelAction) {
        addAction(entry.labelAction);
    } else {
        auto* heading = new QLabel(entry.label);
        heading->setAlignment(Qt::AlignCenter);
        entry.labelAction = addWidget(heading);
    }
}

QAction* ToolBarPalette::currentToolsActionIn(ViewTab tab) const
{
    const auto entry = std::ranges::find_if(m_entries, [tab](const PaletteEntry& candidate) {
        // NoTool is left out, so that having no tool is never remembered as a choice.
        return candidate.tool && candidate.tool == ZoTool::current()
            && candidate.tool != NoTool::instance() && candidate.viewTabs.testFlag(tab);
    });
    return entry != m_entries.end() ? entry->action : nullptr;
}

void ToolBarPalette::removeAllActions()
{
    // actions() returns a copy of the list, so removing from the bar does not disturb the loop.
    for (QAction* action : actions()) {
        removeAction(action);
        // Separators are made anew each time that the bar is filled.
        if (action->isSeparator() && action->parent() == this)
            delete action;
    }
}

QAction* ToolBarPalette::actionToTrigger(ViewTab tab) const
{
    // A tool that was chosen from another tab brings its own tab up, and must not be replaced.
    if (QAction* chosen = currentToolsActionIn(tab))
        return chosen;
    if (QAction* remembered = m_remembered.value(tab))
        return remembered;

    const auto first = std::ranges::find_if(m_entries, [tab](const PaletteEntry& entry) {
        return entry.viewTabs.testFlag(tab) && entry.action->isEnabled();
    });
    return first != m_entries.end() ? first->action : nullptr;
}

void ToolBarPalette::actionDestroyed(const QObject* action)
{
    // The action is already being destroyed here, so only its address is compared.
    std::erase_if(m_entries, [action](const auto& entry) { return entry.action == action; });
}
