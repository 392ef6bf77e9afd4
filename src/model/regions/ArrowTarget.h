#pragma once

#include <QColor>
#include <QObject>
#include <QVariantMap>

#include <memory>

class ForcedEdge;
class Shape;
class ZoRegion;

/// Something placed on the picture that the engine must know about: a patch or a forced edge.
class ArrowTarget : public QObject {
    Q_OBJECT

public:
    /// The numbers are stored in project files.
    enum class Type { RectRegion = 0, PolyRegion = 1, BrushRegion = 2, ForcedEdge = 3 };

    /// Null for a type that is not known.
    static std::unique_ptr<ArrowTarget> fromVariant(const QVariant& saved);
    virtual QVariantMap toVariant() const = 0;

    virtual Shape* shape() = 0;
    virtual ZoRegion* asRegion() { return nullptr; }
    virtual ForcedEdge* asForcedEdge() { return nullptr; }
    virtual bool isForcedEdge() const { return false; }

    /// Whether it cannot outlive the resolution that it was made at.
    virtual bool discardOnReset() const { return false; }

    virtual void activate() = 0;
    virtual bool isActive() const = 0;

    /// The colour of its outline, from the preferences.
    QColor colour() const;

    /// Queues what tells a new image session about it.
    virtual void beginSession() = 0;
    virtual void endSession() = 0;
    virtual void restartSession() {}
};
