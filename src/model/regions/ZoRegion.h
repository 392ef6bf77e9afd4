#pragma once

#include "model/options/BlendingStuff.h"
#include "model/options/SegmentationStuff.h"
#include "model/regions/ArrowTarget.h"

class PixelState;

/// A patch: an area with its own engine sub-session, edge finding and blending, which can be
/// protected from edits.
class ZoRegion : public ArrowTarget {
    Q_OBJECT

public:
    ZoRegion* asRegion() override { return this; }
    void activate() override;
    bool isActive() const override;

    void beginSession() override;
    void endSession() override;
    void restartSession() override;

    /// Ends a patch's sessions and deletes it once the engine has let go of its mask.
    static void endSessionAndDelete(std::unique_ptr<ZoRegion> region);

    SegmentationStuff& smeg() { return m_smeg; }
    BlendingStuff& blendage() { return m_blendage; }

    bool isProtected() const { return m_isProtected; }
    void setProtected(bool isProtected);

    /// Queues the flagging of its pixels.
    void protect();

    /// The shape's saved state with its pixels built. Null when the patch misses the picture.
    std::shared_ptr<const PixelState> mask();
    const QImage* maskImage();
    const KxImageDescriptor* maskDescriptor();

    void setOutline(const KxSession* subSession);

    virtual bool canPreviewCutout() const { return true; }

    /// Frames the patch with the preview rectangle and cuts out that area alone.
    void previewCutout();

    /// A patch that covers both, where the two kinds allow one.
    virtual std::unique_ptr<ZoRegion> joinedWith(ZoRegion* /*other*/) { return nullptr; }

protected:
    /// Reads the part that all kinds share from a target's map.
    explicit ZoRegion(const QVariantMap& target);

    QVariantMap targetMap(Type type, const QString& shapeKey, const QVariant& shapeMap) const;

private:
    void withdrawFromPicture();

    SegmentationStuff m_smeg;
    BlendingStuff m_blendage;
    bool m_isProtected;
};
