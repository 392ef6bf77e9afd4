#pragma once

#include "tools/BrushingTool.h"

#include <kestrix/kestrix.h>

/// A brush that gives the pixels under each finished stroke a status, through a select command on
/// the engine thread.
class SelectTool : public BrushingTool {
    Q_OBJECT

public:
    KxPixelStatus primaryStatus() const { return m_primaryStatus; }
    /// Whether the stroke spreads over the regions that it touches, up to the found edges.
    bool floods() const { return m_flood != KxFloodNone; }

    /// A flooding brush also needs the edges, found or on their way.
    bool isUsable() const override;
    Shape::DrawMode regionOutlineMode(const ZoRegion* region) const override;

protected:
    /// The description's help text is the tool tip as well, with the shortcut in place of "%1".
    SelectTool(KxPixelStatus primaryStatus, KxFlood flood, const ToolDescription& description,
               const ToolContext& context);

private:
    void beginStroke(const QPointF& imagePos) override;
    void endStroke(std::unique_ptr<ZoBrushing> stroke) override;

    KxPixelStatus m_primaryStatus;
    KxFlood m_flood;
    /// The active region, while it is set aside for a stroke that began outside it.
    QPointer<ZoRegion> m_savedActiveRegion;
};
