/*
 * Translates edge finding settings between the user's whole numbers and the engine's parameters,
 * and stores them. Each setting has several copies: engineParams() reads the applied one, while
 * values from the engine go into the default or the shown one.
 */
#include "model/options/EDOs.h"

#include <cmath>

namespace {

using Copy = int ZoValue<int>::*;

void setCopies(EDOs& options, Copy copy, const EdgeFindingParams& params)
{
    // Undoes engineParams(), rounding to the nearest step: a tolerance of 0.24 gives 25, and (25 -
    // 1) * 0.01 gives 0.24 again. A tolerance of 0 gives 1.
    options.sensitivity.*copy = int(std::floor(params.tolerance * 99.99999f + 1.0f + 0.5f));
    options.width.*copy = params.width;
    options.contrast.*copy = params.contrast;
    options.texture.*copy = params.texture;
}

} // namespace

void EDOs::forEach(void (ZoValueB::*operation)())
{
    for (ZoValueB* value : values)
        (value->*operation)();
}

void EDOs::assign(const EDOs& other)
{
    // `values` holds pointers and is left alone, so forEach() goes on reaching the same objects.
    sensitivity = other.sensitivity;
    width = other.width;
    texture = other.texture;
    contrast = other.contrast;
    widthInImageCoords = other.widthInImageCoords;
}

EdgeFindingParams EDOs::engineParams() const
{
    return {float(sensitivity.applied - 1) * 0.01f, width.applied, std::uint8_t(contrast.applied),
            std::uint8_t(texture.applied)};
}

void EDOs::setDefaults(const EdgeFindingParams& params)
{
    setCopies(*this, &ZoValue<int>::defaultValue, params);
}

void EDOs::setShown(const EdgeFindingParams& params)
{
    setCopies(*this, &ZoValue<int>::shown, params);
}

QVariant EDOs::toVariant() const
{
    return QVariantMap{{"sensitivity_", sensitivity.toVariant()},
                       {"width_", width.toVariant()},
                       {"texture_", texture.toVariant()},
                       {"contrast_", contrast.toVariant()},
                       {"widthInImageCoords_", widthInImageCoords}};
}

void EDOs::fromVariant(const QVariant& variant)
{
    const QVariantMap map = variant.toMap();
    sensitivity = ZoValue<int>::fromVariant(map.value("sensitivity_"));
    width = ZoValue<int>::fromVariant(map.value("width_"));
    texture = ZoValue<int>::fromVariant(map.value("texture_"));
    contrast = ZoValue<int>::fromVariant(map.value("contrast_"));
    // A missing key gives 0.
    widthInImageCoords = map.value("widthInImageCoords_").toInt();
}
