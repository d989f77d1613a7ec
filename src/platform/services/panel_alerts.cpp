/*
 * Turns an alert into a panel and wraps each button's action in a check of the owner's lifetime,
 * so that a tap after the owner has ended only closes the panel.
 */
#include "platform/services/panel_alerts.hpp"

#include "platform/services/panel.hpp"

namespace platform {

void PanelAlerts::show(const Owner& owner, Alert alert) {
  PanelDef def{.title = std::move(alert.title), .text = std::move(alert.message)};
  for (Alert::Button& button : alert.buttons) {
    const auto click = [lifetime = owner.lifetime(), action = std::move(button.action)] {
      if (action && lifetime.alive()) action();
    };
    def.buttons.push_back({std::move(button.label), click});
  }
  showPanel(platform_, def);
}

}  // namespace platform
