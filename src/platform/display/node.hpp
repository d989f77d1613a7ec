#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/core/geometry.hpp"
#include "platform/core/lifetime.hpp"
#include "platform/core/timers.hpp"
#include "platform/core/tweens.hpp"
#include "platform/display/input.hpp"

namespace platform {

class Body;
class Group;
class Painter;
class Stage;
struct Contact;

/// Where a tween takes a display object; what is not named stays as it is.
struct TweenTarget {
  std::optional<double> x;
  std::optional<double> y;
  /// Both axes.
  std::optional<double> scale;
  std::optional<double> rotation;
  std::optional<double> alpha;
};

/// A display object. Its parent owns it (see Group::add); keep a Handle to one that may go away.
///
/// `remove` takes effect at once for handles, timers, tweens, touches and contacts, but the memory
/// stays until the end of the frame, so a handler may remove anything, its own object included.
class Node : public Owner {
 public:
  virtual ~Node() = default;

  /// The anchor point in the parent's coordinates. A body follows it, and it follows a body.
  double x = 0;
  double y = 0;
  /// Degrees, clockwise.
  double rotation = 0;
  double xScale = 1;
  double yScale = 1;
  double alpha = 1;
  bool visible = true;
  /// Takes touches even when it, or a group it is in, is invisible or fully transparent.
  bool hitTestable = false;
  /// The application's own mark; the platform never reads it.
  int tag = 0;

  /// Answering true keeps the event from the objects beneath.
  std::function<bool(const Touch&)> onTouch;
  /// A touch that began and ended on the object without moving far.
  std::function<bool()> onTap;
  /// The beginning and the end of every contact of its body, sensors included.
  std::function<void(const Contact&)> onCollision;
  /// Every step in which its body touches a solid one, before the contact is solved.
  std::function<void(const Contact&)> onPreCollision;

  Vec2 position() const { return {x, y}; }
  void moveTo(Vec2 point) {
    x = point.x;
    y = point.y;
  }
  void setScale(double scale) { xScale = yScale = scale; }

  Stage& stage() const { return stage_; }
  /// Null for the view of a stage.
  Group* parent() const { return parent_; }
  void toFront();
  void toBack();
  /// Ends the object and all that it holds. Removing it again does nothing.
  void remove();

  /// What it covers in its own coordinates, before scale and rotation.
  virtual Bounds localBounds() const = 0;
  /// What it covers in its parent's coordinates.
  Bounds bounds() const { return toParent()(localBounds()); }
  Transform toParent() const;
  Transform toContent() const;
  virtual bool contains(Vec2 local) const { return localBounds().contains(local); }
  /// The node as a group, or null.
  virtual Group* asGroup() { return nullptr; }

  /// Timers and tweens that end with this object.
  Timer after(Duration delay, std::function<void()> action);
  Timer every(Duration period, std::function<void(int)> action, Repeat repeat = {});
  Tween tween(const TweenTarget& target, Duration duration, TweenOptions options = {});
  /// A tween at whose end the object is removed.
  void tweenAway(const TweenTarget& target, Duration duration, TweenOptions options = {});
  void cancelTweens();

  /// Null without one; World::addBody gives it one.
  Body* body() const { return body_.get(); }
  void removeBody() { body_.reset(); }

  /// `toPixels` and `opacity` already include this object's own.
  virtual void paint(Painter& painter, const Transform& toPixels, double opacity) const = 0;

 protected:
  explicit Node(Group& parent);
  explicit Node(Stage& stage) : stage_(stage) {}

  /// Runs once, when the object or a group it is in is removed.
  virtual void onRemoved() {}

 private:
  friend class Group;
  friend class World;

  void end();

  Stage& stage_;
  Group* parent_ = nullptr;
  // Shared only for its deleter, which spares the display list from knowing what a body is.
  std::shared_ptr<Body> body_;
};

}  // namespace platform
