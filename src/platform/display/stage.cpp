/*
 * Finds the nodes under a finger, offers them touches and taps, and advances the stage by one
 * frame at a time. A touch goes to its finger's focus, or else down a fresh list of hits until a
 * listener claims it. Listeners may remove nodes, so hits are handles, tested just before use.
 */
#include "platform/display/stage.hpp"

#include <algorithm>

namespace platform {
namespace {

/// How far, in content units, a finger may stray and still tap.
constexpr double tapTolerance = 60;

// Children come before their group and the last child first, so `hits` runs front to back. A
// hidden group is still searched, because a `hitTestable` child listens even there.
void collect(Node& node, Vec2 inParent, bool parentShown, std::vector<Handle<Node>>& hits) {
  const bool shown = parentShown && node.visible && node.alpha > 0;
  Group* group = node.asGroup();
  const bool listens = (node.onTouch || node.onTap) && (shown || node.hitTestable);
  if (!group && !listens) return;

  const Transform toParent = node.toParent();
  // A scale of 0 has no inverse, so the node and all below it are skipped.
  if (cross(toParent.xAxis, toParent.yAxis) == 0) return;
  const Vec2 local = toParent.inverse(inParent);
  if (group) {
    for (std::size_t i = group->size(); i-- > 0;) collect((*group)[i], local, shown, hits);
  }
  if (listens && node.contains(local)) hits.emplace_back(node);
}

/// Calls a copy, because a listener may replace itself.
template <class Listener, class... Args>
bool claims(const Listener& listener, const Args&... args) {
  return listener && Listener(listener)(args...);
}

}  // namespace

Timer Stage::after(Duration delay, std::function<void()> action) {
  return timers.after(*this, delay, std::move(action));
}

Timer Stage::every(Duration period, std::function<void(int)> action, Repeat repeat) {
  return timers.every(*this, period, std::move(action), repeat);
}

void Stage::touch(const Touch& touch) {
  if (touch.phase == TouchPhase::began) {
    fingers_[touch.id] = {.start = touch.point, .tapTargets = listenersAt(touch.point)};
  }
  deliver(touch);

  const auto finger = fingers_.find(touch.id);
  if (finger == fingers_.end()) return;
  // This is final for the touch: straying 61 units and coming back is no tap.
  if ((touch.point - finger->second.start).length() > tapTolerance) finger->second.tapTargets.clear();
  if (touch.phase == TouchPhase::ended || touch.phase == TouchPhase::cancelled) {
    // Taken out first, so that `follows` is already false when a tap listener runs.
    const auto lifted = fingers_.extract(finger);
    if (touch.phase == TouchPhase::ended) tap(lifted.mapped(), touch.point);
  }
}

void Stage::step() {
  timers.fireDue();
  tweens.update();
  frameListeners.notify();
  simulate();

  timers.nextFrame();
  tweens.nextFrame();
  // Buried nodes live until here, so that a listener can remove the very node it is running on.
  removed_.clear();
}

void Stage::strike() {
  endLife();
  view.remove();
}

std::vector<Handle<Node>> Stage::listenersAt(Vec2 point) {
  std::vector<Handle<Node>> hits;
  collect(view, point, true, hits);
  return hits;
}

void Stage::deliver(const Touch& touch) {
  if (const auto finger = fingers_.find(touch.id); finger != fingers_.end() && finger->second.focus) {
    claims(finger->second.focus->onTouch, touch);
    return;
  }
  for (const Handle<Node>& node : listenersAt(touch.point)) {
    if (node && claims(node->onTouch, touch)) return;
  }
}

void Stage::tap(const Finger& finger, Vec2 point) {
  for (const Handle<Node>& node : listenersAt(point)) {
    // A tap needs the node under the finger both at the start and at the lift.
    const bool beganOnIt =
        std::ranges::find(finger.tapTargets, node.get(), &Handle<Node>::get) != finger.tapTargets.end();
    if (node && beganOnIt && claims(node->onTap)) return;
  }
}

}  // namespace platform
