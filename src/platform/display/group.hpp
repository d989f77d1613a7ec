#pragma once

#include <memory>
#include <vector>

#include "platform/display/node.hpp"

namespace platform {

/// Owns display objects and draws them in order, later ones in front.
class Group : public Node {
 public:
  explicit Group(Group& parent) : Node(parent) {}
  explicit Group(Stage& stage) : Node(stage) {}

  /// Makes a `T(*this, args...)` in front of the other children.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto child = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& added = *child;
    adopt(std::move(child));
    return added;
  }

  std::size_t size() const { return children_.size(); }
  bool empty() const { return children_.empty(); }
  Node& operator[](std::size_t index) const { return *children_[index]; }

  /// Visits the children that are there now, back to front. `visit` may add, remove and reorder
  /// children; one that has been removed by its turn is left out.
  template <class Visit>
  void forEachChild(Visit visit) const {
    std::vector<Node*> present;
    present.reserve(children_.size());
    for (const auto& child : children_) present.push_back(child.get());
    for (Node* child : present) {
      if (child->alive()) visit(*child);
    }
  }

  void removeChildren();

  Bounds localBounds() const override;
  Group* asGroup() override { return this; }
  void paint(Painter& painter, const Transform& toPixels, double opacity) const override;

 protected:
  void onRemoved() override;

 private:
  friend class Node;
  using Children = std::vector<std::unique_ptr<Node>>;

  void adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> release(Node& child);
  void raise(Node& child);
  void lower(Node& child);
  Children::iterator find(const Node& child);

  Children children_;
};

}  // namespace platform
