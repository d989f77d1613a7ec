#pragma once

#include <vector>

#include "platform/display/node.hpp"

namespace platform {

/// Display objects that must not outlast whoever put them on a stage: those left are removed with this.
class OwnedNodes {
 public:
  OwnedNodes() = default;
  OwnedNodes(const OwnedNodes&) = delete;
  OwnedNodes& operator=(const OwnedNodes&) = delete;
  ~OwnedNodes() {
    for (const Handle<Node>& node : nodes_) {
      if (node) node->remove();
    }
  }

  template <class T>
  T& keep(T& node) {
    std::erase_if(nodes_, [](const Handle<Node>& kept) { return !kept; });
    nodes_.emplace_back(node);
    return node;
  }

 private:
  std::vector<Handle<Node>> nodes_;
};

}  // namespace platform
