/*
 * Turns clicks and slider moves in the zoom tool bar into signals for the tab that is showing, and
 * moves the slider when a new zoom is reported from outside. m_mode decides which signals go out
 * and which stored value the slider shows: a proportion from 0 to 1 for the compose tab, a slider
 * position for the cut-out tab. The person's moves leave through zoomSliderChangedSlot(); stored
 * values reach the slider through showSliderPosition(), which emits nothing, so the two directions
 * cannot set each other off.
 */
#include "compose/panels/ZoomViewOptionsWidget.h"

#include "compose/GliskWidget.h"
#include "compose/panels/SliderPosition.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

#include <cmath>

namespace {

constexpr int SliderMinimum = -25;
constexpr int SliderMaximum = 25;
constexpr int SliderWidth = 130;

// The button is made without a parent; adding it to the row layout gives it one.
QToolButton* newButton(const QString& iconPath, const QString& text, const QString& toolTip,
                       const QString& whatsThis)
{
    auto* button = new QToolButton;
    button->setIcon(QIcon(iconPath));
    button->setText(text);
    button->setToolTip(toolTip);
    button->setWhatsThis(whatsThis);
    return button;
}

} // namespace

ZoomViewOptionsWidget::ZoomViewOptionsWidget(QWidget* parent)
    : QWidget(parent)
    , m_slider(new QSlider(Qt::Horizontal))
{
    // A plain QWidget subclass does not paint a style sheet's background without this.
    setAttribute(Qt::WA_StyledBackground);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);

    QToolButton* actualPixels =
        newButton(QStringLiteral(":/images/fun/navigation16pix/actual_size.png"), tr("1:1"),
                  tr("Show image with no zoom"),
                  tr("<p><b>Actual Pixels</b></p><p>Shows your image in its original form, with no "
                     "zoom.</p>"));
    QToolButton* fitScreen =
        newButton(QStringLiteral(":/images/fun/navigation16pix/fit_to_screen.png"), tr("Fit"),
                  tr("Fit image on screen"),
                  tr("<p><b>Fit Screen</b></p><p>Adjusts the zoom level of your image, "
                     "automatically, to fit on your screen.</p>"));

    m_slider->setMaximumWidth(SliderWidth);
    m_slider->setRange(SliderMinimum, SliderMaximum);
    m_slider->setToolTip(tr("Adjust zoom level"));
    m_slider->setWhatsThis(tr("<p><b>Zoom Level</b></p><p>Drag the slider to adjust the zooming; "
                              "left to zoom out, right to zoom in.</p>"));
    // A new slider stands at 0, whereas the initial proportion of 0 belongs at -25.
    showSliderPosition();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addWidget(new QLabel(tr("Zoom:")));
    row->addWidget(actualPixels);
    row->addWidget(fitScreen);
    row->addWidget(m_slider);

    connect(actualPixels, &QToolButton::clicked, this, &ZoomViewOptionsWidget::actualPixelsSlot);
    connect(fitScreen, &QToolButton::clicked, this, &ZoomViewOptionsWidget::fitScreenSlot);
    connect(m_slider, &QSlider::valueChanged, this, &ZoomViewOptionsWidget::zoomSliderChangedSlot);
}

void ZoomViewOptionsWidget::connectViews(GliskWidget* composeView)
{
    m_composeView = composeView;
    connect(this, &ZoomViewOptionsWidget::composition_actualPixelsSignal, composeView,
            &GliskWidget::zoomTo100PercentSlot);
    connect(this, &ZoomViewOptionsWidget::composition_fitScreenSignal, composeView,
            &GliskWidget::fitImageOnScreenSlot);
    connect(this, &ZoomViewOptionsWidget::composition_zoomProportion, composeView,
            &GliskWidget::setZoomProportion);
    connect(composeView, &GliskWidget::zoomProportion, this,
            &ZoomViewOptionsWidget::setCompositionZoomProportion);
    // Has to follow the connections, or the view would not get the request and a zoom it reports
    // in answer would not reach the slider.
    emit composition_fitScreenSignal();
}

void ZoomViewOptionsWidget::zoomIn()
{
    // Moving the slider is enough, since its valueChanged signal sends the new zoom. At the end of
    // the range the value stays the same and nothing is sent.
    if (m_mode == Mode::Composition)
        m_slider->triggerAction(QSlider::SliderPageStepAdd);
    else
        emit edit_zoomIn();
}

void ZoomViewOptionsWidget::zoomOut()
{
    if (m_mode == Mode::Composition)
        m_slider->triggerAction(QSlider::SliderPageStepSub);
    else
        emit edit_zoomOut();
}

void ZoomViewOptionsWidget::fitScreenSlot()
{
    if (m_mode == Mode::Composition)
        emit composition_fitScreenSignal();
    else
        emit edit_fitScreenSignal();
}

void ZoomViewOptionsWidget::actualPixelsSlot()
{
    if (m_mode == Mode::Composition)
        emit composition_actualPixelsSignal();
    else
        emit edit_actualPixelsSignal();
}

void ZoomViewOptionsWidget::zoomSliderChangedSlot(int value)
{
    if (m_mode == Mode::Edit) {
        m_editSliderValue = value;
        emit edit_zoomSliderChanged(value);
        return;
    }
    // Maps -25 to 0, 0 to 0.5 and 25 to 1; position 5 gives 30 / 50 = 0.6.
    m_compositionProportion = qreal(value - SliderMinimum) / (SliderMaximum - SliderMinimum);
    // Without a view, before connectViews() or after the view is destroyed, the centre is the
    // origin.
    const QPointF centre = m_composeView ? m_composeView->visibleSceneRect().center() : QPointF();
    emit composition_zoomProportion(m_compositionProportion, centre);
}

void ZoomViewOptionsWidget::setCompositionZoomProportion(qreal proportion)
{
    m_compositionProportion = proportion;
    showSliderPosition();
}

void ZoomViewOptionsWidget::setEditZoomSliderValue(int value)
{
    m_editSliderValue = value;
    showSliderPosition();
}

void ZoomViewOptionsWidget::viewTabChanged(ViewTab tab)
{
    m_mode = tab == ViewTab::Cutout ? Mode::Edit : Mode::Composition;
    showSliderPosition();
}

void ZoomViewOptionsWidget::showSliderPosition()
{
    // Unblocked, setValue() would send the truncated position back as a new zoom: 0.55 lies at
    // 2.5, shows as 2 and would return as 0.54.
    const QSignalBlocker silence(m_slider);
    m_slider->setValue(m_mode == Mode::Edit ? m_editSliderValue
                                            : sliderPosition(std::lerp(SliderMinimum, SliderMaximum,
                                                                       m_compositionProportion)));
}
