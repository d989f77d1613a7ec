/*
 * Posts a randomly drawn recommendation through the shared TwitterFacade. When the answer to a
 * text post names a user who is not yet in `hoststate.twitterusers`, that user is recorded in
 * memory and in the settings file, gets an item from the host, has the profile picture downloaded
 * and follows the maker's account. The client calls back after the posting call has returned, so
 * the callbacks go through `guarded` and do nothing once the Posting is gone.
 */
#include "zelvan/social/tw.hpp"

#include <array>

#include "platform/platform.hpp"

namespace zelvan::tw {
namespace {

using nlohmann::json;

// The network refuses a status that repeats a recent one, so each has a twin with one space doubled.
constexpr std::array komunikaty{
    "I keep finding words I never knew I knew. Come and play @tol_vik!",
    "A handful of letters, a whole evening gone. Thanks, @tol_vik.",
    "Think you have a way with words? Prove it in @tol_vik.",
    "My coffee break now has a high score, and @tol_vik is to blame.",
    "One more round of @tol_vik and then I will stop. Honestly.",
    "Short rounds and long words: give @tol_vik a try!",
    "I keep finding words I never knew I knew.  Come and play @tol_vik!",
    "A handful of letters, a whole evening gone.  Thanks, @tol_vik.",
    "Think you have a way with words?  Prove it in @tol_vik.",
    "My coffee break now has a high score,  and @tol_vik is to blame.",
    "One more round of @tol_vik and then I will stop.  Honestly.",
    "Short rounds and long words:  give @tol_vik a try!",
};

constexpr std::array komunikatypl{
    "Kilka liter, a tyle zabawy! Polecam @tol_vik",
    "Kto ułoży dłuższe słowo ode mnie w @tol_vik?",
    "Jeszcze tylko jedna runda w @tol_vik",
    "Najlepsza rozgrzewka dla głowy to @tol_vik",
};

constexpr const char* screenName = "tol_vik";
constexpr const char* screenshotFile = "tolvik-fb-screen.jpg";
constexpr const char* settingsName = "settings";
constexpr const char* usersKey = "twitterusers";
constexpr const char* logged = "logged";

/// The member of that name, or null where there is none or `value` is no object.
json memberOf(const json& value, const char* name) { return value.contains(name) ? value[name] : json(); }

// A missing or malformed list is replaced by an empty object first, because nlohmann::json throws
// when a string or number is indexed by name.
void addLogged(json& users, const std::string& name) {
  if (!users.is_object()) users = json::object();
  users[name] = logged;
}

/// Users choose their own names, so one must not lead to another directory or to a hidden file.
std::string pictureFileOf(std::string name) {
  // Common file systems allow 255 bytes in a name, which leaves room for ".png" after these 200.
  constexpr std::size_t longestName = 200;
  if (name.size() > longestName) {
    // If bytes 199 and 200 are the two halves of "ł" (C5 82), `end` steps from 200 back to 199 and
    // the whole letter is dropped.
    std::size_t end = longestName;
    while ((name[end] & 0xC0) == 0x80) --end;  // not in the middle of a character
    name.resize(end);
  }
  // Where char is signed, the bytes of non-ASCII letters are negative; without the cast they would
  // count as control characters.
  for (char& c : name) {
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < ' ') c = '_';
  }
  // The name ".." becomes "_.", and an empty one becomes "_", since `replace` clamps its count to
  // the characters present.
  if (name.empty() || name.starts_with('.')) name.replace(0, 1, 1, '_');
  return name + ".png";
}

}  // namespace

Consumer makersConsumer() {
  return {ZELVAN_SOCIAL_CONSUMER_KEY, ZELVAN_SOCIAL_CONSUMER_SECRET, ZELVAN_SOCIAL_CALLBACK_ADDRESS};
}

std::string Posting::losuj() {
  platform::Random& random = host_.platform.random;
  return host_.hoststate.lng == "pl" ? random.pick(komunikatypl) : random.pick(komunikaty);
}

void Posting::postTo() {
  TwitterFacade& twitter = host_.twitter;
  const auto printError = [this, &twitter] {
    host_.platform.console.print("{}", twitter.withoutSecrets(twitter.getLastError().value_or("")));
  };
  // Must precede `tweet`, as an uninitialised client only reports failure.
  twitter.init(makersConsumer());
  twitter.tweet(
      {.message = losuj(), .onSuccess = guarded([this] { onPosted(); }), .onFail = guarded(printError)});
}

void Posting::postScreen() {
  const auto confirm = [this] {
    host_.alerts.show(owner_, {"Success", "Photo upload successful", {{"OK"}}});
  };
  host_.twitter.tweet({.message = losuj(),
                       .imageFullPath = host_.platform.directories.documents / screenshotFile,
                       .onSuccess = guarded(confirm)});
}

std::optional<std::string> Posting::getActTwit() const {
  for (const auto& [name, state] : host_.hoststate.twitterusers) {
    if (state == logged) return name;
  }
  return std::nullopt;
}

void Posting::onPosted() {
  const std::string answer = host_.twitter.getLastResponse().value_or("");
  host_.platform.console.print("{}", host_.twitter.withoutSecrets(answer));

  const json user = memberOf(platform::parseJson(answer).value_or(json()), "user");
  if (!memberOf(user, "name").is_string()) return;
  const std::string name = user["name"];
  // A known name stops here, logged in or not, which limits the reward to the first post.
  if (host_.hoststate.twitterusers.contains(name)) return;

  // Recorded before `getItem` runs: if that destroys the posting, the user is already known and a
  // later post gives no second item.
  markLogged(name);
  saveLogged(name);
  const platform::Lifetime posting = owner_.lifetime();
  // A copy, because it may destroy the posting.
  if (const auto getItem = host_.getItem) getItem("twitterstars");
  if (!posting.alive()) return;

  if (const json picture = memberOf(user, "profile_image_url"); picture.is_string()) {
    host_.http.download(owner_, picture.get<std::string>(),
                        host_.platform.directories.documents / pictureFileOf(name),
                        [](const platform::DownloadEvent&) {});
  }
  host_.twitter.follow({.screen_name = screenName});
}

void Posting::markLogged(const std::string& name) {
  // Clearing comes first; the other way round would log the new user out again.
  for (auto& [other, state] : host_.hoststate.twitterusers) state = "unlogged";
  host_.hoststate.twitterusers[name] = logged;
}

void Posting::saveLogged(const std::string& name) {
  platform::JsonStore save(host_.platform.directories.documents, host_.platform.console);
  const std::string file = std::string(settingsName) + ".json";

  // The whole table is read and written back, so that the other settings survive. Where the users'
  // entry is absent, `table[usersKey]` creates a null, which `addLogged` turns into an object.
  json table = save.loadTable(file, &json::is_object).value_or(json::object());
  addLogged(table[usersKey], name);
  save.saveTable(table, file);

  // A store that has this file open writes it whole at its next save, so it must know the entry too.
  if (host_.settings.settingsFile() == settingsName) {
    json users = host_.settings.getSettings(usersKey);
    addLogged(users, name);
    host_.settings.setSettings(usersKey, std::move(users));
  }
}

// The check happens when the callback runs, on a lifetime held by the lambda itself, because
// `owner_` may be gone by then.
std::function<void()> Posting::guarded(std::function<void()> callback) const {
  return [posting = owner_.lifetime(), callback = std::move(callback)] {
    if (posting.alive()) callback();
  };
}

}  // namespace zelvan::tw
