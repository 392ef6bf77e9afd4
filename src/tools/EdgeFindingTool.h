#pragma once

#include "tools/ZoTool.h"
#include "tools/options/EdgeDetectionOptions.h"

/// Carries the edge-finding options. It does nothing on the canvas, and no button offers it: the
/// options start the analysis of each new picture without being seen.
class EdgeFindingTool : public ZoTool {
    Q_OBJECT

public:
    explicit EdgeFindingTool(const ToolContext& context);

    EdgeDetectionOptions& panel() { return m_panel; }

private:
    EdgeDetectionOptions m_panel;
};
