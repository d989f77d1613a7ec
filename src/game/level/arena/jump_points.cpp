/*
 * Surrounds the marked blocks with sensors. Ground blocks get a post beyond either end unless the
 * plan removes it, and blocks that are tall enough also get a small sensor on each end.
 */
#include "game/level/arena/jump_points.hpp"

namespace game {

using namespace platform;

namespace {

/// The ends of a block, on its centre line.
struct Markers {
  Vec2 left;
  Vec2 right;
};

// Takes the position for the middle of the block, so a marked block must not be anchored by an end
// or an edge.
Markers initMarkers(const BlockPlan& block) {
  const Vec2 halfWidth{block.size.width / 2, 0};
  return {block.position - halfWidth, block.position + halfWidth};
}

JumpPoint& addJumpPoint(LevelState& level, Vec2 position, Size size, double anchorY) {
  auto& point = level.sceneview.add<JumpPoint>(position, size, Typ::jumppoint);
  point.anchor.y = anchorY;
  point.visible = false;
  level.physics.addBody(point, {.type = BodyType::fixed, .sensor = true});
  return point;
}

/// A post reaches down to the floor below, where it catches enemies that walk toward the ledge.
void addPost(LevelState& level, const Post& post, Vec2 end, double outward, double blockHeight) {
  if (post.removed) return;
  // A block 340 high would put the foot 3.6 * 340 = 1224 below its centre line; a lift of 800
  // leaves 424. The anchor of 1 makes the post rise from there.
  const Vec2 foot = end + Vec2{outward * post.gap, 3.6 * blockHeight - post.lift};
  addJumpPoint(level, foot, {post.width, post.height}, 1).small = post.small;
}

}  // namespace

void initJumppoints(LevelState& level) {
  const ArenaPlan& arena = level.arena;
  if (arena.extraJumpPoint) addJumpPoint(level, *arena.extraJumpPoint, {50, 100}, 1);

  for (std::size_t number = 1; number <= arena.markedBlocks; ++number) {
    // Block numbers count from 1, the list from 0.
    const BlockPlan& block = arena.blocks[number - 1];
    const double height = block.size.height;
    const Markers ends = initMarkers(block);

    if (block.typ == Typ::ground) {
      const auto listed = std::ranges::find(arena.postChanges, number, &PostChange::block);
      // A block that is not listed gets two default posts.
      const PostChange posts = listed == arena.postChanges.end() ? PostChange{} : *listed;
      addPost(level, posts.left, ends.left, -1, height);
      addPost(level, posts.right, ends.right, 1, height);
    }

    // For a height of 68 this is 14, centred 17 below the centre line, so it covers 10 to 24 of
    // the lower half's 34.
    const Size endSensor{10, height / 2 - 20};
    // Blocks of 40 or less have no room for it: a height of 17 gives -11.5.
    if (endSensor.height <= 0) continue;
    for (const Vec2 end : {ends.right, ends.left})
      addJumpPoint(level, end + Vec2{0, height / 4}, endSensor, 0.5);
  }
}

}  // namespace game
