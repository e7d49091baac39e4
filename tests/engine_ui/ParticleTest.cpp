/*
 * Feeds particle settings to the engine as text, as a finished config, as a shipped file and
 * through a layout, then checks the outcome. Rejections are read from the fixture's logs. Live
 * effects join the fixture's scene, headless->advance moves time on, and drawing into a Recorder
 * turns the particles into rectangles that can be counted and measured.
 */
#include "RecordingRenderer.h"
#include "UiFixture.h"
#include "engine/LayoutLoader.h"
#include "engine/ParticleSystem.h"

using eng::ParticleConfig;
using eng::ParticleSystem;

namespace {

// The body goes in unescaped, so it must already be well-formed key and value elements.
std::string plist(const std::string& body) {
  return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + body + "</dict></plist>";
}

// Cases append one bad key to this, which leaves that key as the thing to complain about. At 20 a
// second and a life of 1 s, 20 would be alive at once, so the maximum of 10 comes into play.
const char* const kBasics =
    "<key>maxParticles</key><integer>10</integer><key>emissionRate</key><real>20</real>"
    "<key>life</key><real>1</real>";

TEST_F(UiTest, MalformedParticleFilesLogAndGiveNull) {
  struct Case {
    std::string content;
    const char* says;
  } cases[] = {
      {"not xml <", "not a property list"},
      {"<plist><array/></plist>", "no <plist><dict>"},
      {plist("<key>emissionRate</key><real>20</real><key>life</key><real>1</real>"), "missing maxParticles"},
      {plist("<key>maxParticles</key><string>many</string><key>emissionRate</key><real>20</real>"
             "<key>life</key><real>1</real>"),
       "maxParticles is not a number"},
      {plist(std::string(kBasics) + "<key>startColor</key><string>{255,0,0}</string>"), "startColor is not"},
      {plist(std::string(kBasics) + "<key>endColor</key><string>{255,0,0,256}</string>"), "endColor is not"},
      {plist("<key>maxParticles</key><integer>0</integer><key>emissionRate</key><real>20</real>"
             "<key>life</key><real>1</real>"),
       "maxParticles must be"},
      {plist("<key>maxParticles</key><integer>5</integer><key>emissionRate</key><real>20</real>"
             "<key>life</key><real>0</real>"),
       "life > 0"},
      {plist(std::string(kBasics) + "<key>shape</key><string>triangle</string>"), "shape must be dot or star"},
  };
  for (const Case& c : cases) {
    // The log keeps growing over the whole test; without this the count of one below would fail
    // from the second case on.
    logs.clear();
    ParticleConfig config;
    EXPECT_FALSE(ParticleSystem::parseConfig(c.content, "bad.plist", config)) << c.content;
    ASSERT_EQ(logs.size(), 1u) << c.content;
    EXPECT_NE(logs[0].find("particles bad.plist"), std::string::npos) << logs[0];
    EXPECT_NE(logs[0].find(c.says), std::string::npos) << logs[0];
  }
  logs.clear();
  EXPECT_EQ(ParticleSystem::create("RES/no_such.plist"), nullptr);
  EXPECT_EQ(logsWith("no_such.plist").size(), 1u);
}

TEST_F(UiTest, EmitterKeepsItsRateLifeAndLimit) {
  ParticleConfig c;
  ASSERT_TRUE(ParticleSystem::parseConfig(
      plist(std::string(kBasics) + "<key>duration</key><real>2</real><key>speed</key><real>100</real>"
                                   "<key>angle</key><real>90</real><key>gravityY</key><real>-50</real>"
                                   "<key>startSize</key><real>10</real><key>endSize</key><real>2</real>"
                                   "<key>startColor</key><string>{255,200,40,255}</string>"
                                   "<key>endColor</key><string>{255,255,255,0}</string>"),
      "test.plist", c));
  ParticleSystem* p = ParticleSystem::createWithConfig(c);
  ASSERT_NE(p, nullptr);
  scene()->addChild(p);
  headless->advance(0.25f);  // 20 a second
  EXPECT_EQ(p->getParticleCount(), 5u);
  // By 0.75 s the rate alone would have given 15.
  headless->advance(0.5f);  // limited to 10 alive
  EXPECT_EQ(p->getParticleCount(), 10u);
  // Straight up at 100 with gravity: after 0.5 s well above the emitter, shrinking, half faded.
  Recorder r;
  p->draw(r, eng::Affine::IDENTITY, 255, eng::Color3B::WHITE);
  ASSERT_EQ(r.rects.size(), 10u);
  for (const auto& dot : r.rects) {
    // The ten were born in roughly the first half second, so at 0.75 s none is new or spent, and
    // the sizes lie strictly between 10 and 2.
    EXPECT_GT(dot.size.width, 2);
    EXPECT_LT(dot.size.width, 10);
    EXPECT_FLOAT_EQ(dot.radius, dot.size.width / 2);  // round
    // The height after t seconds is 100t - 25t², about 44 at t = 0.5 and still 75 at the end of a
    // life.
    EXPECT_GT(dot.world.ty, 0);
  }
  // The clock now stands at 0.25 + 0.5 + 1.5 = 2.25 s.
  headless->advance(1.5f);  // the emission lasts 2 s
  EXPECT_FALSE(p->isActive());
  headless->advance(1.0f);  // and the last ones live 1 s
  EXPECT_EQ(p->getParticleCount(), 0u);
  // The duration is used up, so new particles need a restart; 0.1 s at 20 a second is time for
  // about two.
  p->resetSystem();
  headless->advance(0.1f);
  EXPECT_GT(p->getParticleCount(), 0u);
}

TEST_F(UiTest, ShippedSparkleLoadsAndSparkles) {
  ParticleSystem* p = ParticleSystem::create("RES/spark.plist");
  ASSERT_NE(p, nullptr) << "RES/spark.plist is built into " << SOLITAIRE_BUILD_DIR << "/res";
  scene()->addChild(p);
  headless->advance(1.0f);
  EXPECT_GT(p->getParticleCount(), 20u);
  EXPECT_LE(p->getParticleCount(), static_cast<size_t>(p->getConfig().maxParticles));
  // Golden glints: more red than blue at birth, each drawn as two rays and a core.
  EXPECT_GT(p->getConfig().startColor.r, p->getConfig().startColor.b + 100);
  Recorder r;
  p->draw(r, eng::Affine::IDENTITY, 255, eng::Color3B::WHITE);
  EXPECT_EQ(r.rects.size(), 3 * p->getParticleCount());
  // A layout's particle node is the same effect.
  eng::Node* root = eng::LayoutLoader::loadFromString(
      R"({"children": [{"kind": "particle", "name": "Particle", "active": false}]})", visible(), "p.lyt");
  ASSERT_NE(root, nullptr);
  auto* fromLayout = dynamic_cast<ParticleSystem*>(root->findChild("Particle"));
  ASSERT_NE(fromLayout, nullptr);
  // The layout's "active": false has to reach the emitter.
  EXPECT_FALSE(fromLayout->isActive());
}

}  // namespace
