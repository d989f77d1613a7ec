#include "zelvan/ads/ad_page.hpp"

#include <fmt/format.h>

#include <array>
#include <locale>
#include <sstream>

#include "zelvan/ads/orvelparser.hpp"

namespace zelvan {
namespace {

using namespace orvelparser;
using platform::HtmlNode;

struct NamedType {
  std::string_view name;
  AdType type;
};

constexpr std::array adTypes{
    NamedType{"Banner", AdType::banner},
    NamedType{"HTML5 Ad", AdType::fullScreen},
    NamedType{"3d ad", AdType::fullScreen},
    NamedType{"Push Ad", AdType::push},
};

/// As a delay, some thirty years. It keeps whatever is computed from the aspect finite.
constexpr double maxAspect = 1e9;

AdType typeNamed(std::string_view name) {
  for (const NamedType& known : adTypes) {
    if (known.name == name) return known.type;
  }
  return AdType::unknown;
}

const HtmlNode& firstElement(const HtmlNode& page, std::string_view tag) {
  const Elements found = searchEmptyTag(page, {tag});
  if (found.empty()) throw BadAdPage(fmt::format("it has no element \"{}\"", tag));
  return *found.front();
}

std::string field(const HtmlNode& page, std::string_view id) {
  const Elements found = searchTag(page, {"div", "id", id});
  if (found.empty() || found.front()->children.empty() || !found.front()->children.front().isText()) {
    throw BadAdPage(fmt::format("it has no \"{}\"", id));
  }
  return found.front()->children.front().text;
}

double dimension(const HtmlNode& page, std::string_view id) {
  std::istringstream text(field(page, id));
  text.imbue(std::locale::classic());
  double number = 0;
  if (char rest = 0; !(text >> number) || text >> rest || number <= 0) {
    throw BadAdPage(fmt::format("its \"{}\" is no positive number", id));
  }
  return number;
}

}  // namespace

AdPage readAdPage(std::string_view html) {
  const HtmlNode page = platform::parseHtml(html);
  const HtmlNode& image = firstElement(page, "img");
  const HtmlNode& link = firstElement(page, "a");
  const double width = dimension(page, "width");
  AdPage ad{.ad_type = typeNamed(field(page, "type")),
            .ad_id = field(page, "ad_id"),
            .imagelink = getAttr(image, "src").value_or(""),
            .adlink = getAttr(link, "href"),
            .adtarget = getAttr(link, "target"),
            .aspect = dimension(page, "height") / width};

  // Percent-encoding leaves these two as they are, and they would lead out of the content path.
  if (ad.ad_id == "." || ad.ad_id == "..") throw BadAdPage("its \"ad_id\" names no ad");
  if (ad.aspect > maxAspect) throw BadAdPage("its \"height\" is out of all proportion");
  return ad;
}

}  // namespace zelvan
