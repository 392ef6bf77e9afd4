/*
 * Places a QSlider between two optional end widgets and turns clicks on them into single steps.
 * The constructor adds only the slider; setNudgeIcons() adds the ends, and setToolTips() has to
 * follow it if they are to have tips.
 */
#include "support/Slider.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMetaMethod>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

Slider::Slider(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent)
    , m_layout(new QBoxLayout(
          orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::BottomToTop, this))
    , m_slider(new QSlider(orientation))
{
    m_layout->setObjectName("Slider::layout_");
    m_layout->setContentsMargins({});
    m_layout->addWidget(m_slider, 1);
}

void Slider::setNudgeIcons(const QIcon& downIcon, const QIcon& upIcon, bool asButtons)
{
    // Deleting a widget also takes it out of the layout, and on the first call both pointers are
    // null, which delete accepts.
    delete m_downEnd;
    delete m_upEnd;
    m_downEnd =
        asButtons ? createButtonEnd(downIcon, &Slider::nudgeDown) : createPictureEnd(downIcon);
    m_upEnd = asButtons ? createButtonEnd(upIcon, &Slider::nudgeUp) : createPictureEnd(upIcon);
    // Index 0 is where the layout's direction begins, the bottom for a vertical slider, so the
    // down end sits beside the low values.
    m_layout->insertWidget(0, m_downEnd);
    m_layout->addWidget(m_upEnd);
}

void Slider::setToolTips(const QString& sliderTip, const QString& downTip, const QString& upTip)
{
    m_slider->setToolTip(sliderTip);
    if (m_downEnd) {
        // Both ends are always created together, so testing one is enough.
        m_downEnd->setToolTip(downTip);
        m_upEnd->setToolTip(upTip);
    }
}

void Slider::nudgeUp()
{
    // Any connection to the signal switches off the built-in step, even if its receiver does
    // nothing. Without one, a slider at 5 with a single step of 1 goes to 6, and stops at its
    // maximum.
    if (isSignalConnected(QMetaMethod::fromSignal(&Slider::requestNudgeUp)))
        emit requestNudgeUp();
    else
        m_slider->triggerAction(QSlider::SliderSingleStepAdd);
}

void Slider::nudgeDown()
{
    if (isSignalConnected(QMetaMethod::fromSignal(&Slider::requestNudgeDown)))
        emit requestNudgeDown();
    else
        m_slider->triggerAction(QSlider::SliderSingleStepSub);
}

QWidget* Slider::createButtonEnd(const QIcon& icon, void (Slider::*nudge)())
{
    auto* button = new QToolButton(this);
    button->setIcon(icon);
    button->setAutoRaise(true);
    // Holding the button down repeats clicked, and with it the nudge.
    button->setAutoRepeat(true);
    connect(button, &QToolButton::clicked, this, nudge);
    return button;
}

QWidget* Slider::createPictureEnd(const QIcon& icon)
{
    auto* label = new QLabel(this);
    label->setPixmap(icon.pixmap(style()->pixelMetric(QStyle::PM_SmallIconSize)));
    return label;
}
