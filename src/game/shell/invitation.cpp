/*
 * Answers a finished touch with a click and a login, then acts on each answer by its kind: a login
 * opens the request dialog, and the dialog's end prints its response.
 */
#include "game/shell/invitation.hpp"

namespace game {

using namespace platform;

void faceservicesPushed(const Touch& touch, Scene& scene, const GameState& gamestate, SocialLogin& network) {
  if (touch.phase != TouchPhase::ended) return;
  scene.platform.audio.play(gamestate.clickSND);
  network.login(SKARNEL_SOCIAL_APP_ID, scene, [&scene, &network](const SocialAnswer& answer) {
    if (answer.kind == SocialAnswer::Kind::login) network.showDialog("apprequests", "Skarnel");
    if (answer.kind == SocialAnswer::Kind::dialogEnded) scene.platform.console.print("{}", answer.response);
  });
}

}  // namespace game
