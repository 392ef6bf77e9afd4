#pragma once

#include <QList>
#include <QWidget>

class GliskItem;
class PropertyChooser;

/// One page of the property panel: the controls for one kind of item.
class ItemPanel : public QWidget {
    Q_OBJECT

public:
    /// Shows the item's values without running any command.
    void setItem(GliskItem* item);

protected:
    /// Lays out, from the top, the buttons and the transparency that every kind of item has, then
    /// the kind's own choosers and button.
    void createWidgets(const QList<PropertyChooser*>& choosers, QWidget* button = nullptr);

private:
    QList<PropertyChooser*> m_choosers;
};

/// Shown while nothing is selected.
class NoItemPanel : public ItemPanel {
    Q_OBJECT

protected:
    void paintEvent(QPaintEvent* event) override;
};

class ImageItemPanel : public ItemPanel {
    Q_OBJECT

public:
    ImageItemPanel();
};

class TextFieldItemPanel : public ItemPanel {
    Q_OBJECT

public:
    TextFieldItemPanel();
};

class SpeechBubblePanel : public ItemPanel {
    Q_OBJECT

public:
    SpeechBubblePanel();
};
