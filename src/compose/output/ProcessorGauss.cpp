/*
 * Blurs in two passes, along the rows into a buffer of doubles and then down its columns into a
 * new picture. For a Gaussian bell this equals one two-dimensional pass at far less cost. run()
 * computes the weights once, and convolve() serves both passes through its stride.
 */
#include "compose/output/ProcessorGauss.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <vector>

namespace orvane {

namespace {

constexpr qsizetype Channels = 4;

std::vector<double> bell(double sigma, int radius)
{
    std::vector<double> weights;
    // A radius of 3 gives seven weights, for offsets -3 to 3, so convolve() can recover the radius
    // as 7 / 2.
    for (int offset = -radius; offset <= radius; ++offset)
        weights.push_back(std::exp(-double(offset) * offset / (8 * sigma * sigma)));

    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    for (double& weight : weights)
        weight /= sum;
    return weights;
}

/// Convolves one row or column of `length` pixels that lie `stride` samples apart.
template <typename From, typename To>
void convolve(const From* from, To* to, int length, qsizetype stride,
              std::span<const double> kernel)
{
    const int radius = int(kernel.size() / 2);
    for (int at = 0; at < length; ++at) {
        const int last = std::min(at + radius, length - 1);
        double sums[Channels] = {};
        // Taps beyond the ends are dropped without rescaling the rest, so values fade towards the
        // edges.
        for (int tap = std::max(at - radius, 0); tap <= last; ++tap) {
            for (int channel = 0; channel < Channels; ++channel)
                sums[channel] += kernel[at - tap + radius] * from[tap * stride + channel];
        }
        for (int channel = 0; channel < Channels; ++channel)
            to[at * stride + channel] = static_cast<To>(sums[channel]);
    }
}

} // namespace

ProcessorGauss::ProcessorGauss(const QImage& input, QImage& output, float sigma)
    : ProcessorThread(input, output)
    , m_sigma(sigma)
{}

void ProcessorGauss::run()
{
    const int width = input().width();
    const int height = input().height();
    const int radius = int(std::ceil(3 * m_sigma));
    // Sigma 2 gives radius 6, so a picture must be at least 7 pixels each way to be blurred.
    if (radius <= 0 || radius >= width || radius >= height) {
        output() = input();
        return;
    }

    const std::vector<double> kernel = bell(m_sigma, radius);
    const qsizetype rowLength = width * Channels;

    std::vector<double> blurredRows(rowLength * height);
    for (int y = 0; y < height && !isAborted(); ++y)
        convolve(input().constScanLine(y), &blurredRows[y * rowLength], width, Channels, kernel);

    QImage blurred(input().size(), input().format());
    // The rows of a 32-bit picture have no padding, so the same stride fits both the buffer and
    // the picture.
    for (int x = 0; x < width && !isAborted(); ++x)
        convolve(&blurredRows[x * Channels], blurred.bits() + x * Channels, height, rowLength,
                 kernel);

    // Replacing the output only at the end keeps a half-finished blur out of it.
    if (!isAborted())
        output() = std::move(blurred);
}

} // namespace orvane
