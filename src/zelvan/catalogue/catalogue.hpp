#pragma once

#include <memory>
#include <optional>
#include <set>

#include "zelvan/catalogue/product.hpp"
#include "zelvan/core/cloud.hpp"
#include "zelvan/core/feature.hpp"

namespace zelvan {

/// The in-game goods that the maker's service lists for the host. They are kept in the settings under
/// "products", by their ids, with their pictures in the documents directory.
class Catalogue : public Feature {
 public:
  using Buy = std::function<void(const std::string& productId, double price, const std::string& currencyKey,
                                 const std::function<void()>& callback)>;
  /// `products` is the stored map itself.
  using OnDone = std::function<void(nlohmann::json& products, const Buy& buy)>;
  using OnProgress = std::function<void(const std::string& text)>;

  Catalogue(const Context& context, const Cloud& cloud) : Feature(context), cloud_(cloud) {}
  /// Drops the products whose pictures are still on their way.
  ~Catalogue();

  /// That of the latest `buy`.
  std::function<void()> buyCallback;

  /// Adds the products that are new, and calls `onDone` exactly once, whatever fails. A product whose
  /// picture does not arrive is dropped, so that the next load tries it again.
  void loadProducts(OnDone onDone, OnProgress onProgress = {});
  /// Makes sure that the currency has a balance, and calls back. Nothing is deducted or recorded.
  void buy(const std::string& productId, double price, const std::string& currencyKey,
           const std::function<void()>& callback);

  /// Hands over the table in the documents directory's file of exactly that name, if there is one.
  void loadCustom(const std::string& name,
                  const std::function<void(const std::optional<nlohmann::json>&)>& callback) const;
  /// Whether a well-known web host can be reached. It blocks for a second at most.
  bool isConnected() const;

 private:
  struct Load;

  nlohmann::json& products();
  void addNewProducts(const std::shared_ptr<Load>& load, const std::string& answer);
  void add(const std::shared_ptr<Load>& load, Product product);
  void endDownload(const std::shared_ptr<Load>& load, const std::string& id, bool arrived);
  void finish(Load& load);
  void save();

  const Cloud& cloud_;
  /// The ids of the products whose pictures are being downloaded.
  std::set<std::string> awaited_;
};

}  // namespace zelvan
