#pragma once

#include <QStatusBar>

class ImageView;
class KestrixCommand;
class QLabel;
class QProgressBar;
class ViewOptions;
class ZoTool;

/// Says what the current tool is for, what the engine is doing and how far it has come, and how
/// large the picture is and is shown. It also breaks the news when the engine dies.
class WindowStatusBar : public QStatusBar {
    Q_OBJECT

public:
    WindowStatusBar(const ImageView* imageView, ViewOptions* viewOptions);

private:
    void followEngine();
    void showTool(const ZoTool* tool);
    void showCommand(const KestrixCommand* command);
    void showRest();
    void reportDeadEngine(const QString& reason);

    QLabel* m_toolHint;
    QLabel* m_activity;
    QProgressBar* m_progress;
};
