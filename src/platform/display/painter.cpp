/*
 * Collects triangles in batches and hands them to the canvas in flush, after the whole tree has
 * been walked. paintTree starts at paint, which gives a visible node its combined transform and
 * opacity; the node then calls back with use, cover and the shape methods. Triangles join the last
 * batch as long as texture and blend stay the same. The first upright quad is held apart as the
 * backdrop, so that later calls of cover can still cut away what will be hidden.
 */
#include "platform/display/painter.hpp"

#include "platform/display/group.hpp"

namespace platform {
namespace {

Vertex vertexAt(Vec2 pixel, Pixel color, Vec2 texture) {
  return {float(pixel.x), float(pixel.y), color, float(texture.x), float(texture.y)};
}

bool isUpright(const Transform& toPixels) { return toPixels.xAxis.y == 0 && toPixels.yAxis.x == 0; }

// Keeps the colour, so that across a fading edge only the alpha changes.
Pixel transparent(Pixel color) { return {color.red, color.green, color.blue, 0}; }

/// Traces a rounded rectangle at chosen distances from its edge. All its rings have the same number
/// of points, so that any two can be joined into a band.
class Contour {
 public:
  // The radius is limited to half the shorter side: 30 becomes 20 on an area of 100 by 40. The
  // scale is the geometric mean of both axes, so 2 and 8 give 4. A corner of 16 pixels gets 6
  // steps; a sharp one gets 0, which is a single point. arcSteps_ is computed from radius_ and
  // scale_ and must stay declared after them.
  Contour(const Transform& toPixels, const Bounds& area, double radius, const Sprite& white)
      : toPixels_(toPixels),
        white_(white.area.centre()),
        area_(area),
        radius_(std::min({radius, area.width() / 2, area.height() / 2})),
        scale_(std::sqrt(std::abs(cross(toPixels.xAxis, toPixels.yAxis)))),
        arcSteps_(static_cast<int>(std::ceil(1.5 * std::sqrt(radius_ * scale_)))) {}

  /// Half a pixel in the shape's units: an edge fades out from that far inside to that far outside.
  double feather() const { return scale_ > 0 ? 0.5 / scale_ : 0; }

  std::vector<Vertex> ring(double outset, Pixel color) const {
    // A sharp corner stays sharp at any outset. A round one keeps its centre while its radius
    // changes: for 100 by 40 with radius 10, an outset of -2 gives radius 8 and a reach of 40 by
    // 10. The lower limits of zero make a deep inset collapse instead of turning inside out.
    const double radius = radius_ > 0 ? std::max(radius_ + outset, 0.0) : 0;
    const Vec2 reach{std::max(area_.width() / 2 + outset - radius, 0.0),
                     std::max(area_.height() / 2 + outset - radius, 0.0)};
    std::vector<Vertex> points;
    double angle = 0;
    // The order of the corners must match the angle, which grows by 90 degrees from one to the
    // next; otherwise the spokes would point inwards.
    for (const Vec2 side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
      const Vec2 pivot = area_.centre() + Vec2{reach.x * side.x, reach.y * side.y};
      for (int step = 0; step <= arcSteps_; ++step) {
        const Vec2 spoke = unitVector(angle + 90.0 * step / std::max(arcSteps_, 1));
        points.push_back(vertexAt(toPixels_(pivot + spoke * radius), color, white_));
      }
      angle += 90;
    }
    return points;
  }

 private:
  Transform toPixels_;
  Vec2 white_;
  Bounds area_;
  double radius_;
  double scale_;
  int arcSteps_;
};

}  // namespace

Pixel toPixel(const Color& color, double opacity) {
  // Levels outside 0 to 1 are clamped before rounding, so they cannot wrap around in a byte. An
  // alpha of 0.5 at opacity 0.5 becomes 64.
  const auto byte = [](double level) { return std::uint8_t(std::lround(std::clamp(level, 0.0, 1.0) * 255)); };
  return {byte(color.red), byte(color.green), byte(color.blue), byte(color.alpha * opacity)};
}

Painter::Painter(Canvas& canvas, const Sprite& white, const Transform& contentToPixels, const Bounds& screen)
    : canvas_(canvas), white_(white), contentToPixels_(contentToPixels), visible_(contentToPixels(screen)) {
  // Both edges are rounded before the size is taken: from 0.4 to 100.6 gives 0 to 101, where
  // rounding the width by itself would give 100.
  const auto edge = [](double pixels) { return static_cast<int>(std::lround(pixels)); };
  const int left = edge(visible_.left);
  const int top = edge(visible_.top);
  canvas_.begin({left, top, edge(visible_.right) - left, edge(visible_.bottom) - top});
}

void Painter::paintTree(const Node& root) {
  // A root inside a group keeps its place on the screen, but the opacity starts at 1, without that
  // of the groups above it.
  paint(root, root.parent() ? contentToPixels_ * root.parent()->toContent() : contentToPixels_, 1);
  flush();
}

void Painter::paint(const Node& node, const Transform& parentToPixels, double parentOpacity) {
  if (node.visible && node.alpha > 0) {
    node.paint(*this, parentToPixels * node.toParent(), parentOpacity * node.alpha);
  }
}

bool Painter::shows(const Bounds& pixels) const {
  return pixels.right >= visible_.left && pixels.left <= visible_.right && pixels.bottom >= visible_.top &&
         pixels.top <= visible_.bottom;
}

void Painter::use(const Sprite& sprite, Blend blend) {
  sprite_ = sprite.texture ? sprite : white_;
  blend_ = blend;
}

void Painter::quad(const Transform& toPixels, const Bounds& area, Pixel color, const Bounds& part) {
  if (!shows(toPixels(area))) return;
  const Bounds& whole = sprite_.area;
  // A corner of the area takes its texture point from the same corner of part, which is measured
  // in fractions of the sprite.
  const auto corner = [&](double Bounds::*x, double Bounds::*y) {
    return vertexAt(toPixels(Vec2{area.*x, area.*y}), color,
                    {whole.left + part.*x * whole.width(), whole.top + part.*y * whole.height()});
  };
  const Vertex topLeft = corner(&Bounds::left, &Bounds::top);
  const Vertex topRight = corner(&Bounds::right, &Bounds::top);
  const Vertex bottomRight = corner(&Bounds::right, &Bounds::bottom);
  const Vertex bottomLeft = corner(&Bounds::left, &Bounds::bottom);
  // The batch is opened empty to hold the backdrop's place and texture; flush puts in the
  // triangles that still show. Two corners describe the quad only because it is upright.
  if (batches_.empty() && isUpright(toPixels)) {
    batches_.push_back({sprite_.texture, blend_});
    backdrop_.emplace(topLeft, bottomRight);
  } else {
    add({topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
  }
}

void Painter::fillRounded(const Transform& toPixels, const Bounds& area, double radius, Pixel color) {
  use({});
  if (radius == 0 && isUpright(toPixels)) {
    // Upright edges stay hard, so that rectangles that meet leave no seam.
    quad(toPixels, area, color);
    return;
  }
  const Contour contour(toPixels, area, radius, white_);
  const Ring inner = contour.ring(-contour.feather(), color);
  // A fan from the first point fills the ring, which works because the outline is convex. The band
  // then fades across one pixel, centred on the true edge.
  for (std::size_t i = 2; i < inner.size(); ++i) add({inner[0], inner[i - 1], inner[i]});
  band(inner, contour.ring(contour.feather(), transparent(color)));
}

void Painter::strokeRounded(const Transform& toPixels, const Bounds& area, double radius, double width,
                            Pixel color) {
  use({});
  const Contour contour(toPixels, area, radius, white_);
  // The stroke is centred on the edge. With width 4 and a feather of 0.5 it is solid from -1.5 to
  // 1.5 and fades out at 2.5 on either side. One thinner than a pixel has no solid part left, only
  // the two fades.
  const double solid = std::max(width / 2 - contour.feather(), 0.0);
  const double faded = width / 2 + contour.feather();
  const Ring inner = contour.ring(-solid, color);
  const Ring outer = contour.ring(solid, color);
  band(contour.ring(-faded, transparent(color)), inner);
  band(inner, outer);
  band(outer, contour.ring(faded, transparent(color)));
}

void Painter::cover(const Transform& toPixels, const Bounds& area) {
  // A turned area is ignored, since its bounds in pixels take in corners that it does not cover.
  // The call must come before the covering shape is painted: if that shape became the backdrop, it
  // would hide itself.
  if (backdrop_ && isUpright(toPixels)) backdrop_->hide(toPixels(area));
}

void Painter::band(const Ring& inner, const Ring& outer) {
  for (std::size_t i = 0; i < inner.size(); ++i) {
    // The remainder joins the last point to the first and so closes the band.
    const std::size_t next = (i + 1) % inner.size();
    add({inner[i], outer[i], outer[next], inner[i], outer[next], inner[next]});
  }
}

void Painter::add(std::initializer_list<Vertex> triangles) {
  // Only the last batch is considered. Going back to an earlier one with the same texture would
  // change what lies on top.
  if (batches_.empty() || batches_.back().texture != sprite_.texture || batches_.back().blend != blend_) {
    batches_.push_back({sprite_.texture, blend_});
  }
  std::vector<Vertex>& batch = batches_.back().triangles;
  batch.insert(batch.end(), triangles);
}

void Painter::flush() {
  if (backdrop_) {
    const std::vector<Vertex> showing = backdrop_->triangles();
    // A backdrop implies a first batch, because quad creates both together. If the backdrop is
    // wholly hidden, that batch may be empty and is skipped below.
    std::vector<Vertex>& first = batches_.front().triangles;
    first.insert(first.begin(), showing.begin(), showing.end());
  }
  for (const Batch& batch : batches_) {
    if (!batch.triangles.empty()) canvas_.draw(batch.triangles, *batch.texture, batch.blend);
  }
  batches_.clear();
  backdrop_.reset();
}

}  // namespace platform
