#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace zelvan {

/// An entry of the service's catalogue.
struct Product {
  std::string id;
  /// Below the service's media address, fit to be part of a request.
  std::string imagePath;
  /// A plain picture file name, safe to write in the documents directory.
  std::string imageFile;
  /// What the catalogue keeps of it.
  nlohmann::json record;
};

/// The message says what is wrong with the entry.
class BadProduct : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws BadProduct.
Product readProduct(const nlohmann::json& entry);

}  // namespace zelvan
