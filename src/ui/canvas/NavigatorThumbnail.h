#pragma once

#include <QWidget>

class ZoZoomWidget;

/// The whole cut-out in small, with the part that the canvas shows framed. Pressing or dragging
/// brings that point to the middle of the canvas.
class NavigatorThumbnail : public QWidget {
    Q_OBJECT

public:
    explicit NavigatorThumbnail(ZoZoomWidget* canvas);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QTransform imageToThumbnail() const;

    ZoZoomWidget* m_canvas;
};
