/*
 * Simulates particles from a table of numbers and draws them as quads. The constructor reads the
 * table into a recipe once and registers step() as a frame listener. Each step emits what is due,
 * moves the particles and drops those whose life is over; paint() changes nothing. Positions are
 * relative to the emitter, and the transform given to paint() carries them along with it.
 */
#include "platform/display/emitter.hpp"

#include "platform/display/painter.hpp"
#include "platform/display/stage.hpp"

namespace platform {
namespace {

constexpr double largestValue = 1e5;
constexpr double mostParticles = 2000;

/// Particle files name blend factors by OpenGL's numbers.
BlendFactor blendFactor(std::optional<double> number, BlendFactor otherwise) {
  using enum BlendFactor;
  constexpr std::array<std::pair<double, BlendFactor>, 10> factors{{{0, zero},
                                                                    {1, one},
                                                                    {768, sourceColor},
                                                                    {769, oneMinusSourceColor},
                                                                    {770, sourceAlpha},
                                                                    {771, oneMinusSourceAlpha},
                                                                    {772, destinationAlpha},
                                                                    {773, oneMinusDestinationAlpha},
                                                                    {774, destinationColor},
                                                                    {775, oneMinusDestinationColor}}};
  // A missing number equals no code and so falls through to `otherwise`.
  for (const auto& [code, factor] : factors) {
    if (number == code) return factor;
  }
  return otherwise;
}

}  // namespace

Emitter::Recipe::Recipe(const EmitterParams& params) {
  // NaN counts as missing, because clamping would let it through; infinities end up at the limit.
  const auto find = [&params](const std::string& key) -> std::optional<double> {
    const auto entry = params.numbers.find(key);
    if (entry == params.numbers.end() || std::isnan(entry->second)) return std::nullopt;
    return std::clamp(entry->second, -largestValue, largestValue);
  };
  const auto number = [&find](const std::string& key) { return find(key).value_or(0); };
  // For "speed" this reads "speed" and "speedVariance".
  const auto varied = [&number](const std::string& key) {
    return Varied{number(key), number(key + "Variance")};
  };
  // Colour keys have the channel last: "Red" reads "startColorRed" and "startColorVarianceRed".
  // That is why varied() does not serve here.
  const auto channel = [&number](const std::string& name) {
    return Ramp<Varied>{{number("startColor" + name), number("startColorVariance" + name)},
                        {number("finishColor" + name), number("finishColorVariance" + name)}};
  };

  radial = number("emitterType") == 1;
  // Clamped before the cast, since converting a negative double to an unsigned type is undefined.
  maxParticles = static_cast<std::size_t>(std::clamp(number("maxParticles"), 0.0, mostParticles));
  duration = number("duration");
  life = varied("particleLifespan");
  x = {0, number("sourcePositionVariancex")};
  y = {0, number("sourcePositionVariancey")};
  angle = varied("angle");
  speed = varied("speed");
  radialAcceleration = {number("radialAcceleration"), number("radialAccelVariance")};
  tangentialAcceleration = {number("tangentialAcceleration"), number("tangentialAccelVariance")};
  turnRate = varied("rotatePerSecond");
  gravity = {number("gravityx"), number("gravityy")};
  // In the order of Quantity, which now(), advance() and paint() use as the index.
  ramps = {channel("Red"),
           channel("Green"),
           channel("Blue"),
           channel("Alpha"),
           {varied("startParticleSize"), varied("finishParticleSize")},
           {varied("rotationStart"), varied("rotationEnd")},
           {varied("maxRadius"), varied("minRadius")}};
  // Uses find() rather than number(), because 0 is itself a valid code and a missing entry must
  // give the default instead.
  blend = {blendFactor(find("blendFuncSource"), Blend{}.source),
           blendFactor(find("blendFuncDestination"), Blend{}.destination)};
  // "One" is what a file says for premultiplied pictures, which ours are not.
  if (blend.source == BlendFactor::one) blend.source = BlendFactor::sourceAlpha;
}

double Emitter::Particle::now(Quantity quantity) const {
  // Needs a life above 0, which emit() ensures by dropping shorter-lived particles.
  return std::lerp(ramps[quantity].start, ramps[quantity].finish, age / life);
}

Emitter::Emitter(Group& parent, const EmitterParams& params, const Random& random)
    : Node(parent), recipe_(params), random_(random) {
  if (params.textureFileName) picture_ = &stage().pictures.load(*params.textureFileName);
  stage().frameListeners.add(*this, [this] { step(); });
}

void Emitter::step() {
  if (state_ == State::paused) return;

  // Without a positive mean life nothing is emitted and the running time stands still.
  if (state_ == State::playing && recipe_.life.mean > 0) {
    const auto most = static_cast<double>(recipe_.maxParticles);
    // Emits a full set per mean life: 300 particles that live 2 seconds come at 150 a second. A
    // life below one frame counts as a frame. The cap keeps a full emitter from saving up more
    // than one set for later.
    owed_ = std::min(owed_ + most * frameSeconds / std::max(recipe_.life.mean, frameSeconds), most);
    // What is left of `owed_` carries over to the next frame. It drops even when emit() discards
    // its particle, so the loop always ends.
    for (; owed_ >= 1 && particles_.size() < recipe_.maxParticles; --owed_) emit();
    age_ += frameSeconds;
    if (recipe_.duration > 0 && age_ >= recipe_.duration) {
      // Back to 0, so that a later start() gets the whole duration again.
      age_ = 0;
      stop();
    }
  }
  // Includes the particles emitted just now, which are thus one frame old when first painted.
  for (Particle& particle : particles_) advance(particle);
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Emitter::emit() {
  // Initialisers run in the order written, so reordering them would hand the random numbers to
  // other fields.
  Particle particle{.life = draw(recipe_.life),
                    .position = {draw(recipe_.x), draw(recipe_.y)},
                    .radialAcceleration = draw(recipe_.radialAcceleration),
                    .tangentialAcceleration = draw(recipe_.tangentialAcceleration),
                    .angle = draw(recipe_.angle),
                    .turnRate = draw(recipe_.turnRate)};
  particle.velocity = unitVector(particle.angle) * draw(recipe_.speed);
  for (std::size_t i = 0; i < quantities; ++i) {
    // Start and finish are drawn separately, so a particle may grow while its neighbour shrinks.
    particle.ramps[i] = {draw(recipe_.ramps[i].start), draw(recipe_.ramps[i].finish)};
  }
  // One that lived no longer than a frame would be erased in this same step, before it was ever
  // painted.
  if (particle.life > frameSeconds) particles_.push_back(particle);
}

void Emitter::advance(Particle& particle) const {
  particle.age += frameSeconds;
  if (recipe_.radial) {
    // Radial particles are placed from angle and radius anew each frame; velocity and the
    // accelerations play no part.
    particle.angle += particle.turnRate * frameSeconds;
    particle.position = unitVector(particle.angle) * particle.now(radius);
    return;
  }
  const Vec2 outward = towards({}, particle.position);
  // The tangential part acts along `outward` turned by a quarter.
  const Vec2 acceleration = recipe_.gravity + outward * particle.radialAcceleration +
                            Vec2{-outward.y, outward.x} * particle.tangentialAcceleration;
  particle.velocity = particle.velocity + acceleration * frameSeconds;
  // Uses the velocity just updated, so the order of these two lines affects the path.
  particle.position = particle.position + particle.velocity * frameSeconds;
}

void Emitter::paint(Painter& painter, const Transform& toPixels, double opacity) const {
  if (particles_.empty()) return;
  // Taken from the recipe's means and not from live particles, so the size asked of the picture
  // does not vary with what happens to be out.
  const double typical =
      std::max(recipe_.ramps[size].start.mean, recipe_.ramps[size].finish.mean) * painter.resolution();
  painter.use(picture_ ? picture_->sprite(painter.canvas(), {typical, typical}) : Sprite{}, recipe_.blend);

  for (const Particle& particle : particles_) {
    // The quad reaches from -0.5 to 0.5, so this length is the full side: size 10 covers 5 each
    // way. Variance can push a size below 0, which would turn the quad round instead of hiding it.
    const Vec2 across = unitVector(particle.now(spin)) * std::max(particle.now(size), 0.0);
    const Transform placed = toPixels * Transform{across, {-across.y, across.x}, particle.position};
    const Color color{particle.now(red), particle.now(green), particle.now(blue), particle.now(cover)};
    painter.quad(placed, {-0.5, -0.5, 0.5, 0.5}, toPixel(color, opacity));
  }
}

}  // namespace platform
