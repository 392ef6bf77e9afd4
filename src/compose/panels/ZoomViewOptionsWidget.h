#pragma once

#include "support/ViewTab.h"

#include <QPointer>
#include <QWidget>

class GliskWidget;
class QSlider;

/// The tool bar's zoom control. It serves both tabs and keeps a slider position for each.
///
/// It drives the compose view itself. For the cut-out tab, the window connects the `edit_` signals
/// and setEditZoomSliderValue() to its navigator and image view, and reports every change of tab.
class ZoomViewOptionsWidget : public QWidget {
    Q_OBJECT

public:
    /// Starts out serving the compose tab.
    explicit ZoomViewOptionsWidget(QWidget* parent = nullptr);

    /// Connects the `composition_` signals and has the view fit its items.
    void connectViews(GliskWidget* composeView);

public slots:
    void zoomIn();
    void zoomOut();
    void fitScreenSlot();
    void actualPixelsSlot();
    void setCompositionZoomProportion(qreal proportion);
    /// The cut-out tab's slider position, from -25 to 25.
    void setEditZoomSliderValue(int value);
    void viewTabChanged(ViewTab tab);

signals:
    void composition_zoomProportion(qreal proportion, const QPointF& centre);
    void composition_actualPixelsSignal();
    void composition_fitScreenSignal();
    void edit_zoomSliderChanged(int value);
    void edit_actualPixelsSignal();
    void edit_fitScreenSignal();
    void edit_zoomIn();
    void edit_zoomOut();

private:
    enum class Mode { Composition, Edit };

    void zoomSliderChangedSlot(int value);
    void showSliderPosition();

    QSlider* m_slider;
    QPointer<GliskWidget> m_composeView;
    Mode m_mode = Mode::Composition;
    qreal m_compositionProportion = 0;
    int m_editSliderValue = 0;
};
