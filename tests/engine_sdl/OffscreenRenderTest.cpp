// Offscreen pictures of a known scene, checked at known pixels: placement through nested transforms,
// tint, opacity, z-order, rotated frames, pixel density, a card flip's zero x scale, rounded panels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/sdl/SdlPictures.h"
#include "engine/sdl/SdlRenderer.h"

namespace {

using sdltest::Rgb;

// Adds a frame to a parent and returns the sprite, so that a caller can chain one more setting
// onto it. The position is where the sprite's centre goes, and both axes get the same scale until
// a caller overrides one.
eng::Sprite* addSprite(eng::Node* parent, eng::SpriteFrame* frame, eng::Vec2 at, float scale, int z = 0) {
  eng::Sprite* sprite = eng::Sprite::createWithSpriteFrame(frame);
  sprite->setPosition(at);
  sprite->setScale(scale);
  parent->addChild(sprite, z);
  return sprite;
}

// Every position here is paired with rows in kProbes, so moving a node means moving its probes
// too. The function returns void because ASSERT_NE needs that; a failed assert leaves only this
// function, and the test goes on with an empty scene.
void buildKnownScene(eng::Scene* scene, const std::string& dir) {
  const sdltest::TestSheet sheet = sdltest::makeSheet(dir);
  ASSERT_NE(sheet.white, nullptr);
  // The backdrop at z -10 lies under everything else, so an uncovered point reads exactly black
  // and white at opacity 128 blends to 128.
  scene->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 255)), -10);

  addSprite(scene, sheet.white, {100, 100}, 4)->setColor(eng::Color3B(255, 0, 0));  // tint
  addSprite(scene, sheet.white, {300, 100}, 4)->setOpacity(128);                    // opacity
  // z-order: the higher z is drawn on top although added first; equal z keeps insertion order.
  addSprite(scene, sheet.white, {500, 100}, 4, 2)->setColor(eng::Color3B(0, 255, 0));
  // Added after the green sprite but with z 1 against its 2. They overlap at x 520, which must be
  // green; if insertion order alone decided, it would be blue.
  addSprite(scene, sheet.white, {540, 100}, 4, 1)->setColor(eng::Color3B(0, 0, 255));
  addSprite(scene, sheet.white, {700, 100}, 4)->setColor(eng::Color3B(255, 0, 0));
  addSprite(scene, sheet.white, {720, 100}, 4)->setColor(eng::Color3B(255, 255, 0));

  // Nested transforms: a scaled parent, and a parent turned a quarter clockwise.
  eng::Node* scaled = eng::Node::create();
  // With scale 2 the child's offset of 10 doubles as well, and its anchor is its lower left
  // corner, so its left edge lands at 200 + 2 * 10 = 220. The probe at 216 is just outside it, the
  // one at 236 in its red half.
  scaled->setPosition(200, 400);
  scaled->setScale(2);
  scene->addChild(scaled);
  eng::Sprite* inner = addSprite(scaled, sheet.split, {10, 0}, 1);
  inner->setAnchorPoint({0, 0});
  eng::Node* turned = eng::Node::create();
  turned->setPosition(600, 400);
  // Positive angles turn clockwise while y grows upwards, so a point 10 to the left of the
  // sprite's centre ends up 10 above it: red at (600, 410), blue at (600, 390).
  turned->setRotation(90);
  scene->addChild(turned);
  addSprite(turned, sheet.split, {0, 0}, 1);

  addSprite(scene, sheet.splitRotated, {400, 600}, 2);  // a frame stored rotated in the sheet
  addSprite(scene, sheet.split, {400, 700}, 2)->setFlippedX(true);
  // addSprite has set both scales to 4, so only x becomes zero here and the height stays. The
  // probe at the sprite's own centre must still show the backdrop.
  addSprite(scene, sheet.white, {700, 600}, 4)->setScaleX(0);  // the middle of a card flip
  // Eight units centred on 100 reach from 96 to 104, so the probe at 107 is black. Were the
  // density ignored, sixteen units would reach 108 and turn it white.
  addSprite(scene, sheet.whiteDense, {100, 800}, 1);           // 16 pixels at density 2: 8 design units
  addSprite(scene, sheet.split, {200, 1000}, 0.25f);           // shown at a quarter: drawn from the half copy

  // The panel is placed by its lower left corner and covers 600 to 700 by 800 to 900. The corner's
  // circle has its centre at (630, 830), and the probe at (602, 802) is about 39.6 away from it,
  // more than the radius of 30, so it is cut off. The probe at (650, 802) is on the straight part
  // of the edge.
  eng::LayerColor* panel = eng::LayerColor::create(eng::Color4B(255, 255, 255, 255), 100, 100);
  panel->setCornerRadius(30);
  panel->setPosition(600, 800);
  scene->addChild(panel);
}

// One point to check, in design units with y upwards, whatever the size of the picture in pixels.
struct Probe {
  const char* what;
  float x, y;
  Rgb expected;
};

const Probe kProbes[] = {
    {"tinted sprite", 100, 100, {255, 0, 0}},
    {"beside the tinted sprite", 140, 100, {0, 0, 0}},
    {"half-transparent sprite", 300, 100, {128, 128, 128}},
    {"higher z on top", 520, 100, {0, 255, 0}},
    {"lower z where uncovered", 560, 100, {0, 0, 255}},
    {"equal z: the later one on top", 710, 100, {255, 255, 0}},
    {"scaled parent, left half", 236, 416, {255, 0, 0}},
    {"scaled parent, right half", 268, 416, {0, 0, 255}},
    {"scaled parent, outside", 216, 416, {0, 0, 0}},
    {"turned parent: the left half goes up", 600, 410, {255, 0, 0}},
    {"turned parent: the right half goes down", 600, 390, {0, 0, 255}},
    {"rotated frame, left half", 384, 600, {255, 0, 0}},
    {"rotated frame, right half", 416, 600, {0, 0, 255}},
    {"mirrored sprite, left half", 384, 700, {0, 0, 255}},
    {"mirrored sprite, right half", 416, 700, {255, 0, 0}},
    {"zero x scale draws nothing", 700, 600, {0, 0, 0}},
    {"dense frame, inside", 100, 800, {255, 255, 255}},
    {"dense frame shown at its design size", 107, 800, {0, 0, 0}},
    {"quarter-size sprite, left half", 198, 1000, {255, 0, 0}},
    {"quarter-size sprite, right half", 202, 1000, {0, 0, 255}},
    {"rounded panel, middle", 650, 850, {255, 255, 255}},
    {"rounded panel, edge middle", 650, 802, {255, 255, 255}},
    {"rounded panel, cut corner", 602, 802, {0, 0, 0}},
};

// Compares channel by channel, so one channel that is far off fails even if the others match. With
// the tolerance of 6 used here, an expected 128 accepts 122 to 134, which leaves room for rounding
// in blending and scaling.
bool near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

TEST(OffscreenRender, KnownSceneHasKnownPixels) {
  eng::TestEnvironment env;
  const std::string dir = env.writableDir;
  sdltest::SceneApp game([&](eng::Scene* scene) { buildKnownScene(scene, dir); });
  // At this frame size one design unit is one pixel. The scene has to be built by step() and the
  // renderer installed before renderPng() can draw anything.
  eng::HeadlessApp app(game, 852, 1136);
  eng::sdl::installOffscreenRenderer();
  app.step();
  const std::string file = dir + "known.png";
  ASSERT_TRUE(app.renderPng(file));
  SDL_Surface* picture = sdltest::loadPicture(file);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->w, 852);
  EXPECT_EQ(picture->h, 1136);
  for (const Probe& p : kProbes) {
    const Rgb got = sdltest::pixelAt(picture, p.x, p.y);
    EXPECT_TRUE(near(got, p.expected, 6))
        << p.what << " at (" << p.x << ", " << p.y << "): got " << got.r << "," << got.g << "," << got.b;
  }
  SDL_FreeSurface(picture);
}

TEST(OffscreenRender, NarrowFrameKeepsTheHeightAndDecodesEachImageOnce) {
  eng::TestEnvironment env;
  const std::string dir = env.writableDir;
  sdltest::SceneApp game([&](eng::Scene* scene) { buildKnownScene(scene, dir); });
  // Half the height: every design unit is half a pixel, whatever the width.
  eng::HeadlessApp app(game, 320, 568);
  eng::sdl::installOffscreenRenderer();
  app.step();
  // The counter runs on across tests, so only the difference counts. Two pictures of a scene whose
  // sprites share one sheet may cost a single decode: the second has to reuse the texture of the
  // first.
  const int before = eng::sdl::imagesDecoded();
  ASSERT_TRUE(app.renderPng(dir + "a.png"));
  ASSERT_TRUE(app.renderPng(dir + "b.png"));
  EXPECT_EQ(eng::sdl::imagesDecoded() - before, 1);
  SDL_Surface* picture = sdltest::loadPicture(dir + "b.png");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->w, 320);
  EXPECT_EQ(picture->h, 568);
  // At half a pixel per unit, (236, 416) is read at x 118. The 320 pixels show 640 units, so the
  // sprites around x 700 fall outside and only probes further left are used.
  EXPECT_TRUE(near(sdltest::pixelAt(picture, 100, 100), {255, 0, 0}, 6));
  EXPECT_TRUE(near(sdltest::pixelAt(picture, 236, 416), {255, 0, 0}, 6));
  EXPECT_TRUE(near(sdltest::pixelAt(picture, 268, 416), {0, 0, 255}, 6));
  SDL_FreeSurface(picture);
}

TEST(OffscreenRender, UnwritableFileOrMissingImageFailsSafely) {
  eng::TestEnvironment env;
  const std::string dir = env.writableDir;
  sdltest::SceneApp game([&](eng::Scene* scene) {
    // A texture whose file vanished: drawn as nothing, reported once.
    sdltest::TestSheet sheet = sdltest::makeSheet(dir);
    // The file goes after its frames were made but before the first drawing, which is when the
    // image is decoded. The picture as a whole must still be written.
    std::remove(sheet.file.c_str());
    addSprite(scene, sheet.white, {100, 100}, 4);
  });
  eng::HeadlessApp app(game);
  eng::sdl::installOffscreenRenderer();
  app.step();
  EXPECT_TRUE(app.renderPng(dir + "missing-image.png"));
  EXPECT_FALSE(app.renderPng(dir + "no/such/dir/x.png"));
  // Both failures are reported by the return value: a folder that does not exist is not created,
  // and a null scene is refused.
  EXPECT_FALSE(eng::sdl::renderScenePng(nullptr, eng::Size(10, 10), dir + "none.png"));
}

TEST(OffscreenRender, LabelIsDrawnInsideItsBoxWithItsOutline) {
  eng::TestEnvironment env;
  eng::Label* label = nullptr;
  sdltest::SceneApp game([&](eng::Scene* scene) {
    scene->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 255)), -1);
    // An assert that fails inside this lambda leaves only the lambda, so the label is checked
    // again after step(). The scene holds the label, and the bare pointer is used only while the
    // app is alive.
    label = eng::Label::createWithTTF("HELLO", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 80);
    ASSERT_NE(label, nullptr);
    label->setPosition(426, 800);
    label->setTextColor(eng::Color4B(255, 255, 255, 255));
    label->enableOutline(eng::Color4B(255, 0, 0, 255), 4);
    scene->addChild(label);
  });
  eng::HeadlessApp app(game);
  eng::sdl::installOffscreenRenderer();
  app.step();
  ASSERT_NE(label, nullptr);
  ASSERT_TRUE(app.renderPng(env.writableDir + "label.png"));
  SDL_Surface* picture = sdltest::loadPicture(env.writableDir + "label.png");
  ASSERT_NE(picture, nullptr);
  const eng::Rect box = label->getBoundingBox();
  int white = 0, red = 0, outside = 0;
  for (int y = 0; y < 1136; y += 2) {
    for (int x = 0; x < 852; x += 2) {
      const Rgb c = sdltest::pixelAt(picture, static_cast<float>(x), static_cast<float>(y));
      // Any channel above 60 counts as drawn. The two counts below are stricter, so a blended edge
      // pixel such as (255, 128, 128) is neither glyph nor outline.
      const bool lit = c.r > 60 || c.g > 60 || c.b > 60;
      const bool inside = box.containsPoint({static_cast<float>(x), static_cast<float>(y)});
      if (lit && !inside) ++outside;
      if (inside && c.r > 200 && c.g > 200 && c.b > 200) ++white;
      if (inside && c.r > 200 && c.g < 60 && c.b < 60) ++red;
    }
  }
  // The loops visit every second pixel both ways, a quarter of the area, hence the division by 4.
  // A box of 320 by 100 gives 8000 samples and needs more than 800 white and more than 160 red
  // ones.
  const int area = static_cast<int>(box.size.width * box.size.height / 4);
  EXPECT_GT(white, area / 10) << "the glyphs";
  EXPECT_GT(red, area / 50) << "the outline";
  EXPECT_LT(outside, 20) << "nothing drawn beyond the label's box";
  SDL_FreeSurface(picture);
}

}  // namespace

namespace {

// The sheet of the known scene with red and blue swapped: another version of the same PNG.
void swapRedAndBlue(const std::string& file) {
  SDL_Surface* sheet = sdltest::loadPicture(file);
  ASSERT_NE(sheet, nullptr);
  for (int y = 0; y < sheet->h; ++y) {
    // The pitch is in bytes and may be larger than the row's pixels, so the step is made on a byte
    // pointer before the cast.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(sheet->pixels) + y * sheet->pitch);
    // Green and alpha stay in place while the lowest byte and the third one change places:
    // 0xff0000ff becomes 0xffff0000. Which of the two is red does not matter for a swap.
    for (int x = 0; x < sheet->w; ++x)
      row[x] = (row[x] & 0xff00ff00u) | ((row[x] >> 16) & 0xffu) | ((row[x] & 0xffu) << 16);
  }
  IMG_SavePNG(sheet, file.c_str());
  SDL_FreeSurface(sheet);
}

// Renders the known scene as a new process would (no texture, no renderer yet) and returns the picture.
SDL_Surface* renderAfresh(const std::string& dir, bool staleSheet) {
  // Drops the textures and the renderer left by an earlier run; otherwise the sheet would be drawn
  // from memory, and the decode counts in the tests below would mean nothing.
  eng::sdl::releaseOffscreenCanvas();
  sdltest::SceneApp game([&](eng::Scene* scene) { buildKnownScene(scene, dir); });
  eng::HeadlessApp app(game, 852, 1136);
  eng::sdl::installOffscreenRenderer();
  app.step();
  // The swap must come after step(), because building the scene writes the original sheet again,
  // and before renderPng(), which reads it. For the same reason a swapped sheet does not carry
  // over into the next call.
  if (staleSheet) swapRedAndBlue(dir + "sheet.png");
  const std::string file = dir + "fresh.png";
  if (!app.renderPng(file)) return nullptr;
  eng::sdl::releaseOffscreenCanvas();
  return sdltest::loadPicture(file);
}

// Neither surface may be null. The sizes are compared first so that no row is read past its end,
// and only width * 4 bytes of each row count, since the padding up to the pitch is not part of the
// picture.
bool samePixels(SDL_Surface* a, SDL_Surface* b) {
  if (a->w != b->w || a->h != b->h) return false;
  for (int y = 0; y < a->h; ++y) {
    if (SDL_memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch, static_cast<Uint8*>(b->pixels) + y * b->pitch,
                   static_cast<size_t>(a->w) * 4) != 0)
      return false;
  }
  return true;
}

}  // namespace

// With the cache on, a start after the first reads the sheet (both sizes) from the cache and draws the
// very same picture; a damaged entry and a changed PNG are decoded from the PNG again, never shown wrong.
TEST(OffscreenRender, CachedPicturesMatchThePngAndDamageOrChangeFallsBackToIt) {
  eng::TestEnvironment env;
  const std::string dir = env.writableDir;
  // This setting outlasts the test, so it is undone at the end; until then pictureCache() may be
  // used.
  eng::sdl::usePictureCache(dir + "cache");
  const std::string entry = eng::sdl::pictureCache()->entryPath(dir + "sheet.png");

  int decoded = eng::sdl::imagesDecoded();
  SDL_Surface* first = renderAfresh(dir, false);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(eng::sdl::imagesDecoded() - decoded, 1);
  // Entries are written in the background. Without the wait, the check below and the next run
  // could come before the file is complete.
  eng::sdl::pictureCache()->waitForWrites();
  ASSERT_TRUE(std::filesystem::exists(entry));

  decoded = eng::sdl::imagesDecoded();
  SDL_Surface* cached = renderAfresh(dir, false);
  ASSERT_NE(cached, nullptr);
  EXPECT_EQ(eng::sdl::imagesDecoded() - decoded, 0) << "read from the cache";
  EXPECT_TRUE(samePixels(first, cached));
  SDL_FreeSurface(cached);

  // Half an entry stands for a write that was interrupted. The picture must come from the PNG, and
  // a new entry must replace the cut one.
  std::filesystem::resize_file(entry, std::filesystem::file_size(entry) / 2);
  decoded = eng::sdl::imagesDecoded();
  SDL_Surface* repaired = renderAfresh(dir, false);
  ASSERT_NE(repaired, nullptr);
  EXPECT_EQ(eng::sdl::imagesDecoded() - decoded, 1) << "a cut entry is not read";
  EXPECT_TRUE(samePixels(first, repaired));
  SDL_FreeSurface(repaired);
  eng::sdl::pictureCache()->waitForWrites();
  eng::PictureCache::Entry remade;
  EXPECT_TRUE(eng::sdl::pictureCache()->open(dir + "sheet.png", remade)) << "and is made anew";

  decoded = eng::sdl::imagesDecoded();
  // The entry on disk now belongs to the original sheet while the PNG has its colours swapped. The
  // point at (236, 416), red in kProbes, must turn blue; red would mean the old entry was used.
  SDL_Surface* changed = renderAfresh(dir, true);
  ASSERT_NE(changed, nullptr);
  EXPECT_EQ(eng::sdl::imagesDecoded() - decoded, 1);
  // The new colours, at full size and from the half-size copy alike.
  EXPECT_TRUE(near(sdltest::pixelAt(changed, 236, 416), {0, 0, 255}, 6));
  EXPECT_TRUE(near(sdltest::pixelAt(changed, 198, 1000), {0, 0, 255}, 6));
  EXPECT_TRUE(near(sdltest::pixelAt(changed, 202, 1000), {255, 0, 0}, 6));
  SDL_FreeSurface(changed);
  SDL_FreeSurface(first);
  eng::sdl::usePictureCache("");
}

// The pictures the build ships beside its PNGs (made by its own tool) are read before anything else and
// draw the very picture the PNG does; one cut short, damaged or made from another version of the PNG is
// passed over with a log line, left in place, and the PNG drawn instead, pixel for pixel.
TEST(OffscreenRender, ShippedPicturesAreReadFirstAndDamagedOrStaleOnesFallBackToThePng) {
  eng::TestEnvironment env;
  const std::string dir = env.writableDir;
  // Both reference pictures are drawn before any entry is shipped, so they can only come from the
  // PNG. The swapped one goes first, and the second call leaves the original sheet on disk for the
  // tool to read.
  SDL_Surface* staleFromPng = renderAfresh(dir, true);  // what another version of the sheet draws
  ASSERT_NE(staleFromPng, nullptr);
  int decoded = eng::sdl::imagesDecoded();
  SDL_Surface* fromPng = renderAfresh(dir, false);
  ASSERT_NE(fromPng, nullptr);
  EXPECT_EQ(eng::sdl::imagesDecoded() - decoded, 1) << "nothing shipped yet";

  const std::string tool = std::string(SOLITAIRE_BUILD_DIR) + "/tools/pictures/picturecache";
  // The quotes keep a folder name with spaces in one piece for the shell.
  ASSERT_EQ(std::system((tool + " '" + dir + "sheet.png'").c_str()), 0);
  const std::string entry = dir + "sheet.pix";
  ASSERT_TRUE(std::filesystem::exists(entry));
  std::string good;
  {
    std::ifstream in(entry, std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }

  decoded = eng::sdl::imagesDecoded();
  SDL_Surface* shipped = renderAfresh(dir, false);
  ASSERT_NE(shipped, nullptr);
  EXPECT_EQ(eng::sdl::imagesDecoded() - decoded, 0) << "read from the shipped entry";
  EXPECT_TRUE(samePixels(fromPng, shipped));
  SDL_FreeSurface(shipped);

  struct Case {
    const char* what;
    std::string bytes;
    bool stalePng;
  };
  std::string flipped = good;
  // Flipping a single bit keeps the length as it was, so a check of the size alone would not
  // notice this damage, unlike the cut entry.
  flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x10);
  const Case cases[] = {
      {"cut short", good.substr(0, good.size() / 2), false},
      {"a damaged band", flipped, false},
      {"made from another version of the PNG", good, true},
  };
  std::vector<std::string> logged;
  // The hook holds a reference to the local list, so it is removed before the test returns.
  eng::setLogHook([&](const std::string& line) { logged.push_back(line); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      // The inner braces close the stream, so the whole entry is on disk before the scene is
      // drawn.
      std::ofstream out(entry, std::ios::binary | std::ios::trunc);
      out << c.bytes;
    }
    // Cleared for each case, so that a line logged for an earlier one cannot pass for this one's
    // report.
    logged.clear();
    decoded = eng::sdl::imagesDecoded();
    SDL_Surface* drawn = renderAfresh(dir, c.stalePng);
    ASSERT_NE(drawn, nullptr);
    EXPECT_GE(eng::sdl::imagesDecoded() - decoded, 1) << "the PNG is decoded";
    // In the stale case the entry is intact and still holds the original colours, but the PNG
    // beside it is swapped. The expected picture is therefore the swapped one.
    EXPECT_TRUE(samePixels(c.stalePng ? staleFromPng : fromPng, drawn));
    SDL_FreeSurface(drawn);
    bool reported = false;
    for (const std::string& line : logged) reported |= line.find("shipped picture") != std::string::npos;
    EXPECT_TRUE(reported) << "a log line names the shipped picture";
    // Unlike an entry of the cache, which is made anew when damaged, a shipped one has to keep its
    // bytes, even the bad ones.
    std::ifstream in(entry, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.bytes) << "a shipped entry is never changed";
  }
  eng::setLogHook(nullptr);
  SDL_FreeSurface(staleFromPng);
  SDL_FreeSurface(fromPng);
}
