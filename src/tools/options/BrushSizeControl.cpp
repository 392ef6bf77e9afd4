/*
 * Holds the brush size in a hidden spin box and lets a slider set it on a quadratic scale. Two
 * functions keep them in step, each blocking the signals of the widget that it writes to, since
 * rounding makes the conversion there and back inexact. Setting the size from code moves the
 * slider without emitting brushSizeSliderMoved().
 */
#include "tools/options/BrushSizeControl.h"

#include "tools/BrushingTool.h"
#include "tools/options/PersistentWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>

#include <cmath>

namespace {

constexpr int SmallestBrush = 1;
constexpr int LargestBrush = 400;
constexpr float SizeSpan = LargestBrush - SmallestBrush;
constexpr int SliderRange = 100;

int positionOf(int size)
{
    // The inverse of sizeAt(), rounded down: size 100 has the share 99 / 399 = 0.248, whose root
    // 0.498 gives position 49.
    const float share = static_cast<float>(size - SmallestBrush) * (1 / SizeSpan);
    return static_cast<int>(std::sqrt(share) * SliderRange);
}

int sizeAt(int position)
{
    // Position 50 has travelled 0.5; squared and times 399 that is 99.75, cut to 99, and so size
    // 100.
    const double travel = static_cast<float>(position) / SliderRange;
    return SmallestBrush + static_cast<int>(static_cast<float>(travel * travel) * SizeSpan);
}

} // namespace

BrushSizeControl::BrushSizeControl(QWidget* parent)
    : QWidget(parent)
    , m_slider(new QSlider(Qt::Horizontal))
    , m_sizeBox(new PersistentWidget<QSpinBox, int>(this, "ToolOptions/Common", "Size", 0, true))
{
    setObjectName("BrushSizeWidget");
    setToolTip(BrushingTool::tr("Brush size for painting masks ( [ ] )"));
    setWhatsThis(BrushingTool::tr(
        "<p><b>Brush Size</b> ( [ ] )</p><p>To change a brush size drag the <b>Size</b> slider or "
        "enter a value. Alternatively use the short-cut &lsquo;[&rsquo; and &lsquo;]&rsquo; keys "
        "for quick adjustments.</p><p>The brush cursor is displayed at the center of your image "
        "while you adjust the size slider so that you can see exactly how large your brush will "
        "be.</p><p><b><i>Note:</i></b> When using a <b>Wacom</b> tablet, pen pressure determines "
        "brush size.</p>"));

    auto* label = new QLabel(BrushingTool::tr("Brush Size"));
    label->setObjectName("BrushSizeLabel");

    m_sizeBox->setSuffix(BrushingTool::tr("px"));
    m_sizeBox->setRange(SmallestBrush, LargestBrush);
    m_sizeBox->hide();

    m_slider->setObjectName("BrushSizeSlider");
    m_slider->setRange(0, SliderRange);
    syncBrushSizeToSlider(brushSize());

    auto* layout = new QHBoxLayout(this);
    layout->setObjectName("BrushSizeLayout");
    layout->setContentsMargins({});
    layout->addWidget(label);
    layout->addWidget(m_slider);
    layout->addWidget(m_sizeBox);

    connect(m_sizeBox, &QSpinBox::valueChanged, this, &BrushSizeControl::syncBrushSizeToSlider);
    connect(m_slider, &QSlider::valueChanged, this, &BrushSizeControl::syncBrushSizeFromSlider);
    // Taking hold of the handle is reported even before the size changes.
    connect(m_slider, &QSlider::sliderPressed, this, &BrushSizeControl::brushSizeSliderMoved);
    connect(m_slider, &QSlider::sliderReleased, this, &BrushSizeControl::sliderReleased);
}

int BrushSizeControl::brushSize() const
{
    return m_sizeBox->value();
}

void BrushSizeControl::setBrushSize(int size)
{
    // The box clamps, so 500 becomes 400. Its valueChanged() then moves the slider, unless the
    // value was the same.
    m_sizeBox->setValue(size);
}

bool BrushSizeControl::isSliderDown() const
{
    return m_slider->isSliderDown();
}

void BrushSizeControl::syncBrushSizeToSlider(int size)
{
    // Unblocked, size 100 could move the slider to 49, which would write back size 96.
    const QSignalBlocker blocker(m_slider);
    m_slider->setValue(positionOf(size));
}

void BrushSizeControl::syncBrushSizeFromSlider(int position)
{
    // Unblocked, position 50 could set size 100, which would pull the slider back to 49.
    const QSignalBlocker blocker(m_sizeBox);
    m_sizeBox->setValue(sizeAt(position));
    emit brushSizeSliderMoved();
}
