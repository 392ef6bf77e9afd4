#pragma once

#include <QPixmap>
#include <QWidget>

/// A miniature of a canvas: its proportions, its colour and its picture.
class PreviewWidget : public QWidget {
    Q_OBJECT

public:
    explicit PreviewWidget(QWidget* parent = nullptr);

    void setCanvas(QSize size, const QColor& colour, const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize m_canvasSize{1, 1};
    QColor m_colour = Qt::white;
    QPixmap m_picture;
};
