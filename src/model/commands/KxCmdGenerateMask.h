#pragma once

#include "model/commands/KestrixCommand.h"
#include "model/regions/ForcedEdge.h"

#include <QPointer>

#include <optional>
#include <vector>

class ZoRegion;
struct BlendingOptions;

/// Has the engine write the cut-out into the model's blend picture.
class KxCmdGenerateMask : public KestrixCommand {
    Q_OBJECT

public:
    /// For the whole picture, or for a rectangle of working pixels.
    explicit KxCmdGenerateMask(ZoModel* model, std::optional<QRectF> rect = {});

    /// For the bounds of one patch, whose statuses are captured afterwards.
    KxCmdGenerateMask(ZoModel* model, ZoRegion* region);

    bool prepare() override;
    void execute() override;
    void finished() override;

    /// A patch's options in the engine's terms.
    static KxBlendRegion blendRegion(const BlendingOptions& options, const KxImageDescriptor& mask,
                                     bool isCommandRegion);

private:
    void copyForcedEdges();
    void describeRegions();

    QPointer<ZoRegion> m_region;
    bool m_regionPreview = false;
    std::optional<KxRect> m_rect;
    float m_blendWidth;
    float m_blendRatio;

    KxSession* m_session = nullptr;
    KxImage* m_statusImage = nullptr;
    KxImage m_source{};
    KxImage m_output{};
    std::vector<ForcedEdge::EngineRecord> m_edgeRecords;
    std::vector<KxForcedEdge> m_edges; ///< Point into m_edgeRecords.
    std::vector<std::shared_ptr<const PixelState>> m_masks;
    std::vector<KxBlendRegion> m_regions; ///< Point into m_masks.
};
