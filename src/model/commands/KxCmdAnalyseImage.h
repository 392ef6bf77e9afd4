#pragma once

#include "model/commands/KestrixCommand.h"
#include "model/options/EdgeFindingParams.h"

#include <QPointer>

class PixelState;
class SegmentationStuff;
class ZoRegion;

/// Finds the edges of the picture, or of a patch, with the options that are applied when it is
/// made.
///
/// The picture is analysed in the image session. A patch's first analysis begins a sub-session of
/// its own for the purpose.
class KxCmdAnalyseImage : public KestrixCommand {
    Q_OBJECT

public:
    KxCmdAnalyseImage(ZoModel* model, ZoRegion* region, SegmentationStuff* smeg);

    QString details() const override { return handleText(m_analysisSession); }
    bool prepare() override;
    void execute() override;
    void finished() override;

private:
    void handOverNewSubSession();

    QPointer<SegmentationStuff> m_smeg;
    EdgeFindingParams m_params;
    KxSession* m_analysisSession = nullptr;

    // Set only when the sub-session has to be begun
    KxSession* m_parent = nullptr;
    std::shared_ptr<const PixelState> m_mask;
};
