#pragma once

#include "model/shapes/Brushing.h"

#include <QObject>

/// A stroke that the model lists, and the canvas therefore draws, for as long as it lives: first
/// with the tool that paints it, then with the command that applies it.
class ZoBrushing : public QObject {
    Q_OBJECT

public:
    explicit ZoBrushing(const QColor& colour);
    ~ZoBrushing() override;

    Brushing& brushing() { return m_brushing; }

private:
    Brushing m_brushing;
};
