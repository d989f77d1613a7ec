#include "zelvan/rooms/match.hpp"

#include <gmock/gmock.h>

#include <sstream>

#include "zelvan/rooms/broker.hpp"

namespace zelvan::match {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class Rooms : public Test {
 protected:
  Options local(Options options = {}) const {
    options.server = "127.0.0.1";
    options.port = broker.port();
    return options;
  }

  Options recording() {
    return local({.callback = [this](const std::string& topic, const std::string& text) {
      heard.push_back(topic + ' ' + text);
    }});
  }

  /// Another player speaks. The broker works in order, so once it has confirmed the next request the
  /// messages have reached the subscribers.
  void say(const std::string& topic, const std::vector<std::string>& texts) const {
    platform::MqttClient other(60s);
    ASSERT_EQ(other.connect("127.0.0.1", broker.port(), "other"), std::nullopt);
    for (const std::string& text : texts) ASSERT_EQ(other.publish(topic, text), std::nullopt);
    ASSERT_EQ(other.subscribe("elsewhere"), std::nullopt);
  }

  std::string printed() { return std::exchange(out, {}).str(); }

  test::Broker broker;
  std::ostringstream out;
  platform::Console console{out, out};
  std::vector<std::string> heard;
};

TEST_F(Rooms, SpeakMqtt31FromConnectToDisconnect) {
  Room room(console, {.server = "localhost", .port = broker.port(), .extra = {{"seat", 2}}});
  EXPECT_EQ(printed(), "nil\n");
  EXPECT_EQ(room.opts().extra["seat"], 2);
  EXPECT_TRUE(room.subscribe("lobby"));
  EXPECT_TRUE(room.publish("hi"));
  EXPECT_TRUE(room.deleteRoom());

  ASSERT_TRUE(broker.logs("Received DISCONNECT from MQQ"));
  EXPECT_THAT(broker.log(), ContainsRegex(R"(as MQQ \(p1, c1, k60\).*No will.*lobby \(QoS 0\).*)"
                                          R"(PUBLISH from MQQ \(d0, q0, r0, m0, 'mainroom'.*)"
                                          "UNSUBSCRIBE from MQQ\n\tlobby\n.*DISCONNECT"));
}

TEST_F(Rooms, HearEveryWaitingMessageAtTheNextPublishAndNoSooner) {
  Room room(console, recording());
  ASSERT_TRUE(room.subscribe());
  say("mainroom", {"one", "", "three"});
  ASSERT_TRUE(room.subscribe("lobby"));
  say("lobby", {"four", "five", "six"});
  EXPECT_THAT(heard, IsEmpty());

  EXPECT_TRUE(room.publish(0));
  EXPECT_THAT(heard, ElementsAre("mainroom one", "mainroom ", "mainroom three", "lobby four", "lobby five",
                                 "lobby six"));
}

TEST_F(Rooms, PublishJsonAndPrintWhatTheyHearByDefault) {
  Room room(console, local({.address = "table/7"}));
  EXPECT_TRUE(room.opts().callback);
  ASSERT_TRUE(room.subscribe());
  room.publish({{"move", {3, 4}}});
  room.publish("a \"text\" \xFF");
  ASSERT_TRUE(room.subscribe("lobby"));
  room.publish(0);
  EXPECT_EQ(printed(), "nil\nAAA\ntable/7\t{\"move\":[3,4]}\nAAA\ntable/7\t\"a \\\"text\\\" \uFFFD\"\n");
}

TEST_F(Rooms, LetTheCallbackReplyAndDestroyTheRoom) {
  std::unique_ptr<Room> room;
  room = std::make_unique<Room>(console, local({.callback = [&](const std::string&, const std::string& text) {
                                  if (text == "ping") room->publish("pong");
                                  heard.push_back(text);
                                  if (text == "leave") room.reset();
                                }}));
  ASSERT_TRUE(room->subscribe("lobby"));
  say("lobby", {"ping", "leave", "too late"});
  ASSERT_TRUE(room->subscribe("lobby"));

  EXPECT_FALSE(room->publish("never sent"));
  EXPECT_THAT(heard, ElementsAre("ping", "leave"));
  EXPECT_TRUE(broker.logs("'mainroom', ... (6 bytes))\nReceived DISCONNECT from MQQ"));
}

TEST_F(Rooms, RefuseEveryOperationWithoutABroker) {
  broker.kill();
  Room room(console, local());
  EXPECT_THAT(printed(), StartsWith("MQTT connect to 127.0.0.1"));
  EXPECT_FALSE(room.publish(1));
  EXPECT_FALSE(room.subscribe());
  EXPECT_FALSE(room.deleteRoom());
  EXPECT_EQ(printed(),
            "MQTT publish: The client is not connected.\nMQTT subscribe: The client is not connected.\n"
            "MQTT unsubscribe: The client is not connected.\n");
}

TEST_F(Rooms, SurviveABadTopicAndNoticeTheBrokersDeath) {
  Room room(console, local());
  EXPECT_FALSE(room.subscribe("not/#/a/filter"));
  EXPECT_TRUE(room.connected());
  printed();

  broker.kill();
  EXPECT_FALSE(room.publish(1));
  EXPECT_EQ(printed(), "MQTT publish: The client is not connected.\n");
}

TEST_F(Rooms, ReportABrokerThatRefusesThem) {
  const test::Broker closed(test::Broker::Access::nobody);
  const Room room(console, {.server = "127.0.0.1", .port = closed.port()});
  EXPECT_FALSE(room.connected());
  EXPECT_THAT(printed(), HasSubstr("not authorised"));
}

TEST_F(Rooms, GiveUpOnASilentBroker) {
  Room room(console, local());
  broker.freeze();
  EXPECT_FALSE(room.publish(std::string(16'000'000, 'x'))) << "more than the sockets' buffers hold";
  EXPECT_FALSE(room.connected());
  EXPECT_THAT(printed(), EndsWith("MQTT publish: The broker does not answer.\n"));

  EXPECT_THAT(platform::MqttClient(50ms).connect("127.0.0.1", broker.port(), "late"),
              Optional(EndsWith("The broker does not answer.")));
}

}  // namespace
}  // namespace zelvan::match
