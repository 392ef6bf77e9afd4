/*
 * Connects the controls of the property panel with the item commands, in both directions.
 * setItem() copies an item's values into the controls with their signals blocked; a change by the
 * user emits a signal, and the slot reads the controls and executes a command. Constructors set
 * initial values before they connect, so building a chooser runs no command either.
 */
#include "compose/panels/PropertyChoosers.h"

#include "compose/commands/ItemCommands.h"
#include "compose/items/CutoutItem.h"
#include "compose/items/SpeechBubbleItem.h"
#include "compose/panels/ColourButton.h"
#include "compose/panels/SliderPosition.h"
#include "compose/panels/TruncatedFontComboBox.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>

namespace {

constexpr int FullPercent = 100;
/// An item never fades so far that the user could lose it.
constexpr int LeastOpacityPercent = 10;
// The alpha of an opaque QColor, whose scale runs from 0 to 255.
constexpr int FullAlpha = 255;

QSlider* newSlider(int minimum, int maximum, const QString& toolTip)
{
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(minimum, maximum);
    slider->setToolTip(toolTip);
    return slider;
}

/// Holds an opacity, but moves to the right for more transparency.
QSlider* newTransparencySlider(int least, int full, const QString& toolTip)
{
    QSlider* slider = newSlider(least, full, toolTip);
    // Mirrors the slider only on screen: the full value sits at the left end, and value() still
    // returns an opacity.
    slider->setInvertedAppearance(true);
    return slider;
}

ColourButton* newColourButton(const QString& toolTip)
{
    auto* button = new ColourButton;
    button->setToolTip(toolTip);
    return button;
}

/// One control across the group, and a labelled colour button below it.
void layOutAboveColour(QGroupBox* group, QWidget* control, const QString& label,
                       ColourButton* colour)
{
    // Passing the group installs the grid on it, which makes the control, the label and the button
    // its children.
    auto* grid = new QGridLayout(group);
    grid->addWidget(control, 0, 0, 1, 2);
    // The colon is part of a translated pattern, as punctuation differs between languages.
    grid->addWidget(new QLabel(PropertyChooser::tr("%1:").arg(label)), 1, 0);
    grid->addWidget(colour, 1, 1);
}

// Without the blocker, setValue() would emit valueChanged() and run a command on the item that is
// merely being shown. The blocker restores the signals when the function returns.
void showSilently(QSlider* slider, int value)
{
    const QSignalBlocker silence(slider);
    slider->setValue(value);
}

void showSilently(ColourButton* button, const QColor& colour)
{
    const QSignalBlocker silence(button);
    // The button still repaints, because setColor() calls update() directly and not through a
    // signal.
    button->setColor(colour);
}

void showSilently(TruncatedFontComboBox* box, const QFont& font)
{
    const QSignalBlocker silence(box);
    box->chooseFont(font);
}

} // namespace

OpacityChooser::OpacityChooser()
    : PropertyChooser(tr("Transparency", "Used as a heading in the properties panel"))
    , m_opacity(newTransparencySlider(
          LeastOpacityPercent, FullPercent,
          tr("Controls how much you see through the item", "Tool tip on property panel")))
{
    (new QVBoxLayout(this))->addWidget(m_opacity);
    connect(m_opacity, &QSlider::valueChanged, this, &OpacityChooser::propertyChanged);
}

// Works for any kind of item, so there is no cast that could filter out null: the caller has to
// pass an item.
void OpacityChooser::setItem(GliskItem* item)
{
    // An opacity of 0.75 is shown as 75. A value under the slider's minimum appears as the
    // minimum, while the item keeps its own.
    showSilently(m_opacity, sliderPosition(FullPercent * item->graphicsItem()->opacity()));
}

void OpacityChooser::propertyChanged()
{
    // The cast prevents an integer division, which would turn 75 / 100 into 0 instead of 0.75.
    ChangeItemPropertyCommand(double(m_opacity->value()) / FullPercent).execute();
}

ImageOverlayChooser::ImageOverlayChooser()
    : PropertyChooser(tr("Tint", "Heading on property panel"))
    , m_strength(newSlider(
          0, FullPercent, tr("Alter the strength of the color tint", "Tool tip on property panel")))
    , m_colour(
          newColourButton(tr("Choose a color to tint the image", "Tool tip on property panel")))
{
    m_strength->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_colour->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Comes before the connections below, so that it does not tint whatever is selected.
    m_colour->setColor(ImageItem::DefaultTintColour);

    auto* row = new QHBoxLayout(this);
    row->addWidget(m_strength);
    row->addWidget(m_colour);

    // Strength and colour have a command each, so changing one does not send the other.
    connect(m_strength, &QSlider::valueChanged, this, &ImageOverlayChooser::opacityChanged);
    connect(m_colour, &ColourButton::colorChanged, this, &ImageOverlayChooser::colourChanged);
}

void ImageOverlayChooser::setItem(GliskItem* item)
{
    // Null for an item of another kind, which leaves the controls as they were.
    if (const CutoutItem* cutout = GliskItem::asCutoutItem(item)) {
        showSilently(m_strength, sliderPosition(FullPercent * cutout->tintStrength()));
        showSilently(m_colour, cutout->tintColour());
    }
}

void ImageOverlayChooser::opacityChanged()
{
    ChangeImageOverlayOpacityCommand(float(m_strength->value()) / FullPercent).execute();
}

void ImageOverlayChooser::colourChanged()
{
    ChangeImageOverlayColourCommand(m_colour->colour()).execute();
}

FontChooser::FontChooser()
    : PropertyChooser(tr("Font", "Used as a heading in the speech bubble properties panel"))
    , m_font(new TruncatedFontComboBox)
    , m_colour(
          newColourButton(tr("Click here to choose a text color", "Tool tip on property panel")))
{
    m_font->setToolTip(tr("Font", "Tool tip on property panel"));
    // Starts from the application's default font, before the signal is connected.
    m_font->chooseFont(QFont());
    layOutAboveColour(this, m_font, tr("Text Color", "Label on property panel"), m_colour);

    // Both controls share a slot because the command takes font and colour together.
    connect(m_font, &QComboBox::currentIndexChanged, this, &FontChooser::propertyChanged);
    connect(m_colour, &ColourButton::colorChanged, this, &FontChooser::propertyChanged);
}

void FontChooser::setItem(GliskItem* item)
{
    if (const TextFieldItem* text = GliskItem::asTextFieldItem(item)) {
        // Both controls have to be filled: the next change to either sends the other one's value
        // along with it.
        showSilently(m_font, text->font());
        showSilently(m_colour, text->defaultTextColor());
    }
}

void FontChooser::propertyChanged()
{
    ChangeTextPropertyCommand(m_font->chosenFont(), m_colour->colour()).execute();
}

// The fill may become fully transparent, unlike the item as a whole, which OpacityChooser stops at
// LeastOpacityPercent.
BubbleChooser::BubbleChooser()
    : PropertyChooser(tr("Bubble", "Used as a heading in the speech bubble properties panel"))
    , m_alpha(newTransparencySlider(0, FullAlpha,
                                    tr("Controls how much you see through the bubble's background",
                                       "Tool tip on property panel")))
    , m_colour(newColourButton(tr("Click here to choose a bubble color")))
{
    layOutAboveColour(this, m_alpha, tr("Bubble Color", "Label on property panel"), m_colour);

    connect(m_alpha, &QSlider::valueChanged, this, &BubbleChooser::propertyChanged);
    connect(m_colour, &ColourButton::colorChanged, this, &BubbleChooser::propertyChanged);
}

void BubbleChooser::setItem(GliskItem* item)
{
    if (const SpeechBubbleItem* bubble = GliskItem::asSpeechBubbleItem(item)) {
        // The button receives the colour with its alpha, but the slider below is what decides the
        // alpha in propertyChanged().
        showSilently(m_colour, bubble->bubbleColour());
        showSilently(m_alpha, bubble->bubbleColour().alpha());
    }
}

void BubbleChooser::propertyChanged()
{
    QColor colour = m_colour->colour();
    // Replaces the alpha of the button's colour, so picking a new colour keeps the transparency on
    // the slider: at 128 the fill stays about half transparent.
    colour.setAlpha(m_alpha->value());
    ChangeSpeechBubblePropertyCommand(colour).execute();
}
