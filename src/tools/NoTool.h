#pragma once

#include "tools/ZoTool.h"

/// The inert tool: current at start-up, and after Escape when there is nothing else to cancel.
class NoTool : public ZoTool {
    Q_OBJECT

public:
    explicit NoTool(const ToolContext& context);
    ~NoTool() override;

    /// Null while there is none.
    static NoTool* instance();

    bool isUsable() const override { return true; }
    ViewTabs viewTabs() const override { return AllViewTabs; }
};
