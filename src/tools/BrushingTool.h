#pragma once

#include "tools/ZoTool.h"

#include <memory>

class ZoBrushing;

/// A tool that paints a freehand stroke with a round brush: the left button's press begins it,
/// dragging extends it (in a straight line while Shift is held), and the release ends it. The
/// subclass decides what a finished stroke does.
///
/// All brush tools share one size, in pixels of the working picture, and one options page.
class BrushingTool : public ZoTool {
    Q_OBJECT

public:
    ~BrushingTool() override;

    /// The diameter to paint with: the stored size, scaled by the pen's pressure if it reports any.
    static int brushSize();
    /// Clamps to 1..400.
    static void setBrushSize(int size);
    static bool isBrushSizeSliderDown();
    /// From 0 to 1. It counts until the stroke ends or the tool changes.
    static void setPressure(double pressure);

    static void increaseBrushSizeSlot();
    static void decreaseBrushSizeSlot();

    void mousePress(QMouseEvent* event, const QPointF& imagePos) override;
    void mouseMove(QMouseEvent* event, const QPointF& imagePos) override;
    void mouseRelease(QMouseEvent* event, const QPointF& imagePos) override;
    void mouseDoubleClick(QMouseEvent* event, const QPointF& imagePos) override;
    /// Drops the stroke being painted, if there is one.
    void cancel() override;

    /// Blank: the canvas paints the brush outline in its place.
    QCursor cursor() const override { return Qt::BlankCursor; }
    bool usesBrush() const override { return true; }
    QColor outlineColour() const override { return strokeColour(); }
    QColor strokeColour() const override = 0;

protected:
    BrushingTool(const ToolDescription& description, const ToolContext& context);

    /// A stroke is about to begin at the point. A second press begins it afresh, without an end.
    virtual void beginStroke(const QPointF& imagePos) = 0;
    /// Takes the finished stroke, which is empty if it was dropped or missed the picture.
    virtual void endStroke(std::unique_ptr<ZoBrushing> stroke) = 0;

    void deactivate(ZoTool* next) override;

private:
    static QWidget* createOptionsPage();
    void dropStroke();

    std::unique_ptr<ZoBrushing> m_stroke;
};
