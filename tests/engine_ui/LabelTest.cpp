/*
 * Checks label measuring, wrapping and drawing against SDL_ttf itself. The fixture opens the same
 * font file at the same size as the labels under test, so the expected widths and heights come
 * from the library and not from stored numbers. Drawing goes to a recording renderer, whose
 * captured text runs and quads are compared with what the label reported about its own lines and
 * size. The outline adds to a label's size but not to the fixture's own measurements.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "RecordingRenderer.h"
#include "UiFixture.h"
#include "engine/Label.h"

using eng::Label;
using eng::Size;

namespace {

class LabelTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    path = eng::FileUtils::getInstance()->fullPathForFilename(testFont());
    ASSERT_FALSE(path.empty());
    // TTF_OpenFont fails until the library is initialised, and another user in the same process
    // may have done that already.
    if (!TTF_WasInit()) TTF_Init();
    font = TTF_OpenFont(path.c_str(), 32);
    ASSERT_NE(font, nullptr);
  }
  void TearDown() override {
    TTF_CloseFont(font);
    UiTest::TearDown();
  }
  int ttfWidth(const std::string& s) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, s.c_str(), &w, &h);
    return w;
  }
  std::string path;
  TTF_Font* font = nullptr;
};

// The width the game lays sprites out with is the width SDL_ttf gives for the same text, size and font.
TEST_F(LabelTest, WidthIsWhatSdlTtfMeasures) {
  for (const char* s : {"1", "2,000", "10,000,000", "Level 12", "Wij", "+ 50", "Ünïcødé ✓"}) {
    Label* l = Label::createWithTTF(s, testFont(), 32);
    ASSERT_NE(l, nullptr);
    EXPECT_FLOAT_EQ(l->getContentSize().width, static_cast<float>(ttfWidth(s))) << s;
    EXPECT_FLOAT_EQ(l->getContentSize().height, static_cast<float>(TTF_FontHeight(font))) << s;
  }
  Label* l = Label::createWithTTF("2,000", testFont(), 32);
  l->enableOutline(eng::Color4B::BLACK, 3);
  // An outline of 3 widens the text on both sides, hence 2 * 3 = 6 more than the plain width.
  EXPECT_FLOAT_EQ(l->getContentSize().width, static_cast<float>(ttfWidth("2,000") + 6));
  l->setString("");
  // An empty string measures 0 x 0 even with the outline still switched on.
  EXPECT_EQ(l->getContentSize(), Size(0, 0));
}

TEST_F(LabelTest, WrapsBetweenWordsWithinTheMaximumWidth) {
  const std::string text = "Cards can now fly home by themselves. Switch auto-collect on?";
  Label* l = Label::createWithTTF(text, testFont(), 32);
  const float max = 300;
  l->setMaxLineWidth(max);
  ASSERT_GT(l->getLineCount(), 1u);
  std::string joined;
  float widest = 0;
  for (size_t i = 0; i < l->getLineCount(); ++i) {
    EXPECT_LE(ttfWidth(l->getLine(i)), max) << l->getLine(i);
    widest = std::max(widest, static_cast<float>(ttfWidth(l->getLine(i))));
    // The space dropped at each break is put back here, so the joined lines equal the original
    // text only if each break replaced exactly one space.
    joined += (i ? " " : "") + l->getLine(i);
  }
  EXPECT_EQ(joined, text);  // nothing lost, broken only at spaces
  EXPECT_FLOAT_EQ(l->getContentSize().width, widest);
  // The line skip counts only between lines: three lines are two skips plus one font height, with
  // no gap after the last.
  EXPECT_FLOAT_EQ(l->getContentSize().height,
                  static_cast<float>((l->getLineCount() - 1) * TTF_FontLineSkip(font) + TTF_FontHeight(font)));
  // A word longer than the line is cut between characters; explicit newlines always break.
  l->setMaxLineWidth(40);
  for (size_t i = 0; i < l->getLineCount(); ++i) EXPECT_LE(ttfWidth(l->getLine(i)), 40) << l->getLine(i);
  // A maximum of 0 lifts the width limit, so only the newlines break here, and the two in a row
  // leave an empty middle line.
  l->setMaxLineWidth(0);
  l->setString("one\n\nthree");
  ASSERT_EQ(l->getLineCount(), 3u);
  EXPECT_EQ(l->getLine(1), "");
}

TEST_F(LabelTest, MissingFontOrAtlasGivesNullAndALogLine) {
  EXPECT_EQ(Label::createWithTTF("x", "RES/no_font.ttf", 20), nullptr);
  EXPECT_EQ(logsWith("no_font.ttf").size(), 1u);
  EXPECT_EQ(Label::createWithCharMap("12", "RES/no_atlas.png", 20, 30, '0'), nullptr);
  EXPECT_FALSE(logsWith("no_atlas.png").empty());
}

// What the label hands the renderer: the lines as measured, the colour times the node's tint and opacity.
TEST_F(LabelTest, DrawsTheMeasuredLinesInItsColour) {
  Label* l = Label::createWithTTF("Collect all cards", testFont(), 32);
  l->setMaxLineWidth(150);
  l->setTextColor(eng::Color4B(255, 200, 100, 255));
  l->enableOutline(eng::Color4B(10, 20, 30, 255), 2);
  Recorder r;
  l->draw(r, eng::Affine::IDENTITY, 128, eng::Color3B(255, 0, 255));
  ASSERT_EQ(r.texts.size(), 1u);
  const eng::TextRun& run = r.texts[0];
  // Wrapping at 150 is expected to give two or three lines, which reach the renderer as one run
  // joined by newlines.
  EXPECT_EQ(run.text, l->getLine(0) + "\n" + l->getLine(1) + (l->getLineCount() > 2 ? "\n" + l->getLine(2) : ""));
  EXPECT_EQ(run.fontFile, path);
  EXPECT_FLOAT_EQ(run.fontSize, 32);
  EXPECT_EQ(run.outlineWidth, 2);
  EXPECT_EQ(run.outlineColor, eng::Color4B(10, 20, 30, 255));
  EXPECT_FLOAT_EQ(run.maxLineWidth, 0);  // already broken
  EXPECT_EQ(run.box, l->getContentSize());
  // Each channel is multiplied by the tint and divided by 255: 255 * 255 / 255 = 255, 200 * 0 /
  // 255 = 0, 100 * 255 / 255 = 100. The alpha is 255 * 128 / 255 = 128.
  EXPECT_EQ(r.textColors[0], eng::Color4B(255, 0, 100, 128));
}

TEST_F(LabelTest, CharMapLabelsDrawOneGlyphPerCharacter) {
  // A digit atlas of 20 x 30 glyphs, five to a row: '7' is in row 1, column 2.
  const std::string file = env.writableDir + "digits.png";
  // 100 x 60 pixels hold five columns and two rows, so the ten glyphs run from '0' to '9' and ':'
  // would be the eleventh.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 60, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
  SDL_FreeSurface(s);
  Label* l = Label::createWithCharMap("07:", file, 20, 30, '0');
  ASSERT_NE(l, nullptr);
  // The blank still takes up its cell: three characters at 20 each make 60.
  EXPECT_EQ(l->getContentSize(), Size(60, 30));
  Recorder r;
  l->draw(r, eng::Affine::IDENTITY, 255, eng::Color3B::WHITE);
  ASSERT_EQ(r.quads.size(), 2u);  // ':' lies past the atlas' last glyph: a blank
  EXPECT_EQ(r.quads[0].src, eng::Rect(0, 0, 20, 30));
  // '7' is 7 places after '0': 7 / 5 = row 1 and 7 % 5 = column 2, so the source starts at x = 2 *
  // 20 and y = 1 * 30.
  EXPECT_EQ(r.quads[1].src, eng::Rect(40, 30, 20, 30));
  EXPECT_FLOAT_EQ(r.quads[1].world.tx, 20);
  EXPECT_EQ(r.quads[1].size, Size(20, 30));
  l->setString("123");
  EXPECT_EQ(l->getContentSize(), Size(60, 30));
}

}  // namespace
