#pragma once

#include <QPushButton>

/// A button that shows a colour and lets the user pick another.
class ColourButton : public QPushButton {
    Q_OBJECT

public:
    explicit ColourButton(QWidget* parent = nullptr);

    /// Invalid until one has been set.
    QColor colour() const { return m_colour; }

public slots:
    /// Emits colorChanged(), even for the same colour.
    void setColor(const QColor& colour);
    /// Asks the user for a colour.
    void setColour();

signals:
    void colorChanged(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
};
