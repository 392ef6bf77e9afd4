#pragma once

#include <QWidget>

class QAction;
class QScrollBar;
class ZoZoomWidget;

/// The page of the cut-out tab: the canvas with its scroll bars or, until there is a photo, a word
/// on how to open one. Takes pictures that are dropped on it.
class VdWorkspace : public QWidget {
    Q_OBJECT

public:
    explicit VdWorkspace(QWidget* parent = nullptr);

    ZoZoomWidget* canvas() const { return m_canvas; }

public slots:
    /// Shows the brush in the middle of the visible part of the picture.
    void showBrushBeingChangedBySlider();

signals:
    void openRequested();

protected:
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QWidget* createWelcome();
    QScrollBar* createScrollBar(Qt::Orientation orientation);
    void followCanvas();

    ZoZoomWidget* m_canvas;
    QWidget* m_welcome;
    QScrollBar* m_horizontalBar;
    QScrollBar* m_verticalBar;
};
