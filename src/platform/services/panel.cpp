/*
 * Builds a panel as a group in the overlay: a backdrop that takes the touches, and over it a card
 * whose parts are stacked downwards and measured as they are added. The card is laid out in its
 * own coordinates, then scaled and centred. The content callback runs during this building, the
 * button actions only after a tap has removed the panel. A slot closes its earlier panel before it
 * shows the next.
 */
#include "platform/services/panel.hpp"

#include "platform/display/shape.hpp"
#include "platform/display/text.hpp"
#include "platform/platform.hpp"

namespace platform {
namespace {

constexpr double padding = 64;
constexpr double gap = 44;
constexpr double buttonHeight = 112;
constexpr double buttonGap = 32;
constexpr double widestButton = 480;
constexpr double screenMargin = 48;

/// Sets the parts of a card under one another, from y = 0 down.
class Column {
 public:
  explicit Column(Group& card) : card_(card) {}

  void add(Node& part) {
    // The gap goes only between parts: after a first part 80 high, the next one starts at 124.
    if (bottom_ > 0) bottom_ += gap;
    // A part's origin need not be its top, so it is moved by the distance from its measured top. A
    // centred part reaching from -40 to 40 goes to y = 40 when it is the first.
    part.y += bottom_ - part.bounds().top;
    bottom_ = part.bounds().bottom;
  }
  void addText(const std::string& text, const TextStyle& style) {
    if (!text.empty()) add(platform::addText(card_, {}, text, style));
  }
  double height() const { return bottom_; }

 private:
  Group& card_;
  double bottom_ = 0;
};

void addButton(Group& row, Group& panel, const PanelButton& button, double x, double width, bool stressed) {
  auto& face = row.add<Shape>(Vec2{x, 0}, Size{width, buttonHeight}, 18);
  face.fill.color = stressed ? panel_colors::accent : panel_colors::raised;
  face.stroke = {4, panel_colors::accent};
  face.onTap = [&panel, action = button.action] {
    panel.remove();
    // Calling an empty std::function would throw.
    if (action) action();
    return true;
  };

  Text& label = addText(row, {x, 0}, button.label,
                        {.size = 44, .color = stressed ? panel_colors::card : panel_colors::text});
  // A long label shrinks to leave half a button gap on either side, and a short one is never
  // enlarged. The inner maximum avoids a division by zero for an empty label.
  label.setScale(std::min(1.0, (width - buttonGap) / std::max(label.bounds().width(), 1.0)));
}

// Needs at least one button, since the pitch is divided by their number; addCard checks that
// first.
Group& addButtons(Group& card, Group& panel, const std::vector<PanelButton>& buttons, double room) {
  auto& row = card.add<Group>();
  const auto count = static_cast<double>(buttons.size());
  // The row has one gap fewer than it has buttons, hence the added gap. In a room of 1172, two
  // buttons could have a pitch of 602 but are held to 512, so they are 480 wide at x = -256 and
  // 256. Three get a pitch of about 401.
  const double pitch = std::min((room + buttonGap) / count, widestButton + buttonGap);
  double x = -pitch * (count - 1) / 2;
  for (const PanelButton& button : buttons) {
    addButton(row, panel, button, x, pitch - buttonGap, &button == buttons.data());
    x += pitch;
  }
  return row;
}

Group& addCard(Group& panel, const PanelDef& def) {
  auto& card = panel.add<Group>();
  const double room = def.width - 2 * padding;

  Column column(card);
  if (!def.title.empty()) {
    column.addText(def.title, {.size = 68, .color = panel_colors::highlight, .wrapWidth = room});
    column.add(addRect(card, {}, {room, 4}, panel_colors::accent));
  }
  column.addText(def.text, {.size = 44, .color = panel_colors::text, .wrapWidth = room});
  if (def.content) {
    auto& content = card.add<Group>();
    def.content(content, room);
    column.add(content);
  }
  if (def.buttons.empty()) {
    column.addText("Tap to close", {.size = 34, .color = panel_colors::faint});
  } else {
    column.add(addButtons(card, panel, def.buttons, room));
  }

  // Added last because it needs the finished height: it reaches one padding above y = 0 and one
  // below the last part.
  auto& sheet =
      card.add<Shape>(Vec2{0, column.height() / 2}, Size{def.width, column.height() + 2 * padding}, 32);
  sheet.fill.color = panel_colors::card;
  sheet.stroke = {6, panel_colors::accent};
  sheet.toBack();
  return card;
}

}  // namespace

Group& showPanel(Platform& platform, const PanelDef& def) {
  auto& panel = platform.overlay.view.add<Group>();

  // Large enough for any screen, and for the bars beside it.
  Shape& backdrop =
      addRect(panel, contentCentre, {8 * contentSize.width, 8 * contentSize.height}, {0, 0, 0, 0.6});
  backdrop.onTouch = [](const Touch&) { return true; };
  backdrop.onTap = [&panel, closes = def.buttons.empty()] {
    if (closes) panel.remove();
    return true;
  };

  Group& card = addCard(panel, def);
  const Bounds area = card.localBounds();
  card.setScale(std::min({1.0, (contentSize.width - 2 * screenMargin) / area.width(),
                          (contentSize.height - 2 * screenMargin) / area.height()}));
  // The bounds are in the card's own coordinates, so the offset of their centre has to be scaled
  // like the card.
  card.moveTo(contentCentre - area.centre() * card.xScale);
  return panel;
}

void PanelSlot::show(const PanelDef& def) {
  close();
  panel_ = showPanel(platform_, def);
}

void PanelSlot::close() {
  if (panel_) panel_->remove();
}

}  // namespace platform
