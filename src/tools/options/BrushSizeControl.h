#pragma once

#include <QWidget>

class QSlider;
class QSpinBox;

/// The store of the brush size, which survives to the next run, and the slider that sets it. The
/// slider is quadratic: half its travel covers the smallest quarter of the sizes.
class BrushSizeControl : public QWidget {
    Q_OBJECT

public:
    explicit BrushSizeControl(QWidget* parent = nullptr);

    /// In pixels of the working picture, from 1 to 400.
    int brushSize() const;
    /// Clamps the size.
    void setBrushSize(int size);
    bool isSliderDown() const;

signals:
    /// The slider has been taken hold of, or has changed the size.
    void brushSizeSliderMoved();
    void sliderReleased();

private:
    void syncBrushSizeToSlider(int size);
    void syncBrushSizeFromSlider(int position);

    QSlider* m_slider;
    QSpinBox* m_sizeBox;
};
