/*
 * Owns child nodes in a vector whose order is the drawing order, the last one in front. Nodes
 * enter through adopt() and leave through release(), which pass ownership along.
 */
#include "platform/display/group.hpp"

#include <algorithm>

#include "platform/display/painter.hpp"

namespace platform {

void Group::removeChildren() {
  // From the front, where letting go of a child shifts nothing.
  while (alive() && !children_.empty()) children_.back()->remove();
}

Bounds Group::localBounds() const {
  if (children_.empty()) return {};
  // Starts from a real child, so that only children's bounds count.
  Bounds all = children_.front()->bounds();
  for (const auto& child : children_) all = all.united(child->bounds());
  return all;
}

void Group::paint(Painter& painter, const Transform& toPixels, double opacity) const {
  for (const auto& child : children_) painter.paint(*child, toPixels, opacity);
}

void Group::onRemoved() {
  forEachChild([](Node& child) { child.end(); });
}

void Group::adopt(std::unique_ptr<Node> child) {
  // A child added to an ended group is ended at once but still kept, so the reference from add()
  // stays valid.
  if (!alive()) child->end();
  children_.push_back(std::move(child));
}

std::unique_ptr<Node> Group::release(Node& child) {
  const auto place = find(child);
  std::unique_ptr<Node> released = std::move(*place);
  children_.erase(place);
  return released;
}

void Group::raise(Node& child) {
  const auto place = find(child);
  // Raising B in A B C D gives A C D B; the others keep their order.
  std::rotate(place, place + 1, children_.end());
}

void Group::lower(Node& child) {
  const auto place = find(child);
  std::rotate(children_.begin(), place, place + 1);
}

Group::Children::iterator Group::find(const Node& child) {
  // What moves or goes is nearly always among the newest children.
  const auto isChild = [&child](const auto& candidate) { return candidate.get() == &child; };
  // base() points one past the match, hence the step back. The child must be in this group.
  return std::prev(std::find_if(children_.rbegin(), children_.rend(), isChild).base());
}

}  // namespace platform
