/*
 * Paints a swatch of the current colour over an ordinary push button and opens a colour dialog on
 * a click.
 */
#include "compose/panels/ColourButton.h"

#include <QColorDialog>
#include <QPainter>

namespace {

constexpr int SwatchMargin = 3;

} // namespace

ColourButton::ColourButton(QWidget* parent)
    : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &ColourButton::setColour);
}

void ColourButton::setColor(const QColor& colour)
{
    // Stored before the signal goes out, since slots may read colour() instead of the argument.
    m_colour = colour;
    update();
    emit colorChanged(colour);
}

void ColourButton::setColour()
{
    // Cancelling the dialog yields an invalid colour, which leaves the old one in place and emits
    // nothing.
    if (const QColor chosen = QColorDialog::getColor(m_colour, this); chosen.isValid())
        setColor(chosen);
}

void ColourButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);

    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(m_colour);
    // The outline adds a pixel on the right and at the bottom.
    painter.drawRect(
        rect().adjusted(SwatchMargin, SwatchMargin, -SwatchMargin - 1, -SwatchMargin - 1));
}
