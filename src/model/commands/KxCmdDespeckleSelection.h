#pragma once

#include "model/commands/StatusEditCommand.h"

/// Fills the small holes in whole classes, or in what the previous edit selected.
class KxCmdDespeckleSelection : public StatusEditCommand {
    Q_OBJECT

public:
    static constexpr int LastSelection = 0;

    /// `statusMask` holds any of keep, delete and blend, or is LastSelection.
    KxCmdDespeckleSelection(ZoModel* model, int statusMask);

    void execute() override;

private:
    bool markAllOf(KxPixelStatus status);
    bool despeckle();

    int m_statusMask;
    std::uint8_t m_strength;
};
