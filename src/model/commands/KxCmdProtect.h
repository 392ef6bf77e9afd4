#pragma once

#include "model/commands/StatusEditCommand.h"

#include <QPointer>

class PixelState;
class ZoRegion;

/// Sets the protected flag on a patch's pixels.
class KxCmdProtect : public StatusEditCommand {
    Q_OBJECT

public:
    KxCmdProtect(ZoModel* model, ZoRegion* region);

    bool prepare() override;
    void execute() override;

    /// Leaves a fault for the next command to report.
    void finished() override;

private:
    QPointer<ZoRegion> m_region;
    std::shared_ptr<const PixelState> m_mask;
};
