/*
 * Carries out what a display object asks of its surroundings: its order among its siblings goes
 * through the parent, its timers, tweens and burial through the stage. Timers and tweens are
 * started with the node itself as owner. Transforms are computed from the public fields at every
 * call, so writing x or rotation needs no further step.
 */
#include "platform/display/node.hpp"

#include "platform/display/stage.hpp"

namespace platform {

Node::Node(Group& parent) : stage_(parent.stage()), parent_(&parent) {}

void Node::toFront() {
  if (parent_ && alive()) parent_->raise(*this);
}

void Node::toBack() {
  if (parent_ && alive()) parent_->lower(*this);
}

void Node::remove() {
  if (!alive()) return;
  // Ending comes first, so onRemoved still finds the object under its parent. Then the parent
  // gives up ownership and the stage takes it over.
  end();
  if (parent_) stage_.bury(parent_->release(*this));
}

void Node::end() {
  if (!alive()) return;
  endLife();
  removeBody();
  onRemoved();
}

Transform Node::toParent() const {
  const Vec2 along = rotation == 0 ? Vec2{1, 0} : unitVector(rotation);
  return {along * xScale, Vec2{-along.y, along.x} * yScale, position()};
}

Transform Node::toContent() const { return parent_ ? parent_->toContent() * toParent() : toParent(); }

Timer Node::after(Duration delay, std::function<void()> action) {
  return stage_.timers.after(*this, delay, std::move(action));
}

Timer Node::every(Duration period, std::function<void(int)> action, Repeat repeat) {
  return stage_.timers.every(*this, period, std::move(action), repeat);
}

Tween Node::tween(const TweenTarget& target, Duration duration, TweenOptions options) {
  std::vector<Track> tracks;
  // Tracks point straight at the node's own fields. A scale makes two of them, so a target with x
  // and scale starts three tracks.
  const auto move = [&tracks](double& value, const std::optional<double>& to) {
    if (to) tracks.push_back({&value, *to});
  };
  move(x, target.x);
  move(y, target.y);
  move(xScale, target.scale);
  move(yScale, target.scale);
  move(rotation, target.rotation);
  move(alpha, target.alpha);
  return stage_.tweens.start(*this, std::move(tracks), duration, options);
}

void Node::tweenAway(const TweenTarget& target, Duration duration, TweenOptions options) {
  tween(target, duration, options).then([this] { remove(); });
}

void Node::cancelTweens() { stage_.tweens.cancelAllOf(*this); }

}  // namespace platform
