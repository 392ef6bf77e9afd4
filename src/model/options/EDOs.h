#pragma once

#include "model/options/EdgeFindingParams.h"
#include "model/options/ZoValue.h"

#include <QObject>

#include <array>

/// The edge-finding options of the picture or of one patch.
class EDOs : public QObject {
    Q_OBJECT

public:
    static constexpr int MaxSensitivity = 100;
    static constexpr int MaxWidth = 32;
    static constexpr int MaxLevel = 2;

    ZoValue<int> sensitivity{50, 50, 50, 50}; ///< The number of edges, from 1.
    ZoValue<int> width{3, 3, 3, 3};           ///< The least edge width in working pixels, from 1.
    ZoValue<int> texture{1, 1, 1, 1};         ///< 0 fine, 1 medium, 2 coarse.
    ZoValue<int> contrast{1, 1, 1, 1};        ///< 0 low, 1 medium, 2 high.
    const std::array<ZoValueB*, 4> values{&sensitivity, &width, &texture, &contrast};

    /// The edge width in full-resolution pixels, once it has been set.
    int widthInImageCoords = -1;

    /// As in `options.forEach(&ZoValueB::store)`.
    void forEach(void (ZoValueB::*operation)());

    void assign(const EDOs& other);

    /// From the applied copies.
    EdgeFindingParams engineParams() const;
    void setDefaults(const EdgeFindingParams& params);
    void setShown(const EdgeFindingParams& params);

    QVariant toVariant() const;
    void fromVariant(const QVariant& variant);
};
