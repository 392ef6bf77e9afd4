#pragma once

#include <QGroupBox>

class ColourButton;
class GliskItem;
class QSlider;
class TruncatedFontComboBox;

/// A group of controls on the property panel. Each change that the user makes runs a command on the
/// selected item at once.
class PropertyChooser : public QGroupBox {
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

    /// Shows the item's values without running any command. An item of another kind is ignored.
    virtual void setItem(GliskItem* item) = 0;
};

/// How much shows through any item.
class OpacityChooser : public PropertyChooser {
    Q_OBJECT

public:
    OpacityChooser();
    void setItem(GliskItem* item) override;

private:
    void propertyChanged();

    QSlider* m_opacity;
};

/// The tint of a cut-out.
class ImageOverlayChooser : public PropertyChooser {
    Q_OBJECT

public:
    ImageOverlayChooser();
    void setItem(GliskItem* item) override;

private:
    void opacityChanged();
    void colourChanged();

    QSlider* m_strength;
    ColourButton* m_colour;
};

/// The typeface and colour of a text field or a speech bubble.
class FontChooser : public PropertyChooser {
    Q_OBJECT

public:
    FontChooser();
    void setItem(GliskItem* item) override;

private:
    void propertyChanged();

    TruncatedFontComboBox* m_font;
    ColourButton* m_colour;
};

/// The fill of a speech bubble.
class BubbleChooser : public PropertyChooser {
    Q_OBJECT

public:
    BubbleChooser();
    void setItem(GliskItem* item) override;

private:
    void propertyChanged();

    QSlider* m_alpha;
    ColourButton* m_colour;
};
