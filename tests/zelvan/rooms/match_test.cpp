/*
 * Checks the rooms, which send and receive messages through an MQTT broker, and the client beneath
 * them. The first fixture talks to a real mosquitto and reads its log; the second scripts a broker
 * on a thread of its own, to send floods, oversized packets and broken ones. Messages that arrive
 * wait in an inbox, and a room hands them to its callback inside publish, so tests call publish to
 * hear. Failures come back as false and a printed line, not as exceptions.
 */
#include "zelvan/rooms/match.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <atomic>
#include <cstring>
#include <sstream>
#include <thread>

#include "zelvan/rooms/broker.hpp"
#include "zelvan/rooms/rogue_broker.hpp"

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

  // The callback keeps a pointer to the fixture, so a room made with these options must not
  // outlive the test.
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

  // Leaves an empty stream behind. The console refers to the member out itself, so it goes on
  // writing to the new one.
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

  // The room still exists here, so the disconnect comes from deleteRoom and not from the
  // destructor. Waiting for this line also makes sure that the log below is complete.
  ASSERT_TRUE(broker.logs("Received DISCONNECT from MQQ"));
  // In mosquitto's log p1 is protocol 3.1, c1 a clean session and k60 a keep-alive of 60 seconds.
  // The publish goes to the default mainroom, while deleteRoom leaves the lobby, the topic that
  // was subscribed to.
  EXPECT_THAT(broker.log(), ContainsRegex(R"(as MQQ \(p1, c1, k60\).*No will.*lobby \(QoS 0\).*)"
                                          R"(PUBLISH from MQQ \(d0, q0, r0, m0, 'mainroom'.*)"
                                          "UNSUBSCRIBE from MQQ\n\tlobby\n.*DISCONNECT"));
}

TEST_F(Rooms, HearEveryWaitingMessageAtTheNextPublishAndNoSooner) {
  Room room(console, recording());
  ASSERT_TRUE(room.subscribe());
  say("mainroom", {"one", "", "three"});
  // While it waits for the broker's answer, this subscribe has to read past the three messages.
  // They go to the inbox, and the callback must stay silent until the publish.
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
  // The byte FF is not valid UTF-8, so it has to come out as the replacement character instead of
  // making the JSON conversion fail.
  room.publish("a \"text\" \xFF");
  // A round trip to the broker: when its answer is here, the room's own two messages have come
  // back, and the next publish can print what is left of them.
  ASSERT_TRUE(room.subscribe("lobby"));
  room.publish(0);
  EXPECT_EQ(printed(), "nil\nAAA\ntable/7\t{\"move\":[3,4]}\nAAA\ntable/7\t\"a \\\"text\\\" \uFFFD\"\n");
}

TEST_F(Rooms, LetTheCallbackReplyAndDestroyTheRoom) {
  std::unique_ptr<Room> room;
  // The callback refers to the pointer that holds its own room. That works because messages are
  // not handed out before a publish, when the pointer has long been set.
  room = std::make_unique<Room>(console, local({.callback = [&](const std::string&, const std::string& text) {
                                  if (text == "ping") room->publish("pong");
                                  heard.push_back(text);
                                  // Must stay the last statement: it destroys the room whose
                                  // publish is still running and which called this function.
                                  if (text == "leave") room.reset();
                                }}));
  ASSERT_TRUE(room->subscribe("lobby"));
  say("lobby", {"ping", "leave", "too late"});
  ASSERT_TRUE(room->subscribe("lobby"));

  // Waiting messages are handed out before the new one is sent. The second of them destroys the
  // room, so the third is not heard, this text is not sent and the result is false.
  EXPECT_FALSE(room->publish("never sent"));
  EXPECT_THAT(heard, ElementsAre("ping", "leave"));
  // The 6 bytes are pong with its JSON quotes, 4 + 2. The disconnect follows at once, so nothing
  // else was published.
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
  // In a filter # may stand just at the end, so this one is refused, but the connection must
  // survive the refusal.
  EXPECT_FALSE(room.subscribe("not/#/a/filter"));
  EXPECT_TRUE(room.connected());
  printed();

  broker.kill();
  // The first publish after the death must already notice it, rather than report a message that
  // went nowhere as sent.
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
  // A small message would vanish into the kernel's buffers and seem sent. This one fills them, so
  // the client has to wait and run into its time limit.
  EXPECT_FALSE(room.publish(std::string(16'000'000, 'x'))) << "more than the sockets' buffers hold";
  EXPECT_FALSE(room.connected());
  EXPECT_THAT(printed(), EndsWith("MQTT publish: The broker does not answer.\n"));

  // The kernel still completes the TCP connection for the stopped process, so it is the broker's
  // answer to the MQTT greeting that fails to come within the 50 milliseconds.
  EXPECT_THAT(platform::MqttClient(50ms).connect("127.0.0.1", broker.port(), "late"),
              Optional(EndsWith("The broker does not answer.")));
}

/// A broker of its own that sends what a standard broker would not.
class RoomsOnARogueBroker : public Test {
 protected:
  static constexpr std::size_t mebibyte = std::size_t{1} << 20;

  /// Hears each message by the number that begins it, and its size.
  Options at(const test::RogueBroker& rogue) {
    return {.server = "127.0.0.1",
            .port = rogue.port(),
            .callback = [this](const std::string&, const std::string& text) {
              heard.push_back(fmt::format("{} {}", text.substr(0, 8), text.size()));
            }};
  }

  /// The message numbered so, of about a mebibyte.
  static std::string numbered(int number) {
    // Eight digits and the filling make exactly one mebibyte, so message 3 is heard as 00000003
    // 1048576.
    return test::publishPacket("mainroom", fmt::format("{:08}", number) + std::string(mebibyte - 8, 'x'));
  }

  static std::string expected(int number) { return fmt::format("{:08} {}", number, mebibyte); }

  static void stayUntilTheClientLeaves(test::BrokerSide& client) {
    while (!client.receive().empty()) {
    }
  }

  /// Publishes until `done`, as the broker's thread may take its time, and tells how many messages each
  /// publish heard.
  std::vector<std::size_t> publishUntil(Room& room, const std::function<bool()>& done) {
    std::vector<std::size_t> heardPerPublish;
    // The deadline turns a broker that never delivers into a failed expectation instead of a test
    // that hangs.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      const std::size_t before = heard.size();
      room.publish(0);
      heardPerPublish.push_back(heard.size() - before);
    }
    return heardPerPublish;
  }

  /// Many messages of a few bytes, which cost more in the inbox than on the wire, as the sockets' buffers
  /// hold only a few mebibytes. All of them wait on the connection before `sent`.
  static constexpr std::size_t shortMessages = 100'000;

  static test::RogueBroker::Script floodOfShortMessages(std::atomic<bool>& sent) {
    return [&sent](test::BrokerSide& client) {
      std::string flood;
      for (std::size_t number = 0; number < shortMessages; ++number) {
        flood += test::publishPacket("mainroom", std::to_string(number));
      }
      // The first packet received is the client's subscribe, which has to be answered before the
      // flood. The flag goes up once the whole flood has been sent, while the client is not yet
      // reading it.
      if (!client.send(test::subackFor(client.receive())) || !client.send(flood)) return;
      sent = true;
      stayUntilTheClientLeaves(client);
    };
  }

  static void awaitFlood(const std::atomic<bool>& sent) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!sent && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(sent) << "the sockets hold less than the flood";
  }

  /// Those that reach the inbox's limit, and the one that crosses it.
  static std::size_t mostShortMessagesAtOnce() {
    // The cheapest message has a payload of one digit, so this divides the limit by the least that
    // a message can cost. Longer numbers cost more, and fewer of them fit, which makes the result
    // an upper bound.
    return platform::MqttClient::inboxLimit / (sizeof(platform::MqttMessage) + std::strlen("mainroom0")) + 1;
  }

  static std::vector<std::string> shortMessagesHeard() {
    std::vector<std::string> all;
    for (std::size_t number = 0; number < shortMessages; ++number) {
      // The numbers have at most five digits, so the cut at eight characters leaves them whole: 42
      // is heard as 42 2.
      all.push_back(fmt::format("{} {}", number, std::to_string(number).size()));
    }
    return all;
  }

  std::ostringstream out;
  platform::Console console{out, out};
  std::vector<std::string> heard;
};

TEST_F(RoomsOnARogueBroker, HearAFloodInOrderOverManyPublishes) {
  std::atomic<bool> sent = false;
  test::RogueBroker rogue(floodOfShortMessages(sent));
  Room room(console, at(rogue));
  ASSERT_TRUE(room.subscribe());
  awaitFlood(sent);

  const std::vector<std::size_t> heardPerPublish =
      publishUntil(room, [&] { return heard.size() >= shortMessages || !room.connected(); });
  // No publish may hand out more than one full inbox, and yet nothing of the flood may be lost or
  // change its place.
  EXPECT_THAT(heardPerPublish, Each(Le(mostShortMessagesAtOnce())));
  EXPECT_EQ(heard, shortMessagesHeard());
}

TEST_F(RoomsOnARogueBroker, TakeInNothingMoreOnceTheInboxIsFull) {
  std::atomic<bool> sent = false;
  test::RogueBroker rogue(floodOfShortMessages(sent));
  platform::MqttClient client;
  ASSERT_EQ(client.connect("127.0.0.1", rogue.port(), "MQQ"), std::nullopt);
  ASSERT_EQ(client.subscribe("mainroom"), std::nullopt);
  awaitFlood(sent);

  std::vector<std::size_t> takenInPerDrain;
  // Polls many times before it empties the inbox, so a client that went on reading into a full
  // inbox would show up as a drain above the bound. The limit of 100 drains keeps a stalled
  // connection from looping for ever.
  for (int drain = 0; drain < 100 && heard.size() < shortMessages && client.connected(); ++drain) {
    // Enough to take in all of it, each in the time that it may take.
    for (int poll = 0; poll < 20; ++poll) client.poll();
    const std::size_t before = heard.size();
    while (const std::optional<platform::MqttMessage> message = client.nextMessage()) {
      heard.push_back(fmt::format("{} {}", message->text, message->text.size()));
    }
    takenInPerDrain.push_back(heard.size() - before);
  }
  EXPECT_THAT(takenInPerDrain, Each(Le(mostShortMessagesAtOnce())));
  EXPECT_EQ(heard, shortMessagesHeard());
}

TEST_F(RoomsOnARogueBroker, EndThePeriodicWorkWhileTheBrokerKeepsSendingWhatFillsNoInbox) {
  test::RogueBroker rogue([](test::BrokerSide& client) {
    std::string answers;
    // 0xD0 with length 0 is the answer to a ping, two bytes that put nothing into the inbox. The
    // inbox's limit therefore cannot be what stops the reading.
    for (int i = 0; i < 1000; ++i) answers += test::header(0xD0, 0);
    // Some wait already as the subscribe returns.
    if (!client.send(test::subackFor(client.receive()) + answers)) return;
    while (client.send(answers)) {
    }
  });
  // With an hour of patience, a time limit of the client cannot end the poll either. It must
  // return by itself although the broker never pauses.
  platform::MqttClient client(std::chrono::hours(1));
  ASSERT_EQ(client.connect("127.0.0.1", rogue.port(), "MQQ"), std::nullopt);
  ASSERT_EQ(client.subscribe("mainroom"), std::nullopt);
  client.poll();
  EXPECT_TRUE(client.connected()) << "the answers to pings that were never sent";
}

TEST_F(RoomsOnARogueBroker, HearAMessageOfTheLargestSizeAndEndTheConnectionOnALargerOne) {
  const std::size_t largest = platform::MqttClient::largestMessage;
  test::RogueBroker rogue([&](test::BrokerSide& client) {
    if (!client.send(test::subackFor(client.receive()))) return;
    // The topic and its length take ten bytes of the packet.
    if (!client.send(test::publishPacket("mainroom", std::string(largest - 10, 'L')))) return;
    // Announces one byte too many and sends just the first 1000. The client has to refuse by the
    // length in the header, without waiting for the rest.
    if (!client.send(test::header(0x30, largest + 1) + std::string(1000, 'M'))) return;
    stayUntilTheClientLeaves(client);
  });
  Room room(console, at(rogue));
  ASSERT_TRUE(room.subscribe());
  publishUntil(room, [&] { return !room.connected(); });

  EXPECT_THAT(heard, ElementsAre(fmt::format("LLLLLLLL {}", largest - 10)));
  EXPECT_THAT(out.str(), EndsWith(fmt::format("MQTT publish: The client is not connected: the broker sent a "
                                              "packet of {} bytes, above the limit of {} bytes.\n",
                                              largest + 1, largest)));
}

TEST_F(RoomsOnARogueBroker, EndTheConnectionOnAPacketThatNoStandardBrokerSends) {
  // At quality of service 2 a packet number of two bytes stands before the text. The length is
  // given because the first of them is zero, where a plain literal would end: 2 + 5 = 7.
  std::string twice = test::publishPacket("mainroom", std::string("\0\1twice", 7));
  // The upper half, 3, still says publish; the 4 in the lower half sets the quality of service to
  // 2.
  twice[0] = 0x34;
  const std::vector<std::pair<std::string, std::string>> packets = {
      {twice, "a message at quality of service 2, and 0 was asked for."},
      {test::header(0x90, 1025) + std::string(1025, '\0'),
       "a packet of 1025 bytes, above the limit of 1024 bytes."},
      {"\x30\xFF\xFF\xFF\xFF\x01", "a packet whose length goes on past four bytes."}};
  for (const auto& [packet, reason] : packets) {
    test::RogueBroker rogue([bytes = packet](test::BrokerSide& client) {
      if (!client.send(test::subackFor(client.receive()) + bytes)) return;
      stayUntilTheClientLeaves(client);
    });
    Room room(console, at(rogue));
    ASSERT_TRUE(room.subscribe());
    publishUntil(room, [&] { return !room.connected(); });
    // Takes the output and empties the stream, so the next round's ending cannot be matched by
    // this one's.
    EXPECT_THAT(std::exchange(out, {}).str(),
                EndsWith("MQTT publish: The client is not connected: the broker sent " + reason + "\n"));
  }
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(RoomsOnARogueBroker, ReadPastAFullInboxToTheBrokersAnswerAndDropWhatDoesNotFit) {
  test::RogueBroker rogue([](test::BrokerSide& client) {
    const std::string subscribe = client.receive();
    // Eight mebibytes come ahead of the answer that the subscribe waits for. A client that stopped
    // reading at a full inbox would never reach it, so the last four messages are read and
    // dropped.
    for (int number = 0; number < 8; ++number) {
      if (!client.send(numbered(number))) return;
    }
    if (!client.send(test::subackFor(subscribe))) return;
    stayUntilTheClientLeaves(client);
  });
  Room room(console, at(rogue));
  ASSERT_TRUE(room.subscribe());
  EXPECT_TRUE(room.publish(0));
  // Four messages with their topics pass the inbox's limit.
  EXPECT_THAT(heard, ElementsAre(expected(0), expected(1), expected(2), expected(3)));
}

TEST_F(RoomsOnARogueBroker, NoticeABrokerThatHangsUpInAHeader) {
  std::atomic<bool> gone = false;
  test::RogueBroker rogue([&](test::BrokerSide& client) {
    // Sends the first of the header's two bytes, so the end of the connection meets the client
    // halfway through a header.
    if (!client.send(test::subackFor(client.receive()) + test::header(0xD0, 0).substr(0, 1))) return;
    client.hangUp();
    gone = true;
  });
  Room room(console, at(rogue));
  ASSERT_TRUE(room.subscribe());
  while (!gone) std::this_thread::sleep_for(1ms);
  // Time for the loopback to deliver the end.
  std::this_thread::sleep_for(10ms);

  EXPECT_FALSE(room.publish(0));
  EXPECT_THAT(out.str(), EndsWith("MQTT publish: The client is not connected.\n"));
}

TEST_F(RoomsOnARogueBroker, HandOutAtEachPublishOnlyWhatWaitedBeforeTheCallbackRan) {
  // Each subscribe of the callback meets the next message ahead of its answer, as in a flood.
  constexpr int rounds = 5;
  test::RogueBroker rogue([](test::BrokerSide& client) {
    if (!client.send(test::subackFor(client.receive()) + test::publishPacket("mainroom", "0"))) return;
    for (int number = 1; number <= rounds; ++number) {
      std::string subscribe;
      // Past the room's own publishes.
      while (!(subscribe = client.receive()).empty() && subscribe[0] != '\x82') {
      }
      // The next message travels ahead of the answer, so it enters the inbox while the callback
      // still waits in its subscribe. A publish that went on until the inbox was empty would hear
      // all six in one go.
      if (!client.send(test::publishPacket("mainroom", std::to_string(number)) + test::subackFor(subscribe)))
        return;
    }
    stayUntilTheClientLeaves(client);
  });
  std::optional<Room> room;
  room.emplace(console, Options{.server = "127.0.0.1",
                                .port = rogue.port(),
                                .callback = [&](const std::string&, const std::string& text) {
                                  heard.push_back(text);
                                  // The last message must not subscribe again, as the broker's
                                  // script has no answer left and the call would wait in vain.
                                  if (text != std::to_string(rounds)) room->subscribe("lobby");
                                }});
  ASSERT_TRUE(room->subscribe());

  EXPECT_THAT(publishUntil(*room, [&] { return heard.size() > rounds || !room->connected(); }), Each(Le(1)));
  EXPECT_THAT(heard, ElementsAre("0", "1", "2", "3", "4", "5"));
}

TEST_F(RoomsOnARogueBroker, SayThatTheConnectionWasLostWhenTheBrokerHangsUpInAPacketWhileTheyWait) {
  const std::string message = test::publishPacket("mainroom", std::string(1000, 'm'));
  // What comes before the hang-up: the start of the answer's body, or of a message's.
  const std::vector<std::function<std::string(const std::string&)>> starts = {
      [](const std::string& subscribe) { return test::subackFor(subscribe).substr(0, 3); },
      [&](const std::string&) { return message.substr(0, 100); }};
  for (const auto& start : starts) {
    test::RogueBroker rogue([&](test::BrokerSide& client) {
      if (client.send(start(client.receive()))) client.hangUp();
    });
    Room room(console, at(rogue));
    EXPECT_FALSE(room.subscribe());
    // The loss happens during the wait for the answer, so the reason differs from that of a call
    // on a connection already known to be closed.
    EXPECT_THAT(std::exchange(out, {}).str(), EndsWith("MQTT subscribe: The connection was lost.\n"));
  }
}

}  // namespace
}  // namespace zelvan::match
