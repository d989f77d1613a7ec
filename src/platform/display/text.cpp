/*
 * Breaks a text into lines, measures them and draws each visible one as a picture tinted with the
 * text's colour. The layout is made when first asked for and kept until the text changes. The
 * pictures within it are rendered when first shown and kept until the resolution changes. Both
 * happen inside const methods, so measuring or painting may fill the cache.
 */
#include "platform/display/text.hpp"

#include "platform/display/painter.hpp"
#include "platform/display/stage.hpp"

namespace platform {
namespace {

// More than any screen shows.
constexpr std::size_t mostLines = 64;
constexpr std::size_t mostLineBytes = 400;
constexpr std::string_view ellipsis = "...";
/// In pixels; every renderer can make a texture this wide.
constexpr double widestPicture = 3800;

// Steps over one UTF-8 character, of at most four bytes: from 0 in "é", which has two, it returns
// 2. It moves on by at least one byte even in malformed text, so loops over it end. `index` must
// lie inside the text.
std::size_t nextCharacter(std::string_view text, std::size_t index) {
  const auto continues = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
  const std::size_t end = std::min(index + 4, text.size());
  ++index;
  while (index < end && continues(text[index])) ++index;
  return index;
}

/// The whole characters that make up the longest line.
std::string_view beginningOf(std::string_view paragraph) {
  // A character that starts below the limit is taken whole, so the result can be up to three bytes
  // longer than `mostLineBytes`.
  std::size_t length = 0;
  while (length < std::min(paragraph.size(), mostLineBytes)) length = nextCharacter(paragraph, length);
  return paragraph.substr(0, length);
}

}  // namespace

Text::Text(Group& parent, Vec2 position, std::string text, TextStyle style)
    : Node(parent), text_(std::move(text)), style_(std::move(style)) {
  moveTo(position);
}

void Text::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layout_.reset();
}

Bounds Text::localBounds() const {
  const auto [width, height] = layout().size;
  // The anchor is the local origin: a text of 200 by 40 with the anchor in its middle reaches from
  // (-100, -20) to (100, 20).
  return {-anchor.x * width, -anchor.y * height, (1 - anchor.x) * width, (1 - anchor.y) * height};
}

void Text::paint(Painter& painter, const Transform& toPixels, double opacity) const {
  Layout& set = layout();
  // A text 2500 units wide would need 5000 pixels at a resolution of 2, so it is rendered at 3800
  // / 2500 = 1.52 instead. The lower bound of 1 keeps an empty text from dividing by zero.
  const double resolution = std::min(painter.resolution(), widestPicture / std::max(set.size.width, 1.0));
  if (set.resolution != resolution) {
    for (Line& line : set.lines) line.picture.reset();
    set.resolution = resolution;
  }

  const Bounds area = localBounds();
  const double lineHeight = area.height() / static_cast<double>(set.lines.size());
  for (std::size_t i = 0; i < set.lines.size(); ++i) {
    Line& line = set.lines[i];
    const double top = area.top + static_cast<double>(i) * lineHeight;
    // A blank line keeps its height but needs no picture, and a line out of sight is not rendered
    // until it shows.
    if (line.text.empty() || !painter.shows(toPixels(Bounds{area.left, top, area.right, top + lineHeight}))) {
      continue;
    }
    if (!line.picture) {
      line.picture.emplace(stage().typesetter.render(line.text, style_.font, style_.size * resolution));
    }
    const Size pixels{double(line.picture->bitmap().width()), double(line.picture->bitmap().height())};
    // Back to units: the font was enlarged by the resolution, so the picture is that much larger
    // than the line.
    const Size size{pixels.width / resolution, pixels.height / resolution};
    const Vec2 corner =
        toPixels(Vec2{style_.align == Align::left ? area.left : area.centre().x - size.width / 2,
                      top + (lineHeight - size.height) / 2});
    // On whole pixels the glyphs come out exactly as they were set.
    const Transform placed{toPixels.xAxis, toPixels.yAxis, {std::round(corner.x), std::round(corner.y)}};
    painter.use(line.picture->sprite(painter.canvas(), pixels));
    painter.quad(placed, {0, 0, size.width, size.height}, toPixel(style_.color, opacity));
  }
}

Text::Layout& Text::layout() const {
  if (layout_) return *layout_;

  Layout& set = layout_.emplace(Layout{});
  // A wrapped text keeps its full width even when its lines are all shorter.
  set.size.width = style_.wrapWidth;
  std::string_view rest = text_;
  // Runs at least once, so an empty text has one empty line and `paint` can divide by the number
  // of lines.
  do {
    std::string line = takeLine(rest);
    // If text remains after the 64th line, that line becomes the ellipsis and the rest is dropped.
    if (set.lines.size() + 1 == mostLines && !rest.empty()) {
      line = ellipsis;
      rest = {};
    }
    const Size size = measure(line);
    set.size = {std::max(set.size.width, size.width), set.size.height + size.height};
    set.lines.push_back({std::move(line)});
  } while (!rest.empty());
  return set;
}

std::string Text::takeLine(std::string_view& rest) const {
  const std::string_view paragraph = rest.substr(0, rest.find('\n'));
  std::string line(paragraph.substr(0, fittingLength(beginningOf(paragraph))));
  // Without wrapping, an overlong line is cut and the rest of its paragraph dropped; with
  // wrapping, the rest goes on to the next line.
  const bool cut = style_.wrapWidth <= 0 && line.size() < paragraph.size();
  rest.remove_prefix(cut ? paragraph.size() : line.size());
  // Drops the one separator at which the line ended. This also gets past a blank line, where
  // nothing else was taken.
  if (rest.starts_with(' ') || rest.starts_with('\n')) rest.remove_prefix(1);
  if (cut) line += ellipsis;
  return line;
}

Size Text::measure(std::string_view line) const {
  return stage().typesetter.measure(line, style_.font, style_.size);
}

/// Up to the last space that fits; a word that is too long for a line is broken where it must be.
std::size_t Text::fittingLength(std::string_view paragraph) const {
  if (style_.wrapWidth <= 0 || paragraph.empty()) return paragraph.size();
  // The first character is taken unmeasured, so that a line makes progress even when it is wider
  // than the wrap width.
  std::size_t length = nextCharacter(paragraph, 0);
  while (length < paragraph.size()) {
    const std::size_t longer = nextCharacter(paragraph, length);
    if (measure(paragraph.substr(0, longer)).width > style_.wrapWidth) {
      // The search includes the character at `length`: if just "one" of "one two" fits, the space
      // at 3 is found and the whole word stays.
      const std::size_t space = paragraph.rfind(' ', length);
      return space == std::string_view::npos ? length : space;
    }
    length = longer;
  }
  return length;
}

Text& addText(Group& parent, Vec2 position, std::string text, TextStyle style) {
  return parent.add<Text>(position, std::move(text), std::move(style));
}

}  // namespace platform
