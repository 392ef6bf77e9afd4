#pragma once

#include <QMainWindow>

#include <memory>

class CutoutHandOver;
class FileHandler;
class GliskWidget;
class ImageView;
class KestrixThread;
class NavigatorWindow;
class SaveQuestions;
class ToolBox;
class WindowActions;
class WindowFrontEnd;
class ZoomViewOptionsWidget;

/// The one window: a tab in which a photo is cut out, and a tab in which cut-outs are composed.
/// Under a host application there is only the first.
///
/// It makes the parts and joins them; what they do is their own business. It owns the engine thread
/// and the file handler. The run mode must be set before it is made, and the model must outlive it.
class VdMainWindow : public QMainWindow {
    Q_OBJECT

public:
    VdMainWindow();
    ~VdMainWindow() override;

    ImageView* imageView() const { return m_imageView; }
    GliskWidget* composeView() const { return m_composeView; }
    const WindowActions& windowActions() const { return *m_actions; }

    /// None: the bars cannot be hidden, and the View menu has the navigator.
    QMenu* createPopupMenu() override { return nullptr; }

signals:
    /// Save and Apply has a current cut-out in the host's result picture and is about to close the
    /// window. No other way of leaving says this.
    void cutoutApplied();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void createComposeTab();
    void createSubWindows();
    void createBars();
    void connectZoom();
    void connectFileActions();
    void connectEditActions();
    void connectComposeActions();
    void followViewTab();

    void finishCutout();
    bool finishShownCutout();
    bool mayClose();
    void endSession();
    void readSettings();
    void writeSettings() const;

    std::unique_ptr<KestrixThread> m_engine;
    ImageView* m_imageView;
    std::unique_ptr<CutoutHandOver> m_handOver;
    std::unique_ptr<SaveQuestions> m_questions;
    std::unique_ptr<WindowFrontEnd> m_frontEnd;
    std::unique_ptr<FileHandler> m_fileHandler;
    GliskWidget* m_composeView;
    std::unique_ptr<ToolBox> m_tools;
    std::unique_ptr<WindowActions> m_actions;
    NavigatorWindow* m_navigator;
    ZoomViewOptionsWidget* m_zoomControl;
    bool m_applied = false;
};
