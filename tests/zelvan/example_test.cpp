#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/temporary_directory.hpp"
#include "platform/storage/files.hpp"
#include "support/http_server.hpp"

namespace test {
namespace {

TEST(ExampleHost, CountsItsLaunchesAndKeepsTheCatalogue) {
  HttpServer server;
  server.serve("/store/7/",
               {R"([{"fields": {"product_id": "shield", "product_image": "a/b/c/shield.png"}}])"});
  server.serve("/media/a/b/c/shield.png", {"picture"});
  const platform::TemporaryDirectory documents;
  const std::string command = fmt::format("'{0}' --headless '{1}' {2} >'{1}/output'", EXAMPLE_HOST,
                                          documents.path().string(), server.url());

  for (const int launch : {1, 2}) {
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(platform::readFile(documents.path() / "output"),
              fmt::format("Launch {}\nInternet access is available\nProducts: 1\nshield\n", launch));
    server.serve("/store/7/", {.status = 503});
  }
  EXPECT_EQ(platform::readFile(documents.path() / "shield.png"), "picture");
}

}  // namespace
}  // namespace test
