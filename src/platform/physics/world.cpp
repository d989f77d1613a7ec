/*
 * Runs Box2D for one scene and keeps display objects and bodies in agreement. A step first takes
 * the objects' positions over, then simulates while Reporter passes contacts to the handlers of
 * both objects, then destroys the bodies discarded meanwhile, and at last moves the objects. The
 * user data of a Box2D body points to its Body; setting it to zero marks the body as gone while
 * Box2D still holds it.
 */
#include "platform/physics/world.hpp"

#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/core/time.hpp"
#include "platform/display/node.hpp"
#include "platform/physics/units.hpp"

namespace platform {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

/// Null once the body has been discarded.
Body* ownerOf(b2Body& body) { return reinterpret_cast<Body*>(body.GetUserData().pointer); }

}  // namespace

class World::Reporter : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override {
    report(*contact, &Node::onCollision, ContactPhase::began);
  }

  void EndContact(b2Contact* contact) override { report(*contact, &Node::onCollision, ContactPhase::ended); }

  void PreSolve(b2Contact* contact, const b2Manifold* /*previous*/) override {
    report(*contact, &Node::onPreCollision, ContactPhase::began);
    // The handlers just called may have removed either body. It stays in Box2D until the step
    // ends, so the contact is switched off here.
    if (!ownerOf(*contact->GetFixtureA()->GetBody()) || !ownerOf(*contact->GetFixtureB()->GetBody())) {
      contact->SetEnabled(false);
    }
  }

  /// An exception must not unwind through Box2D, so it waits here for the end of the step.
  std::exception_ptr failure;

 private:
  using Handler = std::function<void(const Contact&)>;

  void report(b2Contact& contact, Handler Node::*handler, ContactPhase phase) {
    tell(*contact.GetFixtureA(), *contact.GetFixtureB(), handler, phase);
    // Owners are looked up afresh for each side, so if the first handler removes a body, the
    // second is not told.
    tell(*contact.GetFixtureB(), *contact.GetFixtureA(), handler, phase);
  }

  void tell(b2Fixture& own, b2Fixture& touched, Handler Node::*handler, ContactPhase phase) {
    const Body* listener = ownerOf(*own.GetBody());
    const Body* other = ownerOf(*touched.GetBody());
    if (!listener || !other || !(listener->node_.*handler)) return;
    try {
      // A copy, because a handler may replace itself.
      const Handler call = listener->node_.*handler;
      call({other->node_, phase, static_cast<int>(own.GetUserData().pointer)});
    } catch (...) {
      // When several handlers throw in one step, the last exception is the one kept.
      failure = std::current_exception();
    }
  }
};

World::World() : reporter_(std::make_unique<Reporter>()), world_(std::make_unique<b2World>(b2Vec2(0, 0))) {
  // A sleeper that is moved by position walks on air, and misses new sensors.
  world_->SetAllowSleeping(false);
  world_->SetContactListener(reporter_.get());
}

World::~World() { stop(); }

template <class Visit>
void World::forEachBody(Visit visit) {
  for (b2Body* next = world_->GetBodyList(); next;) {
    // Moves on before the visit, because the visit may destroy this body and its link to the next.
    Body* body = ownerOf(*std::exchange(next, next->GetNext()));
    if (body) visit(*body);
  }
}

void World::stop() {
  pause();
  forEachBody([](Body& body) { body.node_.removeBody(); });
}

void World::setGravity(Vec2 gravity) { world_->SetGravity(unscaled(gravity)); }

Body& World::addBody(Node& node, const BodyDef& def) {
  requireUnlocked();
  if (!node.alive()) throw std::logic_error("a removed object cannot be given a body");
  // The new body is built before the node lets go of its old one, so both exist for a moment.
  node.body_ = std::make_shared<Body>(*this, node, def);
  return *node.body_;
}

void World::addSpring(Body& a, Body& b, Spring spring) {
  requireUnlocked();
  // Objects may have moved since the last step, and the joint takes its rest length from where the
  // bodies are now.
  a.followNode();
  b.followNode();
  b2DistanceJointDef joint;
  joint.Initialize(a.body_, b.body_, a.body_->GetWorldCenter(), b.body_->GetWorldCenter());
  b2LinearStiffness(joint.stiffness, joint.damping, static_cast<float>(spring.frequency),
                    static_cast<float>(spring.dampingRatio), a.body_, b.body_);
  // As initialised both limits equal the length, which makes a rod.
  joint.minLength = 0;
  joint.maxLength = b2_maxFloat;
  world_->CreateJoint(&joint);
}

void World::addWeld(Body& a, Body& b, Vec2 anchor, double frequency) {
  requireUnlocked();
  a.followNode();
  b.followNode();
  b2WeldJointDef joint;
  joint.Initialize(a.body_, b.body_, toMetres(anchor));
  // The 0 is the damping ratio. A frequency of 0 gives no stiffness, which Box2D takes as a rigid
  // weld; a higher one lets the angle swing.
  b2AngularStiffness(joint.stiffness, joint.damping, static_cast<float>(frequency), 0, a.body_, b.body_);
  world_->CreateJoint(&joint);
}

void World::step() {
  if (!running_) return;

  const auto begun = std::chrono::steady_clock::now();
  forEachBody([](Body& body) { body.followNode(); });
  world_->Step(static_cast<float>(frameSeconds), velocityIterations, positionIterations);
  // Box2D cannot destroy bodies while it is stepping, so those removed by handlers have waited in
  // this list.
  for (b2Body* body : std::exchange(discarded_, {})) world_->DestroyBody(body);
  solverTime_ += std::chrono::steady_clock::now() - begun;

  forEachBody([](Body& body) { body.leadNode(); });
  // Thrown only after the objects have followed their bodies, and cleared first so that the next
  // step does not throw it again.
  if (reporter_->failure) std::rethrow_exception(std::exchange(reporter_->failure, nullptr));
}

int World::bodyCount() const { return world_->GetBodyCount(); }

void World::discard(b2Body& body) {
  // Must come before DestroyBody, which reports the end of touching contacts; with no owner, tell
  // passes none of them on.
  body.GetUserData().pointer = 0;
  if (!world_->IsLocked()) {
    world_->DestroyBody(&body);
    return;
  }
  discarded_.push_back(&body);
  // Contacts that this step has already looked at must not push anything either.
  for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->contact->SetEnabled(false);
}

void World::requireUnlocked() const {
  if (world_->IsLocked()) throw std::logic_error("bodies and joints cannot be made inside a contact handler");
}

}  // namespace platform
