#pragma once

#include "support/ZoSubWindow.h"

class QSpinBox;
class Slider;
class ZoZoomWidget;

/// The sub-window that shows which part of the photo is in view, moves that part, and sets the
/// canvas's zoom. It serves the tool bar's zoom control also while it is hidden.
class NavigatorWindow : public ZoSubWindow {
    Q_OBJECT

public:
    NavigatorWindow(ZoZoomWidget* canvas, QWidget* parent);

    bool appliesDefaultGeometry() const override { return false; }
    ViewTabs viewTabs() const override { return ViewTab::Cutout; }

public slots:
    /// Positions run from -25 to 25. Zero is actual size, and five positions double the zoom.
    void syncBoxFromSliderSlot(int position);
    void zoomInSlot();
    void zoomOutSlot();

signals:
    /// The slider's position for the canvas's zoom, whenever that changes.
    void zoomSliderChange(int position);

private:
    void setUpZoomControls();
    void followCanvas();

    ZoZoomWidget* m_canvas;
    Slider* m_zoomSlider;
    QSpinBox* m_zoomBox;
};
