// The four sprite sheets as the engine loads them: every frame the game draws is there at its design size,
// the frame lists agree with the pictures, and the sheets fit the texture budget.
#include "engine/FileUtils.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "engine/headless/HeadlessApp.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Loads the sprite sheets into the engine's frame cache and checks names, sizes, positions and
// some pixels. The files come from the directory in SOLITAIRE_RESOURCE_ROOT, or from the build
// directory if that is unset or empty. The fixture fills the cache before each of its tests;
// quotedFrames() and tableSize() turn the frame document into names and sizes to look up there.
// SheetPixels reads a picture without the engine, so that the frame rectangles can be held against
// the real pixels.
std::string resourceRoot() {
  const char* root = std::getenv("SOLITAIRE_RESOURCE_ROOT");
  return root && *root ? root : SOLITAIRE_BUILD_DIR;
}

// Without an extension, as the same name serves the frame list and the picture.
const char* const kSheets[] = {"RES/000", "RES/001", "RES/002", "RES/003"};

class SheetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The root has to be set before the sheets are loaded by their relative names.
    eng::FileUtils::getInstance()->setResourceRoot(resourceRoot());
    eng::FileUtils::getInstance()->addSearchPath("res");
    for (const char* s : kSheets) {
      // A fatal failure here keeps the test body from running, so the tests can rely on all four
      // sheets.
      ASSERT_TRUE(cache().addSpriteFramesWithFile(std::string(s) + ".plist", std::string(s) + ".png")) << s;
    }
  }
  static eng::SpriteFrameCache& cache() { return eng::SpriteFrameCache::getInstance(); }

  void expectDesignSize(const std::string& name, float w, float h) {
    eng::SpriteFrame* f = cache().getSpriteFrameByName(name);
    // This leaves only the helper; the calling test goes on to its next name.
    ASSERT_NE(f, nullptr) << name;
    EXPECT_NEAR(f->getOriginalSize().width, w, 1e-3) << name;
    EXPECT_NEAR(f->getOriginalSize().height, h, 1e-3) << name;
  }

  eng::TestEnvironment env_;
};

TEST_F(SheetsTest, CardsBacksAndThumbnailsHaveTheirDesignSizes) {
  // The names run style, rank, suit, from 0_1_1 to 5_13_4: 6 x 13 x 4 = 312 faces.
  for (int style = 0; style < 6; ++style)
    for (int rank = 1; rank <= 13; ++rank)
      for (int suit = 1; suit <= 4; ++suit)
        expectDesignSize(std::to_string(style) + "_" + std::to_string(rank) + "_" + std::to_string(suit) + ".png", 92,
                         126);
  for (int back = 0; back < 8; ++back) expectDesignSize("back_" + std::to_string(back) + ".png", 92, 126);
  for (int i = 0; i < 6; ++i) expectDesignSize("0-z" + std::to_string(i) + ".png", 104, 140);
  for (int i = 0; i < 8; ++i) expectDesignSize("0-b" + std::to_string(i) + ".png", 104, 140);
  // One game's faces come from one sheet.
  for (int style = 0; style < 6; ++style) {
    // The first face of a style gives the texture that the rest of its 52 are compared with, by
    // address.
    const eng::Texture* t = cache().getSpriteFrameByName(std::to_string(style) + "_1_1.png")->getTexture();
    for (int rank = 1; rank <= 13; ++rank)
      for (int suit = 1; suit <= 4; ++suit) {
        auto* f = cache().getSpriteFrameByName(std::to_string(style) + "_" + std::to_string(rank) + "_" +
                                               std::to_string(suit) + ".png");
        EXPECT_EQ(f->getTexture(), t) << style << " " << rank << " " << suit;
      }
  }
}

TEST_F(SheetsTest, FramesTheGameAsksForAreInTheSheets) {
  const char* const names[] = {
      "8-beijing.png",
      "8-beijing2.png",
      "8-xuanzhongkuang.png",
      "8-flips.png",
      "8-out_of_flips.png",
      "8-xxjinbi.png",
      "9-deng1.png",
      "9-deng2.png",
      "9-jingtai.png",
      "4-dangtiantianshudi.png",
      "4-guoqutianshudi.png",
      "4-huangguan1.png",
      "4-jindutiaohuangguan.png",
      "2-megawin.png",
      "2-bigwin.png",
      "2-150.png",
      "10-shixin.png",
      "10-kongxin.png",
      "0-z0.png",
      "0-z5.png",
      "0-b0.png",
      "0-b7.png",
  };
  // EXPECT, so that one run lists every missing name.
  for (const char* n : names) EXPECT_TRUE(cache().hasFrame(n)) << n;
  // The table background must cover the widest window (1136 high, 3:2 wide).
  expectDesignSize("8-beijing.png", 1704, 1136);
  expectDesignSize("8-beijing2.png", 1704, 1136);
}

// The quoted picture names of one line of FRAMES.md ("a.png"), skipping patterns such as "%d_%d_%d.png".
std::vector<std::string> quotedFrames(const std::string& line) {
  std::vector<std::string> names;
  // The loop has no step of its own: open moves to the first quote after the closing one. A quote
  // left unclosed ends the search.
  for (size_t open = line.find('"'); open != std::string::npos;) {
    size_t close = line.find('"', open + 1);
    if (close == std::string::npos) break;
    std::string name = line.substr(open + 1, close - open - 1);
    // The length test rejects a bare ".png" and keeps size() - 4 from wrapping round on short
    // names.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0 && name.find('%') == std::string::npos)
      names.push_back(name);
    open = line.find('"', close + 1);
  }
  return names;
}

// The first "| W x H" cell of a table row, if any.
bool tableSize(const std::string& line, float* w, float* h) {
  // rfind from position 0 can only match at the start, so this asks whether the line begins with a
  // bar.
  if (line.rfind("|", 0) != 0) return false;
  // Tries each bar in turn. In a row such as | "a.png" | 92 x 126 | the first bar fails at the
  // quote and the second gives 92 and 126. Without a match w and h are left as they were.
  for (size_t bar = line.find("| "); bar != std::string::npos; bar = line.find("| ", bar + 1)) {
    int a = 0, b = 0, used = 0;
    // %n does not count towards the result, so 2 means both numbers were read.
    if (std::sscanf(line.c_str() + bar, "| %d x %d%n", &a, &b, &used) == 2 && used > 0) {
      *w = static_cast<float>(a);
      *h = static_cast<float>(b);
      return true;
    }
  }
  return false;
}

// FRAMES.md is what the layouts are written against: every frame it names must exist, at the size it gives.
TEST_F(SheetsTest, EveryFrameInTheFrameListDocumentExists) {
  std::ifstream doc(std::string(SOLITAIRE_SOURCE_DIR) + "/tools/artgen/FRAMES.md");
  ASSERT_TRUE(doc.good());
  std::string line;
  int named = 0;
  while (std::getline(doc, line)) {
    float w = 0, h = 0;
    // One size holds for all the names on its row.
    bool sized = tableSize(line, &w, &h);
    for (const std::string& name : quotedFrames(line)) {
      // These are paths of the sheet files, not frames within them.
      if (name.rfind("RES/", 0) == 0) continue;
      ++named;
      EXPECT_TRUE(cache().hasFrame(name)) << name;
      // Asked again so that a missing frame is reported once, not a second time for its size.
      if (sized && cache().hasFrame(name)) expectDesignSize(name, w, h);
    }
  }
  EXPECT_GT(named, 50);  // the document was read at all
}

TEST_F(SheetsTest, FramesLieInsideTheirSheetAndNeverOverlap) {
  // Grouped by texture, since rectangles can only collide within the same sheet.
  std::map<const eng::Texture*, std::vector<std::pair<std::string, eng::Rect>>> bySheet;
  for (const std::string& name : cache().frameNames()) {
    eng::SpriteFrame* f = cache().getSpriteFrameByName(name);
    // The checks below take the rectangles as upright boxes, so no frame may be stored turned.
    EXPECT_FALSE(f->isRotated()) << name;
    bySheet[f->getTexture()].push_back({name, f->getRectInPixels()});
  }
  ASSERT_EQ(bySheet.size(), 4u);
  for (auto& [texture, frames] : bySheet) {
    for (size_t i = 0; i < frames.size(); ++i) {
      const eng::Rect& a = frames[i].second;
      EXPECT_GE(a.getMinX(), 0) << frames[i].first;
      EXPECT_GE(a.getMinY(), 0) << frames[i].first;
      EXPECT_LE(a.getMaxX(), texture->pixelWidth()) << frames[i].first;
      EXPECT_LE(a.getMaxY(), texture->pixelHeight()) << frames[i].first;
      // Starting after i compares each pair once and never a frame with itself.
      for (size_t j = i + 1; j < frames.size(); ++j) {
        const eng::Rect& b = frames[j].second;
        // Frames may touch: one ending at 92 and one starting at 92 are apart. It is enough to be
        // clear of each other in one direction.
        bool apart = a.getMaxX() <= b.getMinX() || b.getMaxX() <= a.getMinX() || a.getMaxY() <= b.getMinY() ||
                     b.getMaxY() <= a.getMinY();
        EXPECT_TRUE(apart) << frames[i].first << " overlaps " << frames[j].first;
      }
    }
  }
}

TEST_F(SheetsTest, SheetsStayWithinTheTextureBudget) {
  long long bytes = 0;
  for (const char* s : kSheets) {
    eng::Texture* t = eng::TextureCache::getInstance().addImage(std::string(s) + ".png");
    ASSERT_NE(t, nullptr) << s;
    EXPECT_LE(t->pixelWidth(), 4096) << s;
    EXPECT_LE(t->pixelHeight(), 4096) << s;
    // Four bytes a pixel; the 4LL makes the whole product long long.
    bytes += 4LL * t->pixelWidth() * t->pixelHeight();
  }
  // The limit is for the four together. A single sheet of 4096 x 4096 would use it up: 4096 x 4096
  // x 4 is exactly 64 MiB.
  EXPECT_LE(bytes, 64LL * 1024 * 1024);
}

// Pixels where the frame list says the picture is: a transparent rounded corner, white paper, a dark pip.
class SheetPixels {
 public:
  explicit SheetPixels(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded) {
      // Converted to one byte order, so at() can read red, green, blue and alpha whatever the
      // file's own format. If loading or converting fails, surface_ stays null and ok() is false.
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~SheetPixels() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  // The surface has one owner; a copy would free it twice.
  SheetPixels(const SheetPixels&) = delete;
  SheetPixels& operator=(const SheetPixels&) = delete;
  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  SDL_Color at(int x, int y) const {
    // Rows are pitch bytes apart, which may be more than width times 4. The caller must have
    // checked ok() and keep x and y inside the picture.
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

TEST_F(SheetsTest, PicturesAreDrawnWhereTheFrameListSays) {
  // pixel() applies a frame's rectangle to this picture without asking for its texture, so the
  // frames named below must lie in sheet 000.
  SheetPixels sheet(resourceRoot() + "/res/RES/000.png");
  ASSERT_TRUE(sheet.ok());
  auto pixel = [&](const std::string& frame, float fx, float fy) {
    eng::Rect r = cache().getSpriteFrameByName(frame)->getRectInPixels();
    // Fractions from 0 to 1 run over size - 1, so that 1 still hits the last pixel. In a frame 92
    // wide, 0.5 gives 45.5, which is cut to a whole pixel.
    return sheet.at(static_cast<int>(r.origin.x + fx * (r.size.width - 1)),
                    static_cast<int>(r.origin.y + fy * (r.size.height - 1)));
  };
  SDL_Color corner = pixel("0_1_1.png", 0, 0);
  EXPECT_EQ(corner.a, 0);
  SDL_Color paper = pixel("0_1_1.png", 0.5f, 0.12f);
  EXPECT_EQ(paper.a, 255);
  // The three channels together: above 690 means an average over 230, near white. The spade's
  // limit of 180 is an average of 60.
  EXPECT_GT(paper.r + paper.g + paper.b, 3 * 230);
  SDL_Color spade = pixel("0_1_1.png", 0.5f, 0.5f);
  EXPECT_EQ(spade.a, 255);
  EXPECT_LT(spade.r + spade.g + spade.b, 3 * 60);
  SDL_Color heart = pixel("0_1_2.png", 0.5f, 0.5f);
  EXPECT_GT(heart.r, 150);
  EXPECT_LT(heart.g, 80);
}

TEST(DigitAtlas, TenGlyphsOfTwelveByNineteen) {
  SheetPixels atlas(resourceRoot() + "/res/RES/number_1.png");
  ASSERT_TRUE(atlas.ok());
  // Ten cells of 12, so digit d starts at column d * 12.
  ASSERT_EQ(atlas.width(), 120);
  ASSERT_EQ(atlas.height(), 19);
  std::set<std::string> shapes;  // each glyph's alpha bytes
  for (int d = 0; d < 10; ++d) {
    std::string alpha;
    int ink = 0;
    for (int y = 0; y < 19; ++y)
      for (int x = 0; x < 12; ++x) {
        alpha.push_back(static_cast<char>(atlas.at(d * 12 + x, y).a));
        // The comparison adds 1 for each pixel more than about half opaque; the check below then
        // rejects an empty cell.
        ink += atlas.at(d * 12 + x, y).a > 128;
      }
    EXPECT_GT(ink, 10) << d;
    // A glyph must not spill into its neighbour's cell.
    for (int y = 0; y < 19; ++y) EXPECT_LT(atlas.at(d * 12, y).a, 200) << d;
    shapes.insert(alpha);
  }
  // The set drops duplicates, so ten entries mean that no two digits share a shape.
  EXPECT_EQ(shapes.size(), 10u);
}

}  // namespace
