/// The two status bits by which the passes of a mask generation share the picture. A pass writes
/// the pixels that are marked for it and not yet done, and leaves them done.
#pragma once

#include "engine/base/Plane.h"

#include <cstdint>

namespace classification {

bool anyStatusBits(const BytePlane& status, std::uint8_t bits);

/// Marks exactly the pixels inside a mask for the next pass. An empty mask stands for all.
void markForPass(const BytePlane& status, const BytePlane& mask);

/// Leaves exactly the pixels outside a mask done. An empty mask changes nothing.
void markDoneOutsideMask(const BytePlane& status, const BytePlane& mask);

/// The pixels that were marked for a pass become done.
void finishPass(const BytePlane& status);

/// Clears both bits when it goes out of scope.
class StatusMarksGuard {
public:
    explicit StatusMarksGuard(const BytePlane& status);
    StatusMarksGuard(const StatusMarksGuard&) = delete;
    StatusMarksGuard& operator=(const StatusMarksGuard&) = delete;
    ~StatusMarksGuard();

private:
    BytePlane m_status;
};

} // namespace classification
