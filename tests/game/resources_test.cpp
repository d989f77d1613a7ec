/*
 * Walks the resource directory of a test game and puts each file through the loader that its
 * extension selects. The results must meet minimum standards: a visible pixel for pictures, length
 * and unique contents for sounds, live particles for effects. Two sounds that accompany something
 * on screen are then measured against its duration.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/lib/pex.hpp"
#include "platform/storage/files.hpp"
#include "support/test_game.hpp"

namespace {

using namespace platform;

bool showsSomething(const Bitmap& bitmap) {
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      if (bitmap.at(x, y).alpha > 0) return true;
    }
  }
  return false;
}

TEST(Resources, EveryFileLoadsAndNoTwoSoundsAreTheSame) {
  test::TestGame rig;
  const std::filesystem::path root = rig.platform.directories.resources;
  std::set<std::string> sounds;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_directory()) continue;
    const std::string path = entry.path().lexically_relative(root);
    const std::string type = entry.path().extension();
    SCOPED_TRACE(path);

    if (type == ".png" || type == ".jpg") {
      EXPECT_TRUE(showsSomething(rig.platform.pictures.load(path).bitmap()));
    } else if (type == ".wav" || type == ".mp3") {
      EXPECT_GT(rig.platform.audio.loadSound(path).clip.length, 50ms);
      // The set holds whole file contents, so a copy under another name makes insert return false.
      EXPECT_TRUE(sounds.insert(readFile(entry).value()).second);
    } else {
      // An unknown extension must stop the test here, or the file would be parsed as a particle
      // effect.
      ASSERT_EQ(type, ".pex");
      // The texture lies beside the effect: a/b.pex uses a/texture.png.
      const std::string texture = std::filesystem::path(path).replace_filename("texture.png");
      auto& emitter = rig.showEmptyScene().view.add<Emitter>(game::pex::load(root, path, texture), Random(1));
      rig.runFor(1s);
      EXPECT_GT(emitter.particleCount(), 5U);
    }
  }

  EXPECT_GE(rig.gamestate.laserSND.clip.length, 2500ms) << "it lasts as long as the beam";
  rig.gamestate.character = game::Hero::brusk;
  EXPECT_GE(rig.gamestate.heroSounds().weapon.clip.length, 2000ms) << "it lasts as long as the saw";
}

}  // namespace
