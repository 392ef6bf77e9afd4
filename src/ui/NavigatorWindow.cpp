/*
 * Shows and sets the canvas's zoom through a logarithmic slider, a percent box and step buttons.
 * The canvas holds the one true zoom: each control calls setZoom(), and viewChanged brings the
 * result back to followCanvas(), which updates both controls and passes the slider position on.
 * The controls may therefore round without changing the zoom itself.
 */
#include "ui/NavigatorWindow.h"

#include "support/Slider.h"
#include "ui/canvas/NavigatorThumbnail.h"
#include "ui/canvas/ZoZoomWidget.h"

#include <QGridLayout>
#include <QSlider>
#include <QSpinBox>

#include <cmath>

namespace {

// With five positions to a doubling, 25 reaches five doublings each way, from 1/32 to 32 times
// actual size.
constexpr int SliderReach = 25;
// A double, so that dividing an int position by it keeps the fraction: position 1 gives 2^0.2,
// about 1.15.
constexpr double PositionsPerDoubling = 5;
constexpr double StepsPerDoubling = 2;
/// Keeps a zoom that lies on a step, but for rounding, from stepping to itself.
constexpr double StepTolerance = 0.01;

int percent(double zoom)
{
    return qRound(zoom * 100);
}

/// The next of ... 50 %, 71 %, 100 %, 141 %, 200 % ... in a direction, 1 or -1.
double steppedZoom(double zoom, int direction)
{
    // Multiplying by the direction lets one floor() serve both ways. From 1.2, steps is about 0.53
    // going in, which leads to 2^0.5 or 141 %; going out it is -0.53, which floors to -1 and leads
    // to 2^0 or 100 %.
    const double steps = direction * std::log2(zoom) * StepsPerDoubling;
    return std::exp2(direction * (std::floor(steps + StepTolerance) + 1) / StepsPerDoubling);
}

} // namespace

NavigatorWindow::NavigatorWindow(ZoZoomWidget* canvas, QWidget* parent)
    : ZoSubWindow("Navigator", tr("Navigator"), nullptr, {}, parent)
    , m_canvas(canvas)
    , m_zoomSlider(new Slider(Qt::Horizontal))
    , m_zoomBox(new QSpinBox)
{
    setUpZoomControls();

    auto* content = new QWidget;
    auto* layout = new QGridLayout(content);
    layout->addWidget(new NavigatorThumbnail(canvas), 0, 0, 1, 2);
    layout->addWidget(m_zoomSlider, 1, 0);
    layout->addWidget(m_zoomBox, 1, 1);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(2, 1);
    setWidget(content);

    connect(canvas, &ZoZoomWidget::viewChanged, this, &NavigatorWindow::followCanvas);
    // viewChanged reports later changes only, so the controls take their first values here.
    followCanvas();
}

void NavigatorWindow::syncBoxFromSliderSlot(int position)
{
    m_canvas->setZoom(std::exp2(position / PositionsPerDoubling));
}

void NavigatorWindow::zoomInSlot()
{
    // Steps from the canvas's exact zoom, as the slider's position is rounded.
    m_canvas->setZoom(steppedZoom(m_canvas->view().zoom(), 1));
}

void NavigatorWindow::zoomOutSlot()
{
    m_canvas->setZoom(steppedZoom(m_canvas->view().zoom(), -1));
}

void NavigatorWindow::setUpZoomControls()
{
    m_zoomSlider->slider()->setRange(-SliderReach, SliderReach);
    m_zoomSlider->setNudgeIcons(QIcon(":/images/fun/navigation16pix/zoom_out.png"),
                                QIcon(":/images/fun/navigation16pix/zoom_in.png"), true);
    m_zoomSlider->setToolTips(tr("Adjust zoom level"), tr("Zoom Out"), tr("Zoom In"));
    connect(m_zoomSlider->slider(), &QSlider::valueChanged, this,
            &NavigatorWindow::syncBoxFromSliderSlot);
    connect(m_zoomSlider, &Slider::requestNudgeUp, this, &NavigatorWindow::zoomInSlot);
    connect(m_zoomSlider, &Slider::requestNudgeDown, this, &NavigatorWindow::zoomOutSlot);

    m_zoomBox->setRange(percent(CanvasGeometry::LowestZoom), percent(CanvasGeometry::HighestZoom));
    m_zoomBox->setSuffix(tr("%"));
    m_zoomBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Otherwise typing 150 would set the zoom to 1 % and 15 % on the way.
    m_zoomBox->setKeyboardTracking(false);
    connect(m_zoomBox, &QSpinBox::valueChanged, this,
            [this](int value) { m_canvas->setZoom(value / 100.0); });
}

void NavigatorWindow::followCanvas()
{
    const double zoom = m_canvas->view().zoom();
    const int position = qRound(std::log2(zoom) * PositionsPerDoubling);

    // Without the blockers the rounded values would come back as new zooms: 1.2 rounds to position
    // 1, which would pull the canvas to about 1.15.
    const QSignalBlocker silentSlider(m_zoomSlider->slider());
    const QSignalBlocker silentBox(m_zoomBox);
    m_zoomSlider->slider()->setValue(position);
    m_zoomBox->setValue(percent(zoom));
    widget()->setEnabled(m_canvas->hasPicture());
    // Sent on each viewChanged, even if the rounded position is the same as before.
    emit zoomSliderChange(position);
}
