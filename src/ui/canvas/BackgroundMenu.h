#pragma once

#include <QMenu>

class QActionGroup;

/// Chooses what the canvas shows behind the cut-out, and remembers that between runs. A plain
/// colour shows up leftovers that the chequerboard hides.
class BackgroundMenu : public QMenu {
    Q_OBJECT

public:
    explicit BackgroundMenu(QWidget* parent);

    /// Invalid for the chequerboard.
    QColor colour() const { return m_colour; }

signals:
    void colourChanged(const QColor& colour);

private:
    void choose(const QColor& colour);
    void askForColour();
    void tickChoice();

    QActionGroup* m_choices;
    QColor m_colour;
};
