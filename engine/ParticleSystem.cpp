/*
 * Turns a property list into a particle emitter, then moves and draws its particles. create reads
 * the file, parseConfig checks it into a ParticleConfig, and initWithConfig stores that and
 * schedules update. Each update ages and moves the living particles, removes the expired ones and
 * then emits new ones while the emitter is active. A particle keeps its own random start values;
 * draw blends them towards the shared end values by age.
 */
#include "engine/ParticleSystem.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/FramePainter.h"

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;

// One plist entry: the element's name, such as "real" or "string", and its text.
struct Value {
  std::string type, text;
};

// The whole text must be one number: "12abc" fails because parsing stops at the a, empty text
// because nothing was read, and "1e999" because it overflows to infinity. `out` may be written
// even on failure.
bool parseNumber(const Value& v, float& out) {
  if (v.type != "real" && v.type != "integer") return false;
  char* end = nullptr;
  out = std::strtof(v.text.c_str(), &end);
  return end && end != v.text.c_str() && *end == '\0' && std::isfinite(out);
}

// The trailing %c catches extra text: "{255,128,0,255}" fills four fields and passes, while
// "{255,128,0,255}x" fills five and fails. `out` is written only when all four channels are in
// 0..255.
bool parseColor(const Value& v, Color4B& out) {
  int c[4];
  char tail = 0;
  if (v.type != "string" ||
      std::sscanf(v.text.c_str(), " {%d ,%d ,%d ,%d }%c", &c[0], &c[1], &c[2], &c[3], &tail) != 4) {
    return false;
  }
  for (int x : c) {
    if (x < 0 || x > 255) return false;
  }
  out = Color4B(static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2]),
                static_cast<uint8_t>(c[3]));
  return true;
}

}  // namespace

// Collects the entries first and checks them by key afterwards, so their order in the file does
// not matter. Absent optional keys keep the ParticleConfig defaults. The first problem found is
// the one logged, and `out` is untouched on failure.
bool ParticleSystem::parseConfig(const std::string& content, const std::string& sourceName, ParticleConfig& out) {
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_string(content.c_str());
  if (!parsed) {
    log("particles %s: not a property list (%s)", sourceName.c_str(), parsed.description());
    return false;
  }
  pugi::xml_node dict = doc.child("plist").child("dict");
  if (!dict) {
    log("particles %s: no <plist><dict>", sourceName.c_str());
    return false;
  }
  std::map<std::string, Value> values;
  for (pugi::xml_node n = dict.first_child(); n; n = n.next_sibling()) {
    if (std::string(n.name()) != "key") continue;
    pugi::xml_node v = n.next_sibling();
    if (!v) break;
    // A repeated key overwrites the earlier one, so the last wins.
    values[n.text().as_string()] = Value{v.name(), v.text().as_string()};
    // Steps over the value, so the loop goes on with the next key.
    n = v;
  }
  ParticleConfig c;
  std::string bad;
  auto number = [&](const char* key, float& field, bool required) {
    auto it = values.find(key);
    if (it == values.end()) {
      if (required && bad.empty()) bad = std::string("missing ") + key;
      return;
    }
    if (!parseNumber(it->second, field) && bad.empty()) bad = std::string(key) + " is not a number";
  };
  auto color = [&](const char* key, Color4B& field) {
    auto it = values.find(key);
    if (it != values.end() && !parseColor(it->second, field) && bad.empty()) {
      bad = std::string(key) + " is not {r,g,b,a}";
    }
  };
  float maxParticles = 0;
  number("maxParticles", maxParticles, true);
  number("emissionRate", c.emissionRate, true);
  number("life", c.life, true);
  number("lifeVariance", c.lifeVariance, false);
  number("duration", c.duration, false);
  number("speed", c.speed, false);
  number("speedVariance", c.speedVariance, false);
  number("angle", c.angle, false);
  number("angleVariance", c.angleVariance, false);
  number("gravityX", c.gravity.x, false);
  number("gravityY", c.gravity.y, false);
  number("positionVarianceX", c.positionVariance.x, false);
  number("positionVarianceY", c.positionVariance.y, false);
  number("startSize", c.startSize, false);
  number("startSizeVariance", c.startSizeVariance, false);
  number("endSize", c.endSize, false);
  color("startColor", c.startColor);
  color("startColorVariance", c.startColorVariance);
  color("endColor", c.endColor);
  if (auto it = values.find("frame"); it != values.end()) c.frame = it->second.text;
  if (auto it = values.find("shape"); it != values.end()) {
    if (it->second.text != "dot" && it->second.text != "star" && bad.empty()) bad = "shape must be dot or star";
    c.star = it->second.text == "star";
  }
  // Checked as a float before the cast to int below, which drops a fraction: 12.7 passes and
  // becomes 12, while 0.5 is refused.
  if (bad.empty() && (maxParticles < 1 || maxParticles > 10000)) bad = "maxParticles must be 1..10000";
  if (bad.empty() && (c.emissionRate < 0 || c.life <= 0)) bad = "emissionRate must be >= 0 and life > 0";
  if (!bad.empty()) {
    log("particles %s: %s", sourceName.c_str(), bad.c_str());
    return false;
  }
  c.maxParticles = static_cast<int>(maxParticles);
  out = c;
  return true;
}

ParticleSystem* ParticleSystem::create(const std::string& plist) {
  FileUtils* files = FileUtils::getInstance();
  if (!files->isFileExist(plist)) {
    log("particles %s: file not found", plist.c_str());
    return nullptr;
  }
  ParticleConfig config;
  if (!parseConfig(files->getStringFromFile(plist), plist, config)) return nullptr;
  return createWithConfig(config);
}

// The config is taken as given; the range checks are in parseConfig, so a config built in code has
// to keep to them itself.
ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config) {
  auto* p = new ParticleSystem();
  if (!p->initWithConfig(config)) {
    delete p;
    return nullptr;
  }
  p->autorelease();
  return p;
}

ParticleSystem::~ParticleSystem() {
  if (frame_) frame_->release();
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config) {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  config_ = config;
  if (!config_.frame.empty()) {
    frame_ = SpriteFrameCache::getInstance().getSpriteFrameByName(config_.frame);
    if (frame_) {
      // Held for as long as the emitter lives, whatever the cache does; the destructor releases
      // it.
      frame_->retain();
    } else {
      log("particles: unknown frame %s, drawing dots", config_.frame.c_str());
    }
  }
  // update emits only below this count, so adding particles does not reallocate.
  particles_.reserve(static_cast<size_t>(config_.maxParticles));
  scheduleUpdate();
  return true;
}

// Drops the living particles and starts the emission time again. This also revives a stopped
// emitter, because stopSystem leaves update scheduled.
void ParticleSystem::resetSystem() {
  particles_.clear();
  active_ = true;
  elapsed_ = 0;
  pending_ = 0;
}

// Ends emission only; the living particles go on moving and fading in update until their life is
// over.
void ParticleSystem::stopSystem() {
  active_ = false;
  pending_ = 0;
}

// A random offset between -variance and +variance; a variance of 0 gives 0.
float ParticleSystem::spread(float variance) {
  std::uniform_real_distribution<float> d(-1.0f, 1.0f);
  return variance * d(random_);
}

void ParticleSystem::emit() {
  Particle p;
  p.pos = Vec2(spread(config_.positionVariance.x), spread(config_.positionVariance.y));
  // Degrees to radians, measured from the x axis towards y: 90 sends particles straight up.
  const float angle = (config_.angle + spread(config_.angleVariance)) * kPi / 180;
  const float speed = config_.speed + spread(config_.speedVariance);
  p.velocity = Vec2(std::cos(angle) * speed, std::sin(angle) * speed);
  // The floor matters where the variance exceeds the life: 1 with an offset of -1.5 would be -0.5
  // and becomes 0.05. It also keeps draw from dividing by zero.
  p.life = std::max(0.05f, config_.life + spread(config_.lifeVariance));
  p.startSize = std::max(0.0f, config_.startSize + spread(config_.startSizeVariance));
  const Color4B& s = config_.startColor;
  const Color4B& v = config_.startColorVariance;
  const float start[4] = {float(s.r), float(s.g), float(s.b), float(s.a)};
  const float var[4] = {float(v.r), float(v.g), float(v.b), float(v.a)};
  // Each channel gets its own random offset, so the hue and the alpha vary too, not just the
  // brightness.
  for (int i = 0; i < 4; ++i) p.color[i] = std::clamp(start[i] + spread(var[i]), 0.0f, 255.0f);
  particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position and the new value is used: at speed 100 up, gravity -200
    // and dt 0.1, the speed becomes 80 and the particle rises by 8.
    p.velocity += config_.gravity * dt;
    p.pos += p.velocity * dt;
  }
  particles_.erase(
      std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.life; }),
      particles_.end());
  if (!active_) return;
  elapsed_ += dt;
  // Carries fractions over between frames: 25 per second at dt 0.1 adds 2.5, so two particles are
  // emitted and 0.5 waits for the next update.
  pending_ += config_.emissionRate * dt;
  while (pending_ >= 1 && static_cast<int>(particles_.size()) < config_.maxParticles) {
    emit();
    pending_ -= 1;
  }
  pending_ = std::min(pending_, 1.0f);  // a full emitter does not save up a burst
  // Tested after emitting, so a duration of 0 still gives one update of emission. A negative
  // duration sets no time limit.
  if (config_.duration >= 0 && elapsed_ >= config_.duration) stopSystem();
}

// Blends linearly by age: a channel going from 200 to 100 is 175 after a quarter of the life. The
// node's tint scales the colour and its opacity the alpha.
void ParticleSystem::draw(Renderer& renderer, const Affine& world, uint8_t opacity, Color3B tint) {
  const Color4B& e = config_.endColor;
  const float end[4] = {float(e.r), float(e.g), float(e.b), float(e.a)};
  const float tints[4] = {tint.r / 255.0f, tint.g / 255.0f, tint.b / 255.0f, opacity / 255.0f};
  // Particles are placed around the emitter's anchor.
  const Vec2 origin = getAnchorPointInPoints();
  for (const Particle& p : particles_) {
    const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
    uint8_t c[4];
    for (int i = 0; i < 4; ++i) {
      c[i] = static_cast<uint8_t>(std::clamp((p.color[i] + (end[i] - p.color[i]) * t) * tints[i], 0.0f, 255.0f));
    }
    const float size = p.startSize + (config_.endSize - p.startSize) * t;
    if (size <= 0 || c[3] == 0) continue;
    // Particle positions are relative to the emitter, so living particles move along with it. Half
    // the size is taken off to centre the square on the position.
    const Affine at = ui::translated(world, origin.x + p.pos.x - size / 2, origin.y + p.pos.y - size / 2);
    const Color4B color(c[0], c[1], c[2], c[3]);
    if (frame_) {
      ui::drawFrame(renderer, frame_, at, Size(size, size), color);
    } else if (config_.star) {
      // A glint: two thin crossed rays over a small round core.
      const float ray = size * 0.16f, core = size * 0.42f;
      // For size 50 the rays are 8 thick and start 21 from the edge; the core is 21 wide and
      // starts at 14.5. A corner radius of half the width makes the core round.
      renderer.drawRect(ui::translated(at, 0, (size - ray) / 2), Size(size, ray), color, ray / 2);
      renderer.drawRect(ui::translated(at, (size - ray) / 2, 0), Size(ray, size), color, ray / 2);
      renderer.drawRect(ui::translated(at, (size - core) / 2, (size - core) / 2), Size(core, core), color, core / 2);
    } else {
      renderer.drawRect(at, Size(size, size), color, size / 2);
    }
  }
}

}  // namespace eng
