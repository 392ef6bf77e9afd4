#pragma once

#include "model/shapes/Shape.h"
#include "support/ViewTab.h"
#include "tools/OwnedWidget.h"

#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QKeySequence>
#include <QObject>

class QAction;
class QActionGroup;
class QKeyEvent;
class QMouseEvent;
class ToolFrontEnd;
class ToolOptions;
class ZoRegion;

/// What the tools of one window share. All of it outlives them.
struct ToolContext {
    ToolFrontEnd& frontEnd;
    QActionGroup& actionGroup;
    ToolOptions& toolOptions;
};

/// How a tool presents itself.
struct ToolDescription {
    QString name;
    QIcon icon = {};
    QKeySequence shortcut = {};
    QString helpText = {};
};

/// A way of working on the masking canvas. One tool is current at a time, chosen through its
/// checkable action in the exclusive group that all tools share.
///
/// The canvas hands mouse events to the current tool only while it isUsable() and
/// isInCurrentViewTab(), each after trackButtonState(). Positions are in image coordinates.
class ZoTool : public QObject {
    Q_OBJECT

public:
    enum class ButtonState { Up, Pressed, Dragged };

    ~ZoTool() override;

    /// Null only before the first tool is installed and after the current one is destroyed.
    static ZoTool* current();

    const QString& name() const { return m_name; }
    QAction* action() const { return m_action; }
    QWidget* optionsWidget() const { return m_optionsWidget; }
    void setHelpText(const QString& helpText);

    void trackButtonState(const QMouseEvent* event);
    ButtonState buttonState() const { return m_buttonState; }
    ButtonState previousButtonState() const { return m_previousButtonState; }

    virtual void mousePress(QMouseEvent* /*event*/, const QPointF& /*imagePos*/) {}
    virtual void mouseMove(QMouseEvent* /*event*/, const QPointF& /*imagePos*/) {}
    virtual void mouseRelease(QMouseEvent* /*event*/, const QPointF& /*imagePos*/) {}
    virtual void mouseDoubleClick(QMouseEvent* /*event*/, const QPointF& /*imagePos*/) {}
    virtual void keyEvent(QKeyEvent* /*event*/) {}
    /// Escape. Gives up the first there is of: the preview rectangle, the active region, the active
    /// forced edge, the tool itself.
    virtual void cancel();

    virtual bool isUsable() const;
    bool isInCurrentViewTab() const;
    virtual ViewTabs viewTabs() const { return ViewTab::Cutout; }
    virtual ViewTab defaultViewTab() const { return ViewTab::Cutout; }

    virtual QCursor cursor() const { return Qt::ArrowCursor; }
    virtual bool discardsPatchPreviewOnPress() const { return true; }
    /// Whether the canvas paints a brush outline, in outlineColour(), at the pointer.
    virtual bool usesBrush() const { return false; }
    virtual QColor outlineColour() const { return Qt::black; }
    virtual QColor strokeColour() const { return Qt::black; }
    /// The mode in which the canvas draws the region's shape.
    virtual Shape::DrawMode regionOutlineMode(const ZoRegion* region) const;

public slots:
    /// Enables the action exactly when the tool is usable.
    void setEnabledSlot();
    /// Makes the tool current if it is usable; otherwise asks for a fallback and answers false.
    bool installSlot();

signals:
    /// Another tool should be chosen: this one was asked for, or is current, but cannot be used.
    void fallbackNeeded();

protected:
    ZoTool(const ToolDescription& description, const ToolContext& context);

    /// The tool deletes the page with itself. Several tools may share one.
    void setOptionsWidget(QWidget* page) { m_optionsWidget.reset(page); }
    void resetButtonStates();

    virtual void activate(ZoTool* previous);
    virtual void deactivate(ZoTool* next);

private:
    void selectToolSlot();
    void followUsability();
    void setButtonState(ButtonState state);

    ToolContext m_context;
    QString m_name;
    QAction* m_action;
    OwnedWidget<QWidget> m_optionsWidget;
    ButtonState m_buttonState = ButtonState::Up;
    ButtonState m_previousButtonState = ButtonState::Up;
};
