#pragma once

/// The thickness, in working pixels, of the largest speck that cleaning removes.
int despeckleStrength();

/// Keeps the value within 1 to 20.
void setDespeckleStrength(int value);
