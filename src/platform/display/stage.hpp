#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/core/listeners.hpp"
#include "platform/display/group.hpp"

namespace platform {

class Pictures;
class Typesetter;

/// A display list with its own timers, tweens, listeners and touches. Nothing that happens on one
/// stage reaches another.
class Stage : public Owner {
 public:
  Stage(Pictures& pictures, Typesetter& typesetter) : pictures(pictures), typesetter(typesetter) {}
  virtual ~Stage() { strike(); }

  Pictures& pictures;
  Typesetter& typesetter;
  Timers timers;
  Tweens tweens;
  Listeners<void()> frameListeners;
  /// Answering true stops the key's default action.
  Listeners<bool(const Key&)> keyListeners;
  Group view{*this};

  /// Timers that end with the stage.
  Timer after(Duration delay, std::function<void()> action);
  Timer every(Duration period, std::function<void(int)> action, Repeat repeat = {});

  /// Offers a touch to the objects under it, front to back, until one claims it. An ending touch
  /// may be a tap as well.
  void touch(const Touch& touch);
  /// Whether any object would hear a touch or a tap there.
  bool listensAt(Vec2 point) { return !listenersAt(point).empty(); }
  /// Sends the rest of a touch to `node` alone, wherever the finger goes.
  void setFocus(Node& node, int touchId) { fingers_[touchId].focus = node; }
  bool hasFocus(const Node& node, int touchId) const {
    return follows(touchId) && fingers_.at(touchId).focus.get() == &node;
  }
  /// Whether the touch began here and is still down.
  bool follows(int touchId) const { return fingers_.contains(touchId); }

  /// One frame: timers, tweens, frame listeners, then `simulate`.
  void step();

 protected:
  virtual void simulate() {}
  /// Ends everything on the stage.
  void strike();

 private:
  friend class Node;

  struct Finger {
    Handle<Node> focus;
    Vec2 start;
    /// What the touch began on; empty once it has moved too far to be a tap.
    std::vector<Handle<Node>> tapTargets;
  };

  void bury(std::unique_ptr<Node> node) { removed_.push_back(std::move(node)); }
  std::vector<Handle<Node>> listenersAt(Vec2 point);
  void deliver(const Touch& touch);
  void tap(const Finger& finger, Vec2 point);

  std::map<int, Finger> fingers_;
  std::vector<std::unique_ptr<Node>> removed_;
};

}  // namespace platform
