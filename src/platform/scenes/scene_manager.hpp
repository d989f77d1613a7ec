#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/scenes/scene.hpp"

namespace platform {

/// Named scenes, one of which is shown. Each visit builds its scene anew.
class SceneManager {
 public:
  using Builder = std::function<std::unique_ptr<Scene>()>;

  /// Replaces an earlier scene of that name.
  void add(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

  /// The scene changes before the next frame; of several requests until then, the last one counts.
  /// Throws std::invalid_argument for an unknown name.
  void gotoScene(const std::string& name);
  /// Builds the scene that was asked for, if any, and then destroys the one that was shown.
  void change();
  /// Destroys the scene that is shown.
  void close() { current_.reset(); }

  /// Null before the first change.
  Scene* current() const { return current_.get(); }
  const std::string& currentName() const { return currentName_; }

 private:
  std::map<std::string, Builder> builders_;
  std::optional<std::string> requested_;
  std::string currentName_;
  std::unique_ptr<Scene> current_;
};

}  // namespace platform
