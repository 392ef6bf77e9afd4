#pragma once

#include "support/ViewTab.h"

/// What the masking tools need from the window that they work in.
class ToolFrontEnd {
public:
    virtual ~ToolFrontEnd() = default;

    virtual ViewTab currentViewTab() const = 0;
    virtual void showViewTab(ViewTab tab) = 0;
};
