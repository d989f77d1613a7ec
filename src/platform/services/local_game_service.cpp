/*
 * Keeps the best scores of each board in a map, mirrors them to a JSON file and draws them as a
 * table in a panel. The constructor reads the saved table or starts with an empty one; a new score
 * changes the map and writes the whole of it back. The panel's content callback reads that same
 * map while the panel is built, so an open panel does not follow later scores. Calls that take an
 * answer give it through a short timer.
 */
#include "platform/services/local_game_service.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "platform/display/shape.hpp"
#include "platform/display/text.hpp"
#include "platform/platform.hpp"

namespace platform {
namespace {

using nlohmann::json;

constexpr std::string_view scoresFile = "leaderboards.json";
constexpr std::array places{"1ST", "2ND", "3RD"};
constexpr double rowPitch = 108;
constexpr double columnPitch = 230;

bool isScoreList(const json& list) {
  return list.is_array() &&
         std::all_of(list.begin(), list.end(), [](const json& score) { return score.is_number_integer(); });
}

// The constructor converts an accepted table to Scores, and that conversion can throw on other
// shapes, so anything but an object of integer lists is refused. An empty object passes.
bool isScoreTable(const json& table) {
  return table.is_object() && std::all_of(table.begin(), table.end(), isScoreList);
}

double columnOf(std::size_t place, double width) {
  // Counted from the right edge, which leaves the left side to the icon and title. For a width of
  // 1372 the three centres are 111, 341 and 571, the last one half a pitch from the edge.
  return width / 2 - (static_cast<double>(places.size() - place) - 0.5) * columnPitch;
}

void addRow(Group& row, double width, const Leaderboard& board, const std::vector<std::int64_t>& scores) {
  row.add<Shape>(Vec2{}, Size{width, rowPitch - 12}, 14).fill.color = panel_colors::raised;
  addImage(row, board.icon, {-width / 2 + 64, 0}, {76, 76});
  addText(row, {-width / 2 + 136, 0}, board.title, {.size = 44, .color = panel_colors::text}).anchor.x = 0;

  for (std::size_t place = 0; place < places.size(); ++place) {
    const Vec2 cell{columnOf(place, width), 0};
    if (place < scores.size()) {
      const Color color = place == 0 ? panel_colors::highlight : panel_colors::text;
      addText(row, cell, std::to_string(scores[place]), {.size = 44, .color = color});
    } else {
      addText(row, cell, "-", {.size = 44, .color = panel_colors::faint});
    }
  }
}

}  // namespace

// files_ is declared before scores_, so it is ready when scores_ is read through it; that order
// must stay.
LocalGameService::LocalGameService(Platform& platform, std::vector<Leaderboard> boards)
    : platform_(platform),
      boards_(std::move(boards)),
      files_(platform.directories.documents, platform.console),
      scores_(files_.loadTable(scoresFile, isScoreTable).value_or(json::object()).get<Scores>()),
      screen_(platform) {}

void LocalGameService::init(GameNetwork /*network*/, const Owner& owner, std::function<void()> answer) {
  answerSoon(owner, std::move(answer));
}

void LocalGameService::login(bool /*userInitiated*/, const Owner& owner, std::function<void()> answer) {
  answerSoon(owner, std::move(answer));
}

void LocalGameService::loadLocalPlayer(const Owner& owner,
                                       std::function<void(const std::optional<LocalPlayer>&)> answer) {
  answerSoon(owner, [answer = std::move(answer)] { answer(LocalPlayer{"Player", "local"}); });
}

// A board without scores gets its list here. With 50, 40 and 30 stored, 45 leaves 50, 45 and 40,
// while 20 is dropped again. Equal scores take a place each.
void LocalGameService::setHighScore(const std::string& board, std::int64_t score) {
  std::vector<std::int64_t>& best = scores_[board];
  best.push_back(score);
  std::ranges::sort(best, std::greater());
  // Without the minimum, resize would pad a shorter list with zeros, which would then show as
  // scores.
  best.resize(std::min(best.size(), places.size()));
  files_.saveTable(scores_, scoresFile);
}

void LocalGameService::showLeaderboards() {
  screen_.show({.title = "LEADERBOARDS",
                .content = [this](Group& table, double width) { addTable(table, width); },
                .width = 1500});
}

void LocalGameService::answerSoon(const Owner& owner, std::function<void()> answer) {
  platform_.overlay.timers.after(owner, 1ms, std::move(answer));
}

void LocalGameService::addTable(Group& table, double width) const {
  for (std::size_t place = 0; place < places.size(); ++place) {
    addText(table, {columnOf(place, width), 0}, places[place], {.size = 34, .color = panel_colors::accent});
  }
  double y = 84;
  for (const Leaderboard& board : boards_) {
    auto& row = table.add<Group>();
    row.y = y;
    y += rowPitch;
    // find rather than [], which would add an entry and is not allowed in a const method. A board
    // without scores passes an empty list, and its row shows three dashes.
    const auto scores = scores_.find(board.id);
    addRow(row, width, board, scores == scores_.end() ? Scores::mapped_type() : scores->second);
  }
}

}  // namespace platform
