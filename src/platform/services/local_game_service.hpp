#pragma once

#include <map>
#include <vector>

#include "platform/services/game_service.hpp"
#include "platform/services/panel.hpp"
#include "platform/storage/json_store.hpp"

namespace platform {

/// How the leaderboards screen presents a board.
struct Leaderboard {
  std::string id;
  std::string title;
  /// A square picture of the resource directory.
  std::string icon;
};

/// The game service of a desktop: one local player, whose best three scores on each board are kept in
/// "leaderboards.json" in the documents directory and shown in a panel.
class LocalGameService final : public GameService {
 public:
  LocalGameService(Platform& platform, std::vector<Leaderboard> boards);

  void init(GameNetwork network, const Owner& owner, std::function<void()> answer) override;
  void login(bool userInitiated, const Owner& owner, std::function<void()> answer) override;
  void loadLocalPlayer(const Owner& owner,
                       std::function<void(const std::optional<LocalPlayer>&)> answer) override;
  void setHighScore(const std::string& board, std::int64_t score) override;
  void showLeaderboards() override;

 private:
  /// By board, the best first.
  using Scores = std::map<std::string, std::vector<std::int64_t>>;

  void answerSoon(const Owner& owner, std::function<void()> answer);
  void addTable(Group& table, double width) const;

  Platform& platform_;
  std::vector<Leaderboard> boards_;
  JsonStore files_;
  Scores scores_;
  PanelSlot screen_;
};

}  // namespace platform
