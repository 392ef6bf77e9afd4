#pragma once

#include "compose/output/ProcessorThread.h"

namespace orvane {

/// Blurs a 32-bit picture, all four bytes of a pixel alike.
///
/// The bell's standard deviation is twice `sigma`, and it is cut off at three times `sigma`. What
/// lies outside the picture counts as zero. A picture that the bell does not fit is only copied,
/// and an abort leaves the output as it was.
class ProcessorGauss : public ProcessorThread {
public:
    ProcessorGauss(const QImage& input, QImage& output, float sigma);

protected:
    void run() override;

private:
    float m_sigma;
};

} // namespace orvane
