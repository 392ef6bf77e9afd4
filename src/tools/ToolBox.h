#pragma once

#include "support/ViewTab.h"
#include "tools/OwnedWidget.h"

#include <QObject>

#include <array>
#include <memory>

class EdgeBlendingTool;
class EdgeFindingTool;
class NoTool;
class QAction;
class QKeyEvent;
class ToolBarPalette;
class ToolFrontEnd;
class ToolOptions;
class ViewOptions;
class ZoTool;

/// The masking tools of the window, with their palette and options, wired to each other and to the
/// model. It keeps a usable tool current by itself.
///
/// Build it once the preferences and the engine thread exist and the front end can answer, and
/// before a picture is opened: its hidden edge-finding options are what starts the analysis. Its
/// widgets have no parent until the window places them.
class ToolBox : public QObject {
    Q_OBJECT

public:
    explicit ToolBox(ToolFrontEnd& frontEnd);
    ~ToolBox() override;

    /// Holds the brushes, Show Original and Edge Smoothing. The window adds its own entries.
    ToolBarPalette* palette() const;
    /// Shows the current tool's options page: the brush size.
    ToolOptions* sharedToolOptions() const;
    ViewOptions* viewOptions() const;

    /// In the palette's order: Flood Erase, Erase, Restore, Blend.
    std::array<ZoTool*, 4> brushes() const;
    QAction* increaseBrushSizeAction() const { return m_increaseBrushSize; }
    QAction* decreaseBrushSizeAction() const { return m_decreaseBrushSize; }
    QAction* edgeSmoothingAction() const { return m_edgeSmoothing; }

    /// For every key press and release that reaches the window. Escape and Ctrl+. cancel.
    void keyEvent(QKeyEvent* event);

public slots:
    /// For every change of the window's view tab, once the front end answers the new tab.
    void viewTabChanged(ViewTab tab);

private:
    void createTools();
    void createActions();
    void fillPalette();
    void followModel();

    void selectFallbackTool();
    void installPreferredBrush();
    void offerPreferredBrush();

    void imageChangedSlot();
    void toolChangedSlot(const ZoTool* tool);
    void showEdgeSmoothing();
    void updateEdgeDisplay();
    void updateEnabledness();

    ToolFrontEnd& m_frontEnd;
    OwnedWidget<ToolOptions> m_toolOptions;
    OwnedWidget<ViewOptions> m_viewOptions;
    OwnedWidget<ToolBarPalette> m_palette;

    std::unique_ptr<NoTool> m_noTool;
    std::unique_ptr<ZoTool> m_erase;
    std::unique_ptr<ZoTool> m_blend;
    std::unique_ptr<ZoTool> m_restore;
    std::unique_ptr<ZoTool> m_floodErase;
    std::unique_ptr<EdgeFindingTool> m_edgeFinding;
    std::unique_ptr<EdgeBlendingTool> m_edgeBlending;

    QAction* m_increaseBrushSize = nullptr;
    QAction* m_decreaseBrushSize = nullptr;
    QAction* m_edgeSmoothing = nullptr;
    QAction* m_showOriginal = nullptr;

    /// Set while a tool is being chosen on the user's behalf.
    bool m_choosing = false;
    /// Whether the user has picked a tool for the picture that is open.
    bool m_userHasChosen = false;
};
