// Pixel memory as Boost GIL sees it. Channels lie in the order blue, green, red, straight alpha.
#pragma once

#include <boost/gil/image.hpp>
#include <boost/gil/image_view.hpp>
#include <boost/gil/typedefs.hpp>

/// Views point at memory that something else owns.
using PixelView8 = boost::gil::bgra8_view_t;
using PixelView16 = boost::gil::bgra16_view_t;

/// Stores own their memory, in packed rows.
using PixelStore8 = boost::gil::bgra8_image_t;
using PixelStore16 = boost::gil::bgra16_image_t;
