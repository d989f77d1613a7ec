#pragma once

#include <vector>

#include "platform/display/canvas.hpp"

namespace platform {

/// The rearmost quad of a frame, less the parts that opaque things in front of it hide. A background
/// fills more pixels than everything else together, and floors and walls hide a good share of them.
class Backdrop {
 public:
  /// An upright quad, given by two opposite corners.
  Backdrop(const Vertex& corner, const Vertex& opposite);

  /// Leaves out as much of an area, given in pixels, as is worth the cut.
  void hide(const Bounds& area);
  std::vector<Vertex> triangles() const;

 private:
  Vertex corner_;
  Vertex opposite_;
  std::vector<Bounds> pieces_;
};

}  // namespace platform
