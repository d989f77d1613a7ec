/*
 * Notes a requested scene by name and builds it later, when change() is called.
 */
#include "platform/scenes/scene_manager.hpp"

#include <stdexcept>
#include <utility>

namespace platform {

void SceneManager::gotoScene(const std::string& name) {
  if (!builders_.contains(name)) throw std::invalid_argument("there is no scene named \"" + name + '"');
  requested_ = name;
}

void SceneManager::change() {
  if (!requested_) return;
  std::string name = std::move(*requested_);
  requested_.reset();
  // The request is already cleared, so the builder may make another. The old scene lives until
  // this function returns.
  const std::unique_ptr<Scene> hidden = std::exchange(current_, builders_.at(name)());
  currentName_ = std::move(name);
}

}  // namespace platform
