#include "platform/net/html.hpp"

#include <gumbo.h>
#include <pthread.h>
#include <strings.h>

#include <atomic>
#include <csetjmp>
#include <ctime>
#include <future>
#include <memory_resource>
#include <span>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;

// Gumbo's time is quadratic in nesting and in attributes, and misnested tags can make its memory
// quadratic too.
constexpr std::size_t maxPageBytes = std::size_t{128} << 10;
constexpr int maxTags = 4000;
constexpr std::size_t maxParserBytes = std::size_t{32} << 20;
constexpr int maxDepth = 200;
/// Of the processor's time, so that a busy machine does not matter. Long ordinary pages take about 10 ms.
constexpr auto maxParserTime = 70ms;

std::string_view bounded(std::string_view page) {
  page = page.substr(0, maxPageBytes);
  int tags = 0;
  for (std::size_t i = 0; i < page.size(); ++i) {
    if (page[i] == '<' && ++tags > maxTags) return page.substr(0, i);
  }
  return page;
}

/// Gumbo aborts on some misnestings of SVG and MathML. With this private-use character in their names it
/// takes the two for unknown elements, and never enters those modes.
constexpr std::string_view disguise = "\uF8F0";

std::string disguised(std::string_view page) {
  std::string text;
  for (const char c : page) {
    text += c;
    for (const std::string_view tag : {"<svg", "</svg", "<math", "</math"}) {
      if (text.size() >= tag.size() && strcasecmp(&text[text.size() - tag.size()], tag.data()) == 0) {
        text += disguise;
      }
    }
  }
  return text;
}

std::string undisguised(std::string_view text) {
  std::string plain;
  for (const char c : text) {
    plain += c;
    if (plain.ends_with(disguise)) plain.resize(plain.size() - disguise.size());
  }
  return plain;
}

/// Runs gumbo within a budget of memory, all of which is freed with this object.
class Parser {
 public:
  explicit Parser(std::string page) : page_(std::move(page)) {}

  /// Null when the budget runs out, or it is abandoned.
  const GumboNode* parse() {
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = allocate;
    options.deallocator = [](void*, void*) {};
    options.userdata = this;
    options.max_errors = 0;
    // Gumbo takes no refusal from its allocator, so the only way out is a jump.
    if (setjmp(outOfBudget_) != 0) return nullptr;
    return gumbo_parse_with_options(&options, page_.data(), page_.size())->document;
  }

  /// From any thread.
  void abandon() { abandoned_ = true; }

 private:
  static void* allocate(void* parser, std::size_t size) {
    auto& self = *static_cast<Parser*>(parser);
    self.spent_ += size;
    if (self.spent_ > maxParserBytes || self.abandoned_) std::longjmp(self.outOfBudget_, 1);
    return self.memory_.allocate(size);
  }

  const std::string page_;
  std::atomic<bool> abandoned_ = false;
  std::pmr::monotonic_buffer_resource memory_;
  std::size_t spent_ = 0;
  std::jmp_buf outOfBudget_{};
};

/// Zero once the thread has ended.
std::chrono::nanoseconds processorTimeOf(std::thread& thread) {
  clockid_t clock{};
  timespec time{};
  if (pthread_getcpuclockid(thread.native_handle(), &clock) == 0) clock_gettime(clock, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// Null when it takes too long. Gumbo can only be stopped when it next allocates, which a page can put off
/// for a good while, so it runs on a thread that can be left behind.
const GumboNode* parseInTime(const std::shared_ptr<Parser>& parser) {
  std::packaged_task<const GumboNode*()> task([parser] { return parser->parse(); });
  auto document = task.get_future();
  std::thread thread(std::move(task));
  while (document.wait_for(2ms) != std::future_status::ready) {
    if (processorTimeOf(thread) < maxParserTime) continue;
    parser->abandon();
    thread.detach();
    return nullptr;
  }
  thread.join();
  return document.get();
}

template <class T>
std::span<const T* const> itemsOf(const GumboVector& vector) {
  return {reinterpret_cast<const T* const*>(vector.data), vector.length};
}

/// The name with which a piece of the page begins.
std::string nameIn(GumboStringPiece piece) {
  const std::string_view text(piece.data, piece.length);
  const std::size_t start = text.starts_with('<') ? 1 : 0;
  return undisguised(text.substr(start, text.find_first_of(" \t\r\n\f/>=", start) - start));
}

void addChildren(HtmlNode& parent, const GumboVector& children, int depth);

void addElement(HtmlNode& parent, const GumboNode& node, int depth) {
  const GumboElement& element = node.v.element;
  HtmlNode added{.tag = nameIn(element.original_tag)};
  if ((node.parse_flags & GUMBO_INSERTION_BY_PARSER) != 0 || added.tag.empty()) {
    addChildren(parent, element.children, depth);
    return;
  }
  for (const GumboAttribute* attribute : itemsOf<GumboAttribute>(element.attributes)) {
    added.attributes.emplace(nameIn(attribute->original_name), undisguised(attribute->value));
  }
  addChildren(added, element.children, depth);
  parent.children.push_back(std::move(added));
}

void addChildren(HtmlNode& parent, const GumboVector& children, int depth) {
  if (depth == maxDepth) return;
  for (const GumboNode* child : itemsOf<GumboNode>(children)) {
    switch (child->type) {
      case GUMBO_NODE_ELEMENT:
      case GUMBO_NODE_TEMPLATE: addElement(parent, *child, depth + 1); break;
      case GUMBO_NODE_TEXT:
      case GUMBO_NODE_CDATA:
      case GUMBO_NODE_WHITESPACE: parent.children.push_back({.text = undisguised(child->v.text.text)}); break;
      default: break;
    }
  }
}

}  // namespace

HtmlNode parseHtml(std::string_view page) {
  HtmlNode root{.tag = "#document"};
  const auto parser = std::make_shared<Parser>(disguised(bounded(page)));
  if (const GumboNode* document = parseInTime(parser)) {
    addChildren(root, document->v.document.children, 0);
  }
  return root;
}

}  // namespace platform
