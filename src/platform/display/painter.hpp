#pragma once

#include <optional>
#include <vector>

#include "platform/core/color.hpp"
#include "platform/display/atlas.hpp"
#include "platform/display/backdrop.hpp"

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

  /// Promises that what is painted next hides all that lies behind this area.
  void cover(const Transform& toPixels, const Bounds& area);

 private:
  using Ring = std::vector<Vertex>;

  struct Batch {
    const Texture* texture = nullptr;
    Blend blend;
    std::vector<Vertex> triangles;
  };

  void band(const Ring& inner, const Ring& outer);
  void add(std::initializer_list<Vertex> triangles);
  void flush();

  Canvas& canvas_;
  Sprite white_;
  Transform contentToPixels_;
  Bounds visible_;
  Sprite sprite_;
  Blend blend_;
  /// They wait until the tree has been walked, when it is known how much of the backdrop shows.
  std::vector<Batch> batches_;
  /// It belongs at the start of the first batch.
  std::optional<Backdrop> backdrop_;
};

}  // namespace platform
