/*
 * Ties a display node to a Box2D body and keeps their poses in step. The constructor builds the
 * body and its fixtures from the node's pose and bounds; after that `followNode` carries outside
 * changes of the node into the body, and `leadNode` carries the simulated pose back. Both rely on
 * `position_` and `rotation_`, the pose last synchronised, to tell who moved. Positions and
 * velocities are in content units and degrees on the outside, in metres and radians inside Box2D.
 */
#include "platform/physics/body.hpp"

#include "platform/display/node.hpp"
#include "platform/physics/coarse_box.hpp"
#include "platform/physics/units.hpp"
#include "platform/physics/world.hpp"

namespace platform {
namespace {

/// A dynamic body without mass would never move.
constexpr double leastDensity = 0.02;
/// In content units; Box2D aborts on a shape without area.
constexpr double leastExtent = 0.25;

// The cross product is the triangle's longest side times its height, so the test asks for a height
// above `leastExtent`. With corners (0,0), (10,0) and (0,1) it compares 10 with about 2.5 and
// passes; with (0,0.2) it compares 2 with 2.5 and fails. An empty polygon never reaches `front()`.
bool hasArea(const Polygon& polygon) {
  for (const Vec2 b : polygon) {
    for (const Vec2 c : polygon) {
      const Vec2 a = polygon.front();
      const double longest = std::max({(b - a).length(), (c - a).length(), (c - b).length()});
      if (std::abs(cross(b - a, c - a)) > leastExtent * longest) return true;
    }
  }
  return false;
}

void addFixtures(b2Body& body, const Bounds& area, const BodyDef& def) {
  b2FixtureDef fixture;
  fixture.density = static_cast<float>(def.density > 0 ? def.density : leastDensity);
  fixture.friction = static_cast<float>(def.friction);
  fixture.restitution = static_cast<float>(def.bounce);
  fixture.filter.groupIndex = static_cast<int16>(def.group);
  fixture.isSensor = def.sensor;
  // Box2D clones the shape in `CreateFixture`, so the shapes below may be locals.
  const auto attach = [&](const b2Shape& shape) {
    fixture.shape = &shape;
    body.CreateFixture(&fixture);
  };

  if (const auto* circle = std::get_if<Circle>(&def.shape)) {
    b2CircleShape shape;
    shape.m_radius = toMetres(circle->radius);
    shape.m_p = toMetres(area.centre());
    if (circle->radius >= leastExtent) attach(shape);
  } else if (const auto* polygons = std::get_if<Polygons>(&def.shape)) {
    for (const Polygon& polygon : *polygons) {
      if (polygon.size() <= b2_maxPolygonVertices && hasArea(polygon)) {
        std::vector<b2Vec2> corners;
        for (const Vec2 corner : polygon) corners.push_back(toMetres(area.centre() + corner));
        b2PolygonShape shape;
        shape.Set(corners.data(), static_cast<int32>(corners.size()));
        attach(shape);
      }
      // Counts skipped polygons too, so that the number stays the polygon's index in the
      // definition: if the second of three is left out, the third still carries 2.
      ++fixture.userData.pointer;
    }
  } else if (area.width() >= leastExtent && area.height() >= leastExtent) {
    b2PolygonShape exact;
    CoarseBox coarse;
    // Decided once, at creation: a later `fixRotation` does not change the shape.
    b2PolygonShape& shape = def.type == BodyType::dynamic && def.fixedRotation ? coarse : exact;
    shape.SetAsBox(toMetres(area.width() / 2), toMetres(area.height() / 2), toMetres(area.centre()), 0);
    attach(shape);
  }
}

}  // namespace

Body::Body(World& world, Node& node, const BodyDef& def)
    : world_(world), node_(node), position_(node.position()), rotation_(node.rotation) {
  b2BodyDef body;
  body.type = def.type == BodyType::dynamic ? b2_dynamicBody : b2_staticBody;
  body.position = toMetres(position_);
  body.angle = static_cast<float>(toRadians(rotation_));
  body.gravityScale = static_cast<float>(def.gravityScale);
  body.linearDamping = static_cast<float>(def.linearDamping);
  body.fixedRotation = def.fixedRotation;
  // Leads from the Box2D body back to this object, which must therefore stay at its address while
  // that body lives.
  body.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = world.world_->CreateBody(&body);

  addFixtures(*body_, node.localBounds(), def);
  // Without a fixture there is no density to derive a mass from, and gravity and forces would have
  // no effect. Box2D ignores the call for a static body.
  if (!body_->GetFixtureList()) {
    const b2MassData pointMass{1, {0, 0}, 0};
    body_->SetMassData(&pointMass);
  }
}

Body::~Body() { world_.discard(*body_); }

Vec2 Body::velocity() const { return toUnits(body_->GetLinearVelocity()); }

void Body::setVelocity(Vec2 velocity) { body_->SetLinearVelocity(toMetres(velocity)); }

double Body::angularVelocity() const { return toDegrees(body_->GetAngularVelocity()); }

void Body::setAngularVelocity(double degreesPerSecond) {
  body_->SetAngularVelocity(static_cast<float>(toRadians(degreesPerSecond)));
}

// A vertical speed of exactly 0 is enough by itself. One of up to 0.01 units per second counts
// only with a touching contact that has something above or below, and anything faster is movement.
bool Body::verticallyAtRest() const {
  constexpr double trace = 0.01;
  const double speed = std::abs(velocity().y);
  if (speed == 0) return true;
  if (speed > trace) return false;
  for (b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) {
    // A sensor's contact has no points, and a wall's has a level normal.
    if (!edge->contact->IsTouching() || edge->contact->GetManifold()->pointCount == 0) continue;
    b2WorldManifold manifold;
    edge->contact->GetWorldManifold(&manifold);
    // A 45 degree slope gives about 0.71 and counts. The sign is dropped because the normal may
    // point either way, depending on the order of the two fixtures.
    if (std::abs(manifold.normal.y) > 0.1F) return true;
  }
  return false;
}

// Tests each fixture's exact shape, sensors included, where the body stands now; a move of the
// node counts only after `followNode`.
bool Body::overlaps(const Bounds& area) const {
  b2PolygonShape box;
  box.SetAsBox(toMetres(area.width() / 2), toMetres(area.height() / 2));
  const b2Transform place(toMetres(area.centre()), b2Rot(0));
  for (const b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (b2TestOverlap(fixture->GetShape(), 0, &box, 0, body_->GetTransform(), place)) return true;
  }
  return false;
}

// The last argument wakes a sleeping body, which would otherwise ignore the force.
void Body::applyForce(Vec2 force) { body_->ApplyForceToCenter(unscaled(force), true); }

void Body::applyLinearImpulse(Vec2 impulse) { body_->ApplyLinearImpulseToCenter(unscaled(impulse), true); }

void Body::applyAngularImpulse(double impulse) { body_->ApplyAngularImpulse(toMetres(impulse), true); }

void Body::setGravityScale(double scale) { body_->SetGravityScale(static_cast<float>(scale)); }

void Body::setLinearDamping(double damping) { body_->SetLinearDamping(static_cast<float>(damping)); }

void Body::setAngularDamping(double damping) { body_->SetAngularDamping(static_cast<float>(damping)); }

void Body::fixRotation() {
  body_->SetFixedRotation(true);
  body_->SetAngularVelocity(0);
}

void Body::makeSensor() {
  for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    fixture->SetSensor(true);
  }
}

// Removes the distance joints and leaves joints of other types in place. Box2D does not allow a
// joint to be destroyed during a step, hence the check.
void Body::dropSprings() {
  world_.requireUnlocked();
  for (b2JointEdge* edge = body_->GetJointList(); edge;) {
    b2Joint* joint = edge->joint;
    // Read before the joint goes, as the edge is part of it.
    edge = edge->next;
    if (joint->GetType() == e_distanceJoint) world_.world_->DestroyJoint(joint);
  }
}

bool Body::nodeWasMoved() const { return node_.position() != position_ || node_.rotation != rotation_; }

void Body::followNode() {
  if (!nodeWasMoved()) return;
  position_ = node_.position();
  rotation_ = node_.rotation;
  // This places the body at once and leaves its velocity as it was.
  body_->SetTransform(toMetres(position_), static_cast<float>(toRadians(rotation_)));
}

void Body::leadNode() {
  // A node that was moved since the last synchronisation wins: its pose is kept until `followNode`
  // has taken it over.
  if (body_->GetType() == b2_staticBody || nodeWasMoved()) return;
  // Recording the same pose that the node is given keeps this move from looking like an outside
  // one.
  node_.moveTo(position_ = toUnits(body_->GetPosition()));
  node_.rotation = rotation_ = toDegrees(body_->GetAngle());
}

}  // namespace platform
