#pragma once

#include "tools/ZoTool.h"
#include "tools/options/CommonBlendOptsWidget.h"

/// Carries the edge-blending options. It does nothing on the canvas, and no button offers it: the
/// options work without being seen.
class EdgeBlendingTool : public ZoTool {
    Q_OBJECT

public:
    explicit EdgeBlendingTool(const ToolContext& context);

    CommonBlendOptsWidget& panel() { return m_panel; }

signals:
    /// Requests to the panel's slots of the same names.
    void setAutoBlueWidthToChoiceSignal(CommonBlendOptsWidget::BlendWidths choice);
    void setBinaryBlendRatioSignal(bool smooth);

private:
    CommonBlendOptsWidget m_panel;
};
