#pragma once

#include "engine/api/KxSigned.h"
#include "engine/base/Plane.h"

#include <kestrix/kestrix.h>

/// The object behind a status-image handle.
class KxInImage : public KxImage {
public:
    /// Every pixel starts undecided.
    KxInImage(int columns, int rows);

    /// The memory that the caller sees, from (0, 0). Views of it keep it alive.
    const BytePlane& pixelView() const { return m_pixelView; }

private:
    BytePlane m_pixelView;
    KxSigned<KxImage> m_signature{this};
};
