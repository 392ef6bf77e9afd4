/*
 * Keeps track of the one current tool and carries out the change to another. A change runs through
 * the tool's action: installSlot() triggers it, and selectToolSlot() then retires the old tool,
 * announces the new one and brings up its view tab. Changes in the model or the engine thread run
 * followUsability(), which updates the action and asks for a fallback when the current tool can no
 * longer be used.
 */
#include "tools/ZoTool.h"

#include "model/ZoModel.h"
#include "model/commands/KestrixThread.h"
#include "model/regions/ArrowTargets.h"
#include "model/regions/ZoRegion.h"
#include "picture/VdSourceImage.h"
#include "support/ShortcutText.h"
#include "support/ZoAction.h"
#include "tools/NoTool.h"
#include "tools/ToolFrontEnd.h"
#include "tools/options/ToolOptions.h"

#include <QActionGroup>
#include <QMouseEvent>

#include <utility>

namespace {

ZoTool* currentTool = nullptr;

}

ZoTool::ZoTool(const ToolDescription& description, const ToolContext& context)
    : m_context(context)
    , m_name(description.name)
    , m_action(new ZoAction(description.icon, m_name, this,
                            withShortcut(m_name, description.shortcut), description.shortcut))
{
    m_action->setCheckable(true);
    m_action->setActionGroup(&context.actionGroup);
    // A virtual call would not reach a derived class from here, so the action starts with the base
    // answer; setEnabledSlot() later asks the tool's own.
    m_action->setEnabled(ZoTool::isUsable());
    setHelpText(description.helpText);
    connect(m_action, &QAction::triggered, this, &ZoTool::selectToolSlot);

    const ZoModel* model = ZoModel::instance();
    connect(model, &ZoModel::activeRegionChanged, this, &ZoTool::followUsability);
    connect(model, &ZoModel::tellImageChanged, this, &ZoTool::followUsability);
    connect(model, &ZoModel::smegChanged, this, &ZoTool::followUsability);
    connect(KestrixThread::instance(), &KestrixThread::stateChanged, this,
            &ZoTool::followUsability);
}

ZoTool::~ZoTool()
{
    // Keeps current() from pointing at a destroyed tool.
    if (currentTool == this)
        currentTool = nullptr;
}

ZoTool* ZoTool::current()
{
    return currentTool;
}

void ZoTool::setHelpText(const QString& helpText)
{
    // The help text is appended after arg(), so a "%1" inside it is left alone.
    m_action->setWhatsThis(
        helpText.isEmpty() ? QString() : QStringLiteral("<p><b>%1</b></p>").arg(m_name) + helpText);
}

void ZoTool::trackButtonState(const QMouseEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (event->button() == Qt::LeftButton)
            setButtonState(ButtonState::Pressed);
        break;
    case QEvent::MouseButtonRelease:
        if (event->button() == Qt::LeftButton)
            setButtonState(ButtonState::Up);
        break;
    case QEvent::MouseMove:
        // A move is a drag only after a press seen here: after cancel(), moving with the button
        // still held leaves the state Up.
        if (event->buttons().testFlag(Qt::LeftButton) && m_buttonState != ButtonState::Up)
            setButtonState(ButtonState::Dragged);
        break;
    default:
        break;
    }
}

void ZoTool::cancel()
{
    resetButtonStates();

    ArrowTargets& targets = ZoModel::instance()->targets();
    // One call gives up one thing at most; the rest waits for the next call.
    if (targets.previewRect())
        targets.clearPreviewRect();
    else if (targets.activeRegion())
        targets.setActiveRegion(nullptr, ZoModel::Permanence::Lasting);
    else if (targets.activeForcedEdge())
        targets.setActiveForcedEdge(nullptr);
    else if (NoTool* noTool = NoTool::instance())
        noTool->installSlot();
}

bool ZoTool::isUsable() const
{
    return ZoModel::instance()->hasImage();
}

bool ZoTool::isInCurrentViewTab() const
{
    return viewTabs().testFlag(m_context.frontEnd.currentViewTab());
}

Shape::DrawMode ZoTool::regionOutlineMode(const ZoRegion* /*region*/) const
{
    return Shape::DrawMode::Outline;
}

void ZoTool::setEnabledSlot()
{
    m_action->setEnabled(isUsable());
}

bool ZoTool::installSlot()
{
    // A disabled action ignores trigger(), and the action may not have caught up with the model.
    setEnabledSlot();
    if (!isUsable()) {
        emit fallbackNeeded();
        return false;
    }
    // Triggering the action, rather than calling selectToolSlot(), also moves the group's check
    // mark and emits the group's triggered(), which ToolBox watches.
    if (currentTool != this)
        m_action->trigger();
    return true;
}

void ZoTool::resetButtonStates()
{
    m_buttonState = m_previousButtonState = ButtonState::Up;
}

void ZoTool::activate(ZoTool* /*previous*/)
{
    resetButtonStates();
}

void ZoTool::deactivate(ZoTool* /*next*/)
{
    resetButtonStates();
}

void ZoTool::selectToolSlot()
{
    // The checked action of an exclusive group can be triggered again.
    if (currentTool == this)
        return;

    ZoTool* previous = currentTool;
    // The old tool is still current() while it is deactivated.
    if (previous)
        previous->deactivate(this);
    currentTool = this;
    emit ZoModel::instance()->toolChanged(this);
    m_context.toolOptions.setTool(this);
    activate(previous);
    // Comes last: the change of tab can make ToolBox look for a fallback, which has to find this
    // tool current and activated.
    if (!isInCurrentViewTab())
        m_context.frontEnd.showViewTab(defaultViewTab());
}

void ZoTool::followUsability()
{
    setEnabledSlot();
    if (currentTool == this && !isUsable())
        emit fallbackNeeded();
}

void ZoTool::setButtonState(ButtonState state)
{
    // After a release the previous state tells a click, Pressed, from a drag, Dragged.
    m_previousButtonState = std::exchange(m_buttonState, state);
}
