#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/lifetime.hpp"

namespace platform {

enum class GameNetwork { gameCenter, googlePlayGames };

struct LocalPlayer {
  std::string alias;
  std::string playerID;
};

/// The player's account and leaderboards. An answer comes in a later frame, whether the request worked
/// or not, unless its owner is gone by then.
class GameService {
 public:
  virtual ~GameService() = default;

  virtual void init(GameNetwork network, const Owner& owner, std::function<void()> answer) = 0;
  virtual void login(bool userInitiated, const Owner& owner, std::function<void()> answer) = 0;
  virtual void loadLocalPlayer(const Owner& owner,
                               std::function<void(const std::optional<LocalPlayer>&)> answer) = 0;

  virtual void setHighScore(const std::string& board, std::int64_t score) = 0;
  virtual void showLeaderboards() = 0;
};

}  // namespace platform
