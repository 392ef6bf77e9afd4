// The two bars that frame the image view.
#pragma once

class ImageView;
class QMenu;
class QToolBar;
class QWidget;
class ToolBox;
class WindowActions;

/// The bar along the top: the tabs, the brush size, undo and redo, and the zoom control.
QToolBar* createTopBar(const ImageView& imageView, const ToolBox& tools,
                       const WindowActions& actions, QWidget* zoomControl);

/// Completes the tools' palette into the bar down the side, where each tab ends in its next step:
/// Finish, or Export.
QToolBar* completePalette(const ToolBox& tools, const WindowActions& actions, QMenu* backgrounds);
