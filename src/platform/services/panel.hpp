#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/color.hpp"
#include "platform/display/group.hpp"

namespace platform {

class Platform;

/// For content that is to match the panel around it.
namespace panel_colors {
inline constexpr Color card = rgb(0, 22, 30);
inline constexpr Color raised = rgb(14, 44, 56);
inline constexpr Color accent = rgb(8, 207, 225);
inline constexpr Color highlight = rgb(244, 244, 55);
inline constexpr Color text = white;
inline constexpr Color faint = rgb(128, 158, 168);
}  // namespace panel_colors

struct PanelButton {
  std::string label;
  /// Runs once the panel has closed. May be empty.
  std::function<void()> action;
};

struct PanelDef {
  std::string title;
  /// Wrapped and centred under the title.
  std::string text;
  /// Fills a group that is set under the text, with objects from x = -width / 2 to width / 2.
  std::function<void(Group& content, double width)> content;
  /// In a row, the first one stressed. Without any, a tap anywhere closes the panel.
  std::vector<PanelButton> buttons;
  double width = 1300;
};

/// Shows a modal panel over the scene and any earlier panel; it takes every touch while it is there,
/// and shrinks to fit the screen. Removing the group closes it, also from one of its own callbacks.
/// Whoever gives it callbacks removes it before what they touch is gone, as PanelSlot does.
Group& showPanel(Platform& platform, const PanelDef& def);

/// Holds one panel at most, and closes it when it ends itself.
class PanelSlot {
 public:
  explicit PanelSlot(Platform& platform) : platform_(platform) {}
  PanelSlot(const PanelSlot&) = delete;
  PanelSlot& operator=(const PanelSlot&) = delete;
  ~PanelSlot() { close(); }

  /// Takes the place of the one that is open.
  void show(const PanelDef& def);
  void close();

 private:
  Platform& platform_;
  Handle<Group> panel_;
};

}  // namespace platform
