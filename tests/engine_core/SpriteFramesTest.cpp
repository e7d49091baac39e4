// Frame lists load into the frame cache with the sheet's pixel density; sprites take their design size
// from the frame and draw the right part of the texture; bad lists are refused whole, with a log line.
#include <fstream>
#include <string>

#include "CoreFixture.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"

using namespace eng;

namespace {

class CoreFrames : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // The size must agree with the one that the frame lists below state for this sheet.
    writePngHeader(env.writableDir + "sheet.png", 256, 128);
  }
  // Only the signature and the IHDR chunk: all the engine itself reads of a picture.
  static void writePngHeader(const std::string& path, unsigned w, unsigned h) {
    std::ofstream out(path, std::ios::binary);
    // After the 8 signature bytes come the chunk length, 13, as four bytes and the chunk's type.
    const unsigned char sig[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    out.write(reinterpret_cast<const char*>(sig), sizeof sig);
    for (unsigned v : {w, h}) {
      // PNG stores numbers with the highest byte first, so 256 is written as 0, 0, 1, 0 whatever
      // the byte order of the machine.
      const unsigned char be[] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                  static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
      out.write(reinterpret_cast<const char*>(be), 4);
    }
    // The first five bytes complete the 13 of the chunk: 8 bits per channel, colour with alpha,
    // and default methods. The last four stand where the checksum goes and are plain zeros, so a
    // reader that verifies it would refuse this picture.
    const unsigned char rest[] = {8, 6, 0, 0, 0, 0, 0, 0, 0};
    out.write(reinterpret_cast<const char*>(rest), sizeof rest);
  }
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = env.writableDir + name;
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the path is returned.
    std::ofstream(path) << text;
    return path;
  }
  static std::string frameList(const std::string& frames, const std::string& metadataExtra = "",
                               const std::string& texture = "sheet.png") {
    // The pieces are pasted in without escaping, so a test can pass broken or extra XML on
    // purpose; names and values must already be valid XML where a good list is wanted.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>" +
           "<key>textureFileName</key><string>" + texture + "</string><key>size</key><string>{256,128}</string>" +
           metadataExtra + "</dict></dict></plist>\n";
  }
  static std::string frame(const std::string& name, const std::string& rect, bool rotated = false,
                           const std::string& offset = "{0,0}", const std::string& source = "") {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect + "</string><key>offset</key><string>" +
           offset + "</string><key>rotated</key>" + (rotated ? "<true/>" : "<false/>") +
           (source.empty() ? "" : "<key>sourceSize</key><string>" + source + "</string>") + "</dict>";
  }
  SpriteFrameCache& cache() { return SpriteFrameCache::getInstance(); }
  // The tags are balanced, so a list built with this is well-formed XML and only its depth is
  // unusual.
  static std::string nested(int levels) {
    std::string s;
    for (int i = 0; i < levels; ++i) s += "<dict><key>k</key>";
    s += "<string>x</string>";
    for (int i = 0; i < levels; ++i) s += "</dict>";
    return s;
  }
};

}  // namespace

TEST_F(CoreFrames, TextureSizeComesFromThePngHeaderAndNonPngsAreRefused) {
  Texture* t = TextureCache::getInstance().addImage(env.writableDir + "sheet.png");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->pixelWidth(), 256);
  EXPECT_EQ(t->pixelHeight(), 128);
  // A second request for the same path gives the same object, not another copy.
  EXPECT_EQ(TextureCache::getInstance().addImage(env.writableDir + "sheet.png"), t);
  LogCapture logs;
  // The name ends like a picture's, so the refusal must come from the content.
  EXPECT_EQ(TextureCache::getInstance().addImage(write("fake.png", "GIF89a not a png at all")), nullptr);
  EXPECT_EQ(Sprite::create(env.writableDir + "missing.png"), nullptr);
  EXPECT_TRUE(logs.contains("fake.png"));
  EXPECT_TRUE(logs.contains("missing.png"));
}

TEST_F(CoreFrames, BothKeyStylesLoadAndSpritesUseTheDesignSize) {
  const std::string list =
      frameList(frame("card.png", "{{2,4},{100,120}}", false, "{0,0}", "{100,120}") +
                    "<key>trimmed.png</key><dict><key>textureRect</key><string>{{110,4},{40,20}}</string>"
                    "<key>spriteOffset</key><string>{10,-5}</string><key>textureRotated</key><true/>"
                    "<key>spriteSourceSize</key><string>{80,60}</string></dict>",
                "<key>pixelDensity</key><real>2</real>");
  // The texture named by the list is found beside it.
  ASSERT_TRUE(cache().addSpriteFramesWithFile(write("sheet.plist", list)));
  EXPECT_EQ(cache().frameNames(), (std::vector<std::string>{"card.png", "trimmed.png"}));
  SpriteFrame* trimmed = cache().getSpriteFrameByName("trimmed.png");
  ASSERT_NE(trimmed, nullptr);
  EXPECT_TRUE(trimmed->isRotated());
  EXPECT_EQ(trimmed->getOffsetInPixels(), Vec2(10, -5));
  EXPECT_EQ(trimmed->getOriginalSizeInPixels(), Size(80, 60));
  // Design sizes are pixels divided by the density: 80x60 at 2 gives 40x30.
  EXPECT_EQ(trimmed->getOriginalSize(), Size(40, 30));

  Sprite* card = Sprite::createWithSpriteFrameName("card.png");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->getContentSize(), Size(50, 60));
  EXPECT_EQ(card->getAnchorPoint(), Vec2(0.5f, 0.5f));

  // Drawn: the rotated picture's stored rectangle, placed where the trimmed pixels belong.
  Sprite* s = Sprite::createWithSpriteFrameName("trimmed.png");
  s->setPosition(100, 100);
  scene()->addChild(s);
  RecordingRenderer r;
  renderScene(scene(), r);
  ASSERT_EQ(r.calls.size(), 1u);
  // The list gives the upright size, 40x20, but the picture is stored turned, so it takes up 20x40
  // in the texture. The drawn size below is upright again and halved by the density: 20x10.
  EXPECT_EQ(r.calls[0].src, Rect(110, 4, 20, 40));
  EXPECT_TRUE(r.calls[0].rotated);
  EXPECT_EQ(r.calls[0].size, Size(20, 10));
  // The untrimmed picture is 40 wide and centred at 100, so its left edge is at 80. The trimmed
  // part is 20 wide, which leaves a margin of 10, and the offset of 10 pixels adds 5, giving 15.
  EXPECT_FLOAT_EQ(r.calls[0].world.tx, 80 + 15);
  // Upwards the bottom edge is at 100 - 15 = 85, the margin is (30 - 10) / 2 = 10, and the offset
  // of -5 pixels takes off 2.5.
  EXPECT_FLOAT_EQ(r.calls[0].world.ty, 85 + 7.5f);
  s->setFlippedX(true);
  r.calls.clear();
  renderScene(scene(), r);
  EXPECT_FLOAT_EQ(r.calls[0].world.a, -1);
  // Flipping mirrors the part within the whole 40 units, not within itself: it now starts at 105
  // and runs left to 85.
  EXPECT_FLOAT_EQ(r.calls[0].world.tx, 80 + 40 - 15);
}

TEST_F(CoreFrames, MalformedListsAreRefusedWholeWithALogLine) {
  struct Case {
    const char* what;
    std::string text;
  };
  // This valid entry goes into most of the lists, so the check for an empty cache also shows that
  // nothing is kept from a list refused for another entry.
  const std::string good = frame("good.png", "{{0,0},{10,10}}");
  // Each list has one thing wrong. The rotated case would fit the 256x128 sheet upright, but
  // turned it needs 200 pixels of height. The absolute path names a picture that does exist, so it
  // is refused for its form.
  const Case cases[] = {
      {"not XML", "<plist><dict><key>frames</key><dict>"},
      {"no dictionary", "<plist><array/></plist>"},
      {"no frames", "<plist><dict><key>metadata</key><dict/></dict></plist>"},
      {"short rectangle", frameList(good + frame("bad.png", "{{1,2},{3}}"))},
      {"outside the texture", frameList(good + frame("bad.png", "{{250,120},{10,10}}"))},
      {"rotated outside the texture", frameList(good + frame("bad.png", "{{0,0},{200,100}}", true))},
      {"bad offset", frameList(good + frame("bad.png", "{{0,0},{10,10}}", false, "{x,y}"))},
      {"zero density", frameList(good, "<key>pixelDensity</key><real>0</real>")},
      {"missing texture", frameList(good, "", "nowhere.png")},
      {"key without value", frameList(good + "<key>dangling.png</key>")},
      {"texture up and out", frameList(good, "", "../sheet.png")},
      {"texture by absolute path", frameList(good, "", env.writableDir + "sheet.png")},
      {"50,000 nested dictionaries", frameList(good + "<key>deep.png</key>" + nested(50000))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture logs;
    EXPECT_FALSE(cache().addSpriteFramesWithFile(write("bad.plist", c.text)));
    EXPECT_TRUE(logs.contains("SpriteFrameCache")) << c.what;
    // This holds only while the cache starts empty, so no good list may be loaded earlier in this
    // test.
    EXPECT_TRUE(cache().frameNames().empty());
  }
  LogCapture logs;
  EXPECT_FALSE(cache().addSpriteFramesWithFile("RES/none.plist"));
  EXPECT_EQ(Sprite::createWithSpriteFrameName("good.png"), nullptr);
  EXPECT_TRUE(logs.contains("good.png"));
}

TEST_F(CoreFrames, AnimateShowsEachFrameForItsDelayFromTheCache) {
  ASSERT_TRUE(cache().addSpriteFramesWithFile(write(
      "anim.plist",
      frameList(frame("a", "{{0,0},{10,10}}") + frame("b", "{{10,0},{10,10}}") + frame("c", "{{20,0},{10,10}}")))));
  AnimationCache::getInstance().addAnimation(
      Animation::createWithSpriteFrames(
          {cache().getSpriteFrameByName("a"), cache().getSpriteFrameByName("b"), cache().getSpriteFrameByName("c")},
          0.1f),
      "spin");
  Sprite* s = Sprite::create();
  scene()->addChild(s);
  s->runAction(Animate::create(AnimationCache::getInstance().getAnimation("spin")));
  // Each picture lasts 6 frames and the change falls in the sixth itself, so frame 5 still shows
  // the first and frame 6 the second. At frame 18 the animation is over and the last picture
  // stays.
  const char* expected[] = {"a", "a", "b", "b", "c", "c"};  // after frames 3, 5, 6, 11, 12, 18
  const int at[] = {3, 5, 6, 11, 12, 18};
  int stepped = 0;
  for (int i = 0; i < 6; ++i) {
    // The list holds absolute frame numbers, so only the difference is stepped: 3, 2, 1, 5, 1 and
    // 6.
    headless->steps(at[i] - stepped);
    stepped = at[i];
    EXPECT_EQ(s->getSpriteFrame(), cache().getSpriteFrameByName(expected[i])) << "frame " << at[i];
  }
  EXPECT_EQ(s->getNumberOfRunningActions(), 0u);
}
