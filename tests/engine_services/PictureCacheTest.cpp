// The picture cache: what goes in comes out bit for bit, and an entry that is stale, cut short or
// damaged anywhere is refused (and removed) rather than read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/PictureCache.h"
#include "engine/headless/HeadlessApp.h"

namespace {

// A picture with a pattern in every pixel, odd in both directions so that the half level repeats an
// edge, and taller than two bands.
eng::PixelImage pattern(int width, int height, uint32_t seed) {
  eng::PixelImage image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  uint32_t x = seed;
  for (uint32_t& p : image.pixels) {
    x = x * 1664525u + 1013904223u;
    p = (x >> 8) | ((x & 1) ? 0xff000000u : 0u);  // opaque and clear pixels, as on a sheet
  }
  return image;
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class PictureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    source_ = env_.writableDir + "sheet.png";
    writeFile(source_, "pretend this is a PNG file: its bytes are what the entry is checked against");
    half_ = eng::halvePixels(full_);
  }
  eng::TestEnvironment env_;
  std::string source_;
  eng::PictureCache cache_{env_.writableDir + "cache"};
  eng::PixelImage full_ = pattern(301, 299, 7);
  eng::PixelImage half_;
};

TEST_F(PictureCacheTest, BothLevelsComeBackExactlyAndBandByBand) {
  ASSERT_TRUE(cache_.store(source_, full_, half_));
  eng::PictureCache::Entry entry;
  ASSERT_TRUE(cache_.open(source_, entry));
  for (auto level : {eng::PictureCache::kFull, eng::PictureCache::kHalf}) {
    const eng::PixelImage& expected = level == eng::PictureCache::kFull ? full_ : half_;
    eng::PixelImage got;
    ASSERT_TRUE(entry.readAll(level, got));
    EXPECT_EQ(got.width, expected.width);
    EXPECT_EQ(got.height, expected.height);
    EXPECT_TRUE(got.pixels == expected.pixels) << "level " << level;
  }
  // Bands arrive in order, cover every row once and are never taller than a band.
  int nextRow = 0;
  ASSERT_TRUE(entry.read(eng::PictureCache::kFull, [&](int first, int rows, const uint32_t*) {
    EXPECT_EQ(first, nextRow);
    EXPECT_LE(rows, eng::PictureCache::kBandRows);
    nextRow += rows;
  }));
  EXPECT_EQ(nextRow, full_.height);
}

TEST_F(PictureCacheTest, NoEntryAndNoDirectoryMeanNoPicture) {
  eng::PictureCache::Entry entry;
  EXPECT_FALSE(cache_.open(source_, entry));
  eng::PictureCache off("");
  EXPECT_FALSE(off.store(source_, full_, half_));
  EXPECT_FALSE(off.open(source_, entry));
  // Levels that are not a picture and its half are refused.
  EXPECT_FALSE(cache_.store(source_, full_, full_));
}

// Every way an entry can go wrong: it is refused, removed, and a new store makes it good again.
TEST_F(PictureCacheTest, StaleTruncatedOrDamagedEntriesAreRefusedAndRemade) {
  ASSERT_TRUE(cache_.store(source_, full_, half_));
  const std::string path = cache_.entryPath(source_);
  const std::string good = readFile(path);
  ASSERT_GT(good.size(), 200u);
  struct Case {
    const char* what;
    std::string entry;
    std::string source;  // empty: unchanged
  };
  auto flipped = [&](size_t at) {
    std::string bytes = good;
    bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
    return bytes;
  };
  // The header: magic, version, band rows, the source's size and checksum, four level sizes, the band
  // count, the source's name (length first), the header's checksum; then the band table.
  const size_t table = 8 + 4 + 4 + 8 + 8 + 16 + 4 + 4 + source_.size() + 8;
  const std::vector<Case> cases = {
      {"empty file", "", ""},
      {"cut in the header", good.substr(0, 20), ""},
      {"cut in the band table", good.substr(0, table + 10), ""},
      {"cut in the first band", good.substr(0, good.size() / 3), ""},
      {"last byte missing", good.substr(0, good.size() - 1), ""},
      {"a byte too many", good + "x", ""},
      {"magic changed", flipped(0), ""},
      {"width changed", flipped(32), ""},
      {"name of the source changed", flipped(table - 10), ""},
      {"band table changed", flipped(table + 4), ""},
      {"band data changed", flipped(good.size() / 2), ""},
      {"last band changed", flipped(good.size() - 1), ""},
      {"source edited, same size", good, "pretend this is a PNG file: its bytes are what the entry is checked AGAINST"},
      {"source grown", good, "pretend this is a PNG file: its bytes are what the entry is checked against!"},
  };
  const std::string original = readFile(source_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile(source_, c.source.empty() ? original : c.source);
    writeFile(path, c.entry);
    eng::PictureCache::Entry entry;
    EXPECT_FALSE(cache_.open(source_, entry));
    EXPECT_FALSE(std::filesystem::exists(path)) << "a refused entry is removed";
    ASSERT_TRUE(cache_.store(source_, full_, half_));
    ASSERT_TRUE(cache_.open(source_, entry));
    eng::PixelImage got;
    ASSERT_TRUE(entry.readAll(eng::PictureCache::kFull, got));
    EXPECT_TRUE(got.pixels == full_.pixels);
  }
}

TEST_F(PictureCacheTest, WritesInTheBackgroundLandWholeAndTwoCachesShareOneDirectory) {
  cache_.storeLater(source_, std::make_shared<eng::PixelImage>(full_), std::make_shared<eng::PixelImage>(half_));
  cache_.waitForWrites();
  eng::PictureCache other(cache_.directory());
  eng::PictureCache::Entry entry;
  ASSERT_TRUE(other.open(source_, entry));
  eng::PixelImage got;
  ASSERT_TRUE(entry.readAll(eng::PictureCache::kHalf, got));
  EXPECT_TRUE(got.pixels == half_.pixels);
  // Nothing but the entry is left behind (no temporary file).
  int files = 0;
  for (const auto& f : std::filesystem::directory_iterator(cache_.directory())) files += f.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1);
}

// Entries whose PNG is gone (an old build's) and entries of another format go when the next is written.
TEST_F(PictureCacheTest, WritingAnEntryRemovesThoseWhosePngIsGone) {
  const std::string other = env_.writableDir + "old-build-sheet.png";
  writeFile(other, "another PNG");
  ASSERT_TRUE(cache_.store(other, full_, half_));
  const std::string foreign = cache_.directory() + "/000-0123456789abcdef.pix";
  writeFile(foreign, "SOLPIXC1 an entry of an older format");
  std::filesystem::remove(other);
  ASSERT_TRUE(cache_.store(source_, full_, half_));
  EXPECT_FALSE(std::filesystem::exists(cache_.entryPath(other)));
  EXPECT_FALSE(std::filesystem::exists(foreign));
  EXPECT_TRUE(std::filesystem::exists(cache_.entryPath(source_)));
}

// The entries shipped with the resources lie beside their PNG, hold wherever the two are copied, and are
// only read: a stale or damaged one is refused but left alone, and the game's reader writes none.
TEST_F(PictureCacheTest, ShippedEntriesLieBesideTheirPngHoldWhereverCopiedAndAreNeverRemoved) {
  eng::PictureCache maker{eng::PictureCache::Shipped{.writable = true}};
  ASSERT_TRUE(maker.store(source_, full_, half_));
  EXPECT_EQ(maker.entryPath(source_), env_.writableDir + "sheet.pix");
  const std::string moved = env_.writableDir + "installed/";
  std::filesystem::create_directories(moved);
  std::filesystem::copy_file(source_, moved + "sheet.png");
  std::filesystem::copy_file(env_.writableDir + "sheet.pix", moved + "sheet.pix");

  eng::PictureCache shipped{eng::PictureCache::Shipped{}};
  eng::PictureCache::Entry entry;
  ASSERT_TRUE(shipped.open(moved + "sheet.png", entry));
  eng::PixelImage got;
  ASSERT_TRUE(entry.readAll(eng::PictureCache::kHalf, got));
  EXPECT_TRUE(got.pixels == half_.pixels);
  EXPECT_FALSE(shipped.store(moved + "sheet.png", full_, half_)) << "the game never writes the shipped cache";

  const std::string good = readFile(moved + "sheet.pix");
  std::string damaged = good;
  damaged[good.size() / 2] = static_cast<char>(damaged[good.size() / 2] ^ 1);
  writeFile(moved + "sheet.pix", damaged);
  EXPECT_FALSE(shipped.open(moved + "sheet.png", entry));
  EXPECT_EQ(readFile(moved + "sheet.pix"), damaged) << "left in place";
  writeFile(moved + "sheet.pix", good);
  writeFile(moved + "sheet.png", "another version of the PNG");
  EXPECT_FALSE(shipped.open(moved + "sheet.png", entry));
  EXPECT_EQ(readFile(moved + "sheet.pix"), good);
  // The entry names its PNG by file name only: another PNG's entry renamed is refused.
  std::filesystem::copy_file(moved + "sheet.pix", moved + "other.pix");
  std::filesystem::copy_file(source_, moved + "other.png");
  EXPECT_FALSE(shipped.open(moved + "other.png", entry));
}

TEST(HalvePixels, AveragesWeightedByAlphaAndRepeatsAnOddEdge) {
  eng::PixelImage full;
  full.width = 3;
  full.height = 1;
  // An opaque blue and a clear red share a block: the clear pixel lends no colour. The odd third column
  // is averaged with itself.
  full.pixels = {0xff0000ffu, 0x00ff0000u, 0x80204060u};
  const eng::PixelImage half = eng::halvePixels(full);
  ASSERT_EQ(half.width, 2);
  ASSERT_EQ(half.height, 1);
  EXPECT_EQ(half.pixels[0], 0x7f0000ffu);
  EXPECT_EQ(half.pixels[1], 0x80204060u);
}

TEST(Checksum64, TellsApartWhatDiffersByOneBitAnywhere) {
  std::vector<unsigned char> bytes(1000, 0x5a);
  const uint64_t base = eng::checksum64(bytes.data(), bytes.size());
  for (size_t at : {size_t{0}, size_t{31}, size_t{32}, size_t{500}, size_t{995}, size_t{999}}) {
    bytes[at] ^= 1;
    EXPECT_NE(eng::checksum64(bytes.data(), bytes.size()), base) << "byte " << at;
    bytes[at] ^= 1;
  }
  EXPECT_NE(eng::checksum64(bytes.data(), bytes.size() - 1), base);
}

}  // namespace
