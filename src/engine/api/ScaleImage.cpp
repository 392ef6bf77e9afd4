#include "engine/api/CallFrame.h"
#include "engine/api/KxInProgress.h"

#include <bit>
#include <span>
#include <stdexcept>

using namespace kestrix;

namespace {

/// How many pixels each row of a block loses at either end, to round the block off.
constexpr int InsetsOf2[] = {0, 0};
constexpr int InsetsOf4[] = {1, 0, 0, 1};
constexpr int InsetsOf8[] = {2, 1, 0, 0, 0, 0, 1, 2};

/// One pixel of the window, for as many neighbouring blocks as stay in the cache together.
constexpr int BatchSize = 32;
using Batch = std::array<Colour8, BatchSize>;

int divideRoundingUp(int dividend, int divisor)
{
    return (dividend + divisor - 1) / divisor;
}

void orderChannels(Batch& low, Batch& high)
{
    const Batch a = low;
    const Batch b = high;
    for (int block = 0; block < BatchSize; ++block) {
        for (std::size_t channel = 0; channel < 4; ++channel) {
            low[block][channel] = std::min(a[block][channel], b[block][channel]);
            high[block][channel] = std::max(a[block][channel], b[block][channel]);
        }
    }
}

/// Sorts every channel of every block at once. Batcher's network compares the same places whatever
/// the values are, which lets the compiler use vector instructions.
void sortChannels(std::span<Batch> window)
{
    const std::size_t count = window.size();
    for (std::size_t half = 1; half < count; half *= 2) {
        for (std::size_t gap = half; gap >= 1; gap /= 2) {
            for (std::size_t first = gap % half; first + gap < count; first += 2 * gap) {
                for (std::size_t i = first; i < std::min(first + gap, count - gap); ++i) {
                    if ((i ^ (i + gap)) < 2 * half)
                        orderChannels(window[i], window[i + gap]);
                }
            }
        }
    }
}

/// Each destination pixel gets the median of its block. The last block of an axis that does not
/// divide evenly overlaps the one before it.
void medianReduce(const Plane<Colour8>& dst, const Plane<Colour8>& src, std::span<const int> insets)
{
    const int side = static_cast<int>(insets.size());
    const int lastTop = src.rect().rows() - side;
    const int lastLeft = src.rect().cols() - side;
    if (lastTop < 0 || lastLeft < 0)
        throw std::length_error("Image too small");

    std::vector<Batch> window;
    for (int row = 0; row < dst.rect().rows(); ++row) {
        for (int col = 0; col < dst.rect().cols(); col += BatchSize) {
            window.clear();
            for (int y = 0; y < side; ++y) {
                const Colour8* line = src.row(std::min(row * side, lastTop) + y);
                for (int x = insets[y]; x < side - insets[y]; ++x) {
                    Batch& batch = window.emplace_back();
                    for (int block = 0; block < BatchSize; ++block)
                        batch[block] = line[std::min((col + block) * side, lastLeft) + x];
                }
            }
            sortChannels(window);

            const Batch& below = window[window.size() / 2 - 1];
            const Batch& above = window[window.size() / 2];
            Colour8* out = dst.row(row) + col;
            for (int block = 0; block < std::min(BatchSize, dst.rect().cols() - col); ++block) {
                for (std::size_t channel = 0; channel < 4; ++channel)
                    out[block][channel] = static_cast<std::uint8_t>(
                        (below[block][channel] + above[block][channel]) / 2);
            }
        }
    }
}

KxResult scale(const Plane<Colour8>& dst, const Plane<Colour8>& src)
{
    const IndexRect to = dst.rect();
    const IndexRect from = src.rect();

    // Rounding up makes a short picture's factor smaller than the divisor that it was asked for.
    const int factor = std::max(divideRoundingUp(from.rows(), to.rows()),
                                divideRoundingUp(from.cols(), to.cols()));
    const int side = static_cast<int>(std::bit_ceil(static_cast<unsigned>(factor)));
    if (side > 8 || to.rows() != divideRoundingUp(from.rows(), side)
        || to.cols() != divideRoundingUp(from.cols(), side))
        return KxErrBadArgument;

    if (side == 1)
        dst.copyFrom(src);
    else if (side == 2)
        medianReduce(dst, src, InsetsOf2);
    else if (side == 4)
        medianReduce(dst, src, InsetsOf4);
    else
        medianReduce(dst, src, InsetsOf8);
    return KxOk;
}

} // namespace

KxResult KxScaleImage(int dstWidth, int dstHeight, int dstBytesPerLine, int dstFormat,
                      std::uint8_t* dstPixels, int srcWidth, int srcHeight, int srcBytesPerLine,
                      int srcFormat, const std::uint8_t* srcPixels, KxProgressCallback callback,
                      int user)
{
    const NewHandlerSuspension suspension;
    if (dstFormat != KxFormatColour8 || srcFormat != KxFormatColour8)
        return KxErrBadArgument;

    try {
        const KxInProgress progress(callback, user, "Scale Image", KxInProgress::Cancellable::No);
        const auto dst = clientPicture<Colour8>(dstWidth, dstHeight, dstBytesPerLine, dstPixels);
        const auto src = clientPicture<Colour8>(srcWidth, srcHeight, srcBytesPerLine, srcPixels);
        return dst.isEmpty() || src.isEmpty() ? KxErrBadArgument : scale(dst, src);
    } catch (...) {
        return KxErrException;
    }
}
