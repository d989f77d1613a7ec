#include "zelvan/catalogue/split.hpp"

namespace zelvan {
namespace {

bool startsCharacter(unsigned char byte) { return byte <= 0x7F || (byte >= 0xC2 && byte <= 0xF4); }
bool continuesCharacter(unsigned char byte) { return byte >= 0x80 && byte <= 0xBF; }

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces(1);
  for (std::size_t end = 0; end < text.size();) {
    const std::size_t start = end++;
    if (!startsCharacter(text[start])) continue;
    while (end < text.size() && continuesCharacter(text[end])) ++end;

    if (const std::string_view character = text.substr(start, end - start); character != separator) {
      pieces.back() += character;
    } else if (!pieces.back().empty()) {
      pieces.emplace_back();
    }
  }
  if (pieces.back().empty()) pieces.pop_back();
  return pieces;
}

}  // namespace zelvan
