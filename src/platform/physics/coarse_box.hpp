#pragma once

#include <new>

#include "platform/physics/units.hpp"

namespace platform {

/// A box whose place in Box2D's broad phase moves in whole cells of a grid; contacts stay exact.
///
/// Box2D looks for new neighbours whenever a shape leaves its place, and makes room ahead only for
/// motion that it simulates itself. A crowd that walks by position would be searched in every frame.
class CoarseBox final : public b2PolygonShape {
 public:
  b2Shape* Clone(b2BlockAllocator* allocator) const override {
    return new (allocator->Allocate(sizeof(CoarseBox))) CoarseBox(*this);
  }

  void ComputeAABB(b2AABB* aabb, const b2Transform& transform, int32 child) const override {
    b2PolygonShape::ComputeAABB(aabb, transform, child);
    const auto intoCell = [](float metres) { return metres - std::floor(metres / cell) * cell; };
    const b2Vec2 slack(intoCell(aabb->lowerBound.x), intoCell(aabb->lowerBound.y));
    aabb->lowerBound -= slack;
    aabb->upperBound += b2Vec2(cell, cell) - slack;
  }

 private:
  /// In metres. Smaller cells mean more searches, larger ones more neighbours in each.
  static constexpr float cell = 6;
};

static_assert(sizeof(CoarseBox) == sizeof(b2PolygonShape), "Box2D frees it as a polygon");

}  // namespace platform
