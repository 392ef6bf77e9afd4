/// The edge image and the scale map worked out the slow and obvious way, to hold the real ones
/// against.
#pragma once

#include "engine/classification/EvClassification.h"

struct PlainSegmentation {
    Plane<classification::EdgePixel> edgeImage;
    float edgeScale;
    BytePlane scaleMap;
};

PlainSegmentation segmentPlainly(const Plane<classification::FeaturePixel>& features,
                                 const classification::SegmentationParams& params);
