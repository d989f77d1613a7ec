#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/text.hpp"
#include "support/test_platform.hpp"

namespace test {

/// The texts in a group and the groups within it, back to front.
inline std::vector<platform::Text*> textsIn(const platform::Group& group) {
  std::vector<platform::Text*> texts;
  group.forEachChild([&](platform::Node& child) {
    if (auto* text = dynamic_cast<platform::Text*>(&child)) texts.push_back(text);
    if (const platform::Group* inner = child.asGroup()) {
      for (platform::Text* text : textsIn(*inner)) texts.push_back(text);
    }
  });
  return texts;
}

/// What the panels and web views say.
inline std::vector<std::string> overlayTexts(const TestPlatform& app) {
  std::vector<std::string> texts;
  for (const platform::Text* text : textsIn(app.platform.overlay.view)) texts.push_back(text->text());
  return texts;
}

/// Taps the screen where the foremost such text of the overlay is.
inline void tapOverlayText(TestPlatform& app, const std::string& label) {
  const platform::Text* found = nullptr;
  for (const platform::Text* text : textsIn(app.platform.overlay.view)) {
    if (text->text() == label) found = text;
  }
  ASSERT_TRUE(found) << "Nothing says \"" << label << '"';
  app.tap(found->toContent()(found->localBounds().centre()));
}

}  // namespace test
