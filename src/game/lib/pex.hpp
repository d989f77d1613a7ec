#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/emitter.hpp"

namespace game::pex {

/// Reads a particle-configuration file of the resource directory into an emitter's parameter table.
/// What is malformed in it is skipped. `texturefile` replaces the texture that the file names.
/// Throws ResourceError when the file cannot be opened.
platform::EmitterParams load(const std::filesystem::path& resources, std::string_view file,
                             std::optional<std::string> texturefile = std::nullopt);

}  // namespace game::pex
