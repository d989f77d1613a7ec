/*
 * Launches the game with one scripted object in place of three phone services: game service,
 * social login and audio session. Requests from the game are written to `calls` in order, and
 * their callbacks are stored instead of run. A test can thus examine the game between a request
 * and its answer, then release the answer through `answerAll` or `socialListener`.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/game.hpp"
#include "support/test_platform.hpp"

namespace test {

/// The services that only a phone has: they note every call, and answer when the test says so.
class PhoneServices : public platform::GameService,
                      public platform::SocialLogin,
                      public platform::AudioSession {
 public:
  // With `unknown` the session property counts as unsupported; the other two support it and settle
  // what `otherAudioIsPlaying` returns.
  enum class Speaker { unknown, free, busy };

  explicit PhoneServices(Speaker speaker) : speaker_(speaker) {}

  /// Answers the game service's requests until it has none left.
  void answerAll() {
    while (pending_) std::exchange(pending_, nullptr)();
  }

  void init(platform::GameNetwork network, const platform::Owner&, std::function<void()> answer) override {
    request(network == platform::GameNetwork::gameCenter ? "init Game Center" : "init Google", answer);
  }
  void login(bool userInitiated, const platform::Owner&, std::function<void()> answer) override {
    request(userInitiated ? "login by the user" : "login", answer);
  }
  void loadLocalPlayer(const platform::Owner&,
                       std::function<void(const std::optional<platform::LocalPlayer>&)> answer) override {
    // Reads `player` when the answer is released, not when it is requested, so a test may set it
    // in between. Left empty, it answers with no player.
    request("local player", [this, answer] { answer(player); });
  }
  void setHighScore(const std::string& board, std::int64_t score) override {
    calls.push_back(board + " " + std::to_string(score));
  }
  void showLeaderboards() override { calls.emplace_back("leaderboards"); }

  void login(const std::string&, const platform::Owner&, Listener listener) override {
    calls.emplace_back("social login");
    socialListener = std::move(listener);
  }
  void showDialog(const std::string& dialog, const std::string& message) override {
    calls.push_back(dialog + " " + message);
  }

  bool supportsSessionProperty() const override { return speaker_ != Speaker::unknown; }
  void setAmbientMixMode() override { calls.emplace_back("ambient"); }
  bool otherAudioIsPlaying() const override { return speaker_ == Speaker::busy; }

  std::vector<std::string> calls;
  std::optional<platform::LocalPlayer> player;
  // Empty until the game asks for a social login; a later login replaces it.
  Listener socialListener;

 private:
  void request(const char* call, std::function<void()> answer) {
    calls.emplace_back(call);
    // There is room for one answer, so a second request replaces one still waiting. `answerAll`
    // clears this before each call, so a request made from within an answer is kept and answered
    // in the same loop.
    pending_ = std::move(answer);
  }

  Speaker speaker_;
  std::function<void()> pending_;
};

/// A launch of the real game on a scripted phone.
class PhoneGame : public TestPlatform {
 public:
  explicit PhoneGame(const std::string& platformName,
                     PhoneServices::Speaker speaker = PhoneServices::Speaker::unknown)
      : TestPlatform({.system = {platformName}}), phone(speaker), game(platform, {phone, phone, phone}) {}

  // Declared before `game`, which receives it on construction and is destroyed first.
  PhoneServices phone;
  game::Game game;
  game::GameState& gamestate = game.gamestate();
};

}  // namespace test
