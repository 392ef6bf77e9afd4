#pragma once

#include "model/regions/ArrowTarget.h"
#include "model/shapes/Polygon.h"

#include <vector>

/// A line that the cut-out must follow. The engine learns of it as a flag on the statuses under it,
/// and as a list of points with every cut-out.
class ForcedEdge : public ArrowTarget {
    Q_OBJECT

public:
    /// A copy of the line in the engine's terms.
    struct EngineRecord {
        std::vector<float> points; ///< Pairs of x and y, in working coordinates.
        float width;

        /// Points into this record.
        KxForcedEdge view() const { return {points.data(), int(points.size() / 2), width}; }
    };

    explicit ForcedEdge(const QVariantMap& saved);
    QVariantMap toVariant() const override;

    Shape* shape() override { return &m_poly; }
    ForcedEdge* asForcedEdge() override { return this; }
    bool isForcedEdge() const override { return true; }

    void activate() override;
    bool isActive() const override;
    void beginSession() override;
    void endSession() override;

    /// The line, one working pixel wide. Null when it misses the picture.
    const QImage* renderStatusPicture();
    EngineRecord engineRecord() const;

    /// Leaves the forced-edge flag under exactly the edges that the model lists.
    static void remarkAll();

private:
    vd::Polygon m_poly;
    int m_width;
};
