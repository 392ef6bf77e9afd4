#pragma once

#include <QSize>
#include <QVariantMap>

#include <optional>

/// Whether a project map, which may come from a damaged file, describes work that the model and the
/// engine can take up: a divisor, two pictures of one size, statuses of the working size, options
/// in their ranges and shapes of sane extent.
///
/// With `hostPictureSize` the map's own pictures are ignored and the rest is held to that size.
bool isSoundProjectMap(const QVariantMap& project, std::optional<QSize> hostPictureSize);
