#pragma once
// A simple particle emitter read from a property list: particles are born at the emitter (within a
// position variance) at a steady rate, fly at a speed and angle, fall with gravity, and change colour and
// size from start to end over their life. They live in the emitter's own space and are drawn as round
// dots or four-pointed glints ("shape": "dot" or "star"), or as a sprite frame when the list names one ("frame").
//
// Keys (XML property list, a dict of numbers unless noted): maxParticles*, emissionRate* (per second),
// life* and lifeVariance (seconds), duration (seconds of emission, -1 = forever), speed, speedVariance,
// angle, angleVariance (degrees, counter-clockwise from +x), gravityX, gravityY, positionVarianceX,
// positionVarianceY, startSize, startSizeVariance, endSize (design units), startColor, startColorVariance,
// endColor (strings "{r,g,b,a}" with 0-255 parts), shape and frame (strings). Keys marked * are required.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace eng {

class SpriteFrame;

struct ParticleConfig {
  int maxParticles = 0;
  float emissionRate = 0;
  float duration = -1;
  float life = 0, lifeVariance = 0;
  float speed = 0, speedVariance = 0;
  float angle = 90, angleVariance = 0;
  Vec2 gravity;
  Vec2 positionVariance;
  float startSize = 8, startSizeVariance = 0, endSize = 8;
  Color4B startColor{255, 255, 255, 255}, startColorVariance{0, 0, 0, 0}, endColor{255, 255, 255, 0};
  bool star = false;
  std::string frame;
};

class ParticleSystem : public Node {
 public:
  // nullptr + one log line when the file is missing or malformed.
  static ParticleSystem* create(const std::string& plist);
  static ParticleSystem* createWithConfig(const ParticleConfig& config);
  // Parses a property list; false + log (naming sourceName) when it is malformed.
  static bool parseConfig(const std::string& content, const std::string& sourceName, ParticleConfig& out);
  ~ParticleSystem() override;

  // Starts emitting again from nothing (the duration counts anew).
  void resetSystem();
  // Stops emitting; living particles finish their lives.
  void stopSystem();
  bool isActive() const { return active_; }
  size_t getParticleCount() const { return particles_.size(); }
  const ParticleConfig& getConfig() const { return config_; }
  // The emitter's random numbers come from a seeded generator, so a run can be repeated.
  void setSeed(uint32_t seed) { random_.seed(seed); }

  void update(float dt) override;
  void draw(Renderer& renderer, const Affine& world, uint8_t opacity, Color3B tint) override;

 private:
  struct Particle {
    Vec2 pos, velocity;
    float age = 0, life = 1;
    float startSize = 0;
    float color[4] = {0, 0, 0, 0};
  };
  ParticleSystem() = default;
  bool initWithConfig(const ParticleConfig& config);
  float spread(float variance);  // uniform in [-variance, variance]
  void emit();

  ParticleConfig config_;
  SpriteFrame* frame_ = nullptr;  // holds a reference
  std::vector<Particle> particles_;
  bool active_ = true;
  float elapsed_ = 0;
  float pending_ = 0;  // fractional particles owed by the emission rate
  std::minstd_rand random_{20261224u};
};

}  // namespace eng
