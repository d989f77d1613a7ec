#pragma once

#include "platform/display/bitmap.hpp"
#include "platform/physics/body.hpp"

namespace platform {

/// The outline of a picture that is shown at `size`, as convex pieces for a body. The outline
/// strays from the picture's edge by at most `coarseness` content units. A picture in several
/// parts gives the outline of the largest, and holes are filled.
Polygons traceOutline(const Bitmap& picture, Size size, double coarseness);

}  // namespace platform
