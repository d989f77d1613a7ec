/*
 * Checks the loader that turns particle files into EmitterParams: which keys it makes, which
 * texture wins, and that damaged content breaks neither it nor the emitter fed with its result.
 * Most tests write text to a scratch file and load it back. The last one runs a whole program
 * without its particle file and looks at the message and the exit status.
 */
#include "game/lib/pex.hpp"

#include <gmock/gmock.h>

#include <fstream>

#include "platform/core/launch.hpp"
#include "platform/storage/files.hpp"
#include "support/test_level.hpp"

namespace {

using namespace platform;

struct Pex : testing::Test, test::TestPlatform {
  EmitterParams load(std::string_view text, std::optional<std::string> texture = std::nullopt) const {
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is loaded. Each call overwrites the file of the one before.
    std::ofstream(scratch.path() / "a.pex") << text;
    return game::pex::load(scratch.path(), "a.pex", std::move(texture));
  }
};

TEST_F(Pex, MakesKeysOfElementsAndAttributes) {
  struct Case {
    std::string_view text;
    decltype(EmitterParams::numbers) numbers;
  };
  // A value attribute takes the element's name as its key, and others append theirs: gravity with
  // x gives gravityx, c with red gives cRed. A later duplicate wins, closing tags are ignored, and
  // elements inside comments are still read. A life span of 0 is raised to 1 and stored under both
  // spellings.
  for (
      const Case& c : std::vector<Case>{
          {R"(<?xml version="1.0"?><particleEmitterConfig a="1"><speed value="2.5"/></particleEmitterConfig>)",
           {{"speed", 2.5}}},
          {R"(<gravity x="10" y="-3"/>)", {{"gravityx", 10}, {"gravityy", -3}}},
          {R"(<c red="1" alpha=".5" data="7"></c green="1">)", {{"cRed", 1}, {"cAlpha", 0.5}}},
          {R"(<a value="1"/><a value="2">3</a><!-- <b value="4"/> -->)", {{"a", 2}, {"b", 4}}},
          {R"(<a x="fast" y="nan" z/><b value="1")", {}},
          {R"(<a x="1e+2" y="3"/>)", {}},
          {R"(<particleLifeSpan value="0"/>)", {{"particleLifeSpan", 1}, {"particleLifespan", 1}}},
          {R"(<particleLifespan value="2"/>)", {}},
      }) {
    EXPECT_EQ(load(c.text).numbers, c.numbers) << c.text;
  }
}

TEST_F(Pex, PrefersTheCallersTextureToTheFiles) {
  constexpr std::string_view text = R"(<texture name="own.png" size="3"/>)";
  EXPECT_EQ(load(text).textureFileName, "own.png");
  EXPECT_EQ(load(text, "given.png").textureFileName, "given.png");
  // The file's own name is kept here even when the caller's texture replaces it.
  EXPECT_EQ(load(text, "given.png").textureName, "own.png");
  EXPECT_THAT(load(text).numbers, testing::IsEmpty());
  EXPECT_EQ(load("").textureFileName, std::nullopt);
}

TEST_F(Pex, NoContentBreaksTheLoaderOrTheEmitter) {
  const std::string original = readFile(platform.directories.resources / "particle.pex").value();
  const std::vector<std::string> values{"0",      "-1",    "1",   "1e308", "-1e308",
                                        "1e-320", "1e999", "inf", "<",     "\xff"};
  Group& view = showEmptyScene().view;
  for (int round = 0; round < 40; ++round) {
    std::string text = original;
    for (auto at = text.find("=\""); at != std::string::npos; at = text.find("=\"", at + 2)) {
      // Turns value="5" into value="-1" x="5", so the odd value takes the old one's place. The
      // search goes on right behind the quote and can hit the added x as well.
      if (platform.random.between(0, 2) == 0) text.insert(at + 2, platform.random.pick(values) + "\" x=\"");
    }
    // Every fourth file is also cut off, possibly in the middle of a tag.
    if (round % 4 == 0) text.resize(platform.random.between(0, static_cast<int>(text.size())));

    auto& emitter = view.add<Emitter>(load(text, "texture.png"), Random(round));
    emitter.moveTo(contentCentre);
    run(10);
    // However many particles the file asks for, the emitter keeps to this limit.
    EXPECT_LE(emitter.particleCount(), 2000U) << text;
    if (round % 8 == 1) pixelAt(contentCentre);
    emitter.remove();
  }
}

TEST(MissingParticleFile, EndsTheProgramWithItsNameAndAFailure) {
  const TemporaryDirectory resources;
  for (const auto& entry : std::filesystem::directory_iterator(ASSETS_DIRECTORY)) {
    const std::filesystem::path name = entry.path().filename();
    // Links every asset except this directory, so that its absence is the only failure.
    if (name != "particle 5") create_symlink(entry, resources.path() / name);
  }

  testing::internal::CaptureStderr();
  // The level is entered inside the callback, so that runProgram meets the failure and turns it
  // into a message and a status.
  const int status = runProgram("skarnel", 0, nullptr, [&resources](CommandLine&) {
    test::TestLevel({.resources = resources.path()}).enter(2);
  });
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::EndsWith("skarnel: particle 5/particle.pex not found\n"));
  EXPECT_EQ(status, 1);
}

}  // namespace
