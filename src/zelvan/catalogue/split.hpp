#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelvan {

/// The non-empty pieces of a UTF-8 text between separators, a separator being one character. Bytes that
/// belong to no character are left out.
std::vector<std::string> split(std::string_view text, std::string_view separator);

}  // namespace zelvan
