#pragma once

#include <vector>

#include "platform/core/color.hpp"
#include "platform/display/atlas.hpp"

namespace platform {

class Node;

Pixel toPixel(const Color& color, double opacity);

/// Turns display objects into triangles and hands them to a canvas in as few batches as their
/// order allows.
class Painter {
 public:
  /// Plain colours are drawn from `white`. `screen` is what is visible, in content coordinates.
  Painter(Canvas& canvas, const Sprite& white, const Transform& contentToPixels, const Bounds& screen);

  /// Draws a whole tree.
  void paintTree(const Node& root);
  void paint(const Node& node, const Transform& parentToPixels, double parentOpacity);

  Canvas& canvas() const { return canvas_; }
  /// Pixels per content unit.
  double resolution() const { return contentToPixels_.xAxis.length(); }
  /// Whether anything of an area, given in pixels, is on the screen.
  bool shows(const Bounds& pixels) const;

  /// Chooses what the following quads show a part of; without a texture they are plain.
  void use(const Sprite& sprite, Blend blend = {});
  void quad(const Transform& toPixels, const Bounds& area, Pixel color, const Bounds& part = {0, 0, 1, 1});

  /// Plain shapes, with smooth edges.
  void fillRounded(const Transform& toPixels, const Bounds& area, double radius, Pixel color);
  void strokeRounded(const Transform& toPixels, const Bounds& area, double radius, double width, Pixel color);

 private:
  using Ring = std::vector<Vertex>;

  void band(const Ring& inner, const Ring& outer);
  void flush();

  Canvas& canvas_;
  Sprite white_;
  Transform contentToPixels_;
  Bounds visible_;
  Sprite sprite_;
  Blend blend_;
  std::vector<Vertex> batch_;
};

}  // namespace platform
