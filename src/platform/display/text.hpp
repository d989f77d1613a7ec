#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.hpp"
#include "platform/display/group.hpp"
#include "platform/display/picture.hpp"

namespace platform {

/// Sets single lines of UTF-8 text. `size` is the font's em, in the unit of the results.
class Typesetter {
 public:
  virtual ~Typesetter() = default;

  virtual Size measure(std::string_view line, std::string_view font, double size) = 0;
  /// White on transparent.
  virtual Bitmap render(std::string_view line, std::string_view font, double size) = 0;
};

enum class Align { left, centre };

struct TextStyle {
  std::string font;
  double size = 40;
  Color color;
  /// Above 0 the text is this wide and its lines are broken to fit.
  double wrapWidth = 0;
  Align align = Align::centre;
};

/// A text, set anew for the screen's resolution so that it is always sharp. Any text is safe to give: of
/// a very long one, or a very long line, only the beginning is shown.
class Text : public Node {
 public:
  Text(Group& parent, Vec2 position, std::string text, TextStyle style);

  /// The point that `x` and `y` name, from (0, 0) at the top left to (1, 1) at the bottom right.
  Vec2 anchor{0.5, 0.5};

  const std::string& text() const { return text_; }
  void setText(std::string text);
  const TextStyle& style() const { return style_; }

  Bounds localBounds() const override;
  void paint(Painter& painter, const Transform& toPixels, double opacity) const override;

 private:
  struct Line {
    std::string text;
    std::optional<Picture> picture;
  };
  struct Layout {
    std::vector<Line> lines;
    Size size;
    /// Pixels per unit of the lines' pictures.
    double resolution = 0;
  };

  Layout& layout() const;
  std::string takeLine(std::string_view& rest) const;
  Size measure(std::string_view line) const;
  std::size_t fittingLength(std::string_view paragraph) const;

  std::string text_;
  TextStyle style_;
  mutable std::optional<Layout> layout_;
};

Text& addText(Group& parent, Vec2 position, std::string text, TextStyle style);

}  // namespace platform
