/*
 * Saves a decoded picture and its half-size copy as one checksummed file, and hands them back only
 * after checking that file against its source. Storing takes the source's signature, compresses
 * both levels band by band, lays out header, band table and bands in memory, and renames a
 * finished temporary file into place. Opening walks the same layout in the same order and rejects
 * the entry at the first check that fails; decompression waits until the opened entry is read.
 * Background writers share the signature list and the thread list under one mutex, and the
 * destructor joins them.
 */
#include "engine/PictureCache.h"

#include <lz4.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/Log.h"

namespace eng {

// Writer, Reader and load64 copy raw memory, so a big-endian machine would read other numbers from
// the same file and compute other checksums.
static_assert(std::endian::native == std::endian::little, "cache entries are written in the machine's byte order");

namespace {

constexpr char kMagic[8] = {'S', 'O', 'L', 'P', 'I', 'X', 'C', '1'};
// Raise this when the layout changes: open rejects an entry with another number, and removeOrphans
// deletes it.
constexpr uint32_t kVersion = 2;
// Bounds the length read from a file before that much text is taken from it, and sizes the buffer
// in removeOrphans. store refuses longer names, so what it writes stays readable.
constexpr uint32_t kLongestSourceName = 4096;
// Keeps the byte count of a band within an int, as LZ4 wants it: 128 rows * 32768 pixels * 4 bytes
// = 16777216.
constexpr int kLargestSide = 1 << 15;

// Goes through memcpy because p may lie at any address, and a direct 64-bit load needs alignment.
uint64_t load64(const unsigned char* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// The finishing step of MurmurHash3. Each shift and each multiplication by an odd number can be
// undone, so two different inputs keep different results.
uint64_t mix(uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  h ^= h >> 33;
  return h;
}

// The entry's fixed part; written field by field in this order.
struct Header {
  uint64_t sourceSize = 0, sourceChecksum = 0;
  uint32_t width[PictureCache::kLevels] = {}, height[PictureCache::kLevels] = {};
  uint32_t bands = 0;
};

// Rounds up, so a last partial band counts: 300 rows give (300 + 127) / 128 = 3 bands of 128, 128
// and 44 rows, while 128 rows give exactly 1.
int bandsOf(int height) { return (height + PictureCache::kBandRows - 1) / PictureCache::kBandRows; }

// Appends values back to back with no padding between them, which is why the header goes out field
// by field and not as a whole struct.
class Writer {
 public:
  template <typename T>
  void put(T value) {
    const size_t at = bytes.size();
    bytes.resize(at + sizeof value);
    std::memcpy(bytes.data() + at, &value, sizeof value);
  }
  std::vector<char> bytes;
};

// Reads back what Writer put, in the same order. A read that would pass the end returns false and
// moves nothing, so calls can be chained with &&. It borrows the bytes, which must outlive it.
class Reader {
 public:
  Reader(const char* data, size_t size) : data_(data), size_(size) {}
  template <typename T>
  bool get(T& value) {
    if (at_ + sizeof value > size_) return false;
    std::memcpy(&value, data_ + at_, sizeof value);
    at_ += sizeof value;
    return true;
  }
  bool getText(std::string& out, size_t length) {
    if (at_ + length > size_) return false;
    out.assign(data_ + at_, length);
    at_ += length;
    return true;
  }
  size_t at() const { return at_; }

 private:
  const char* data_;
  size_t size_;
  size_t at_ = 0;
};

// Finds the size by seeking to the end, then reads everything in one go. An empty file succeeds
// with an empty vector; a file that yields fewer bytes than its size fails.
bool readFile(const std::string& path, std::vector<char>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) return false;
  in.seekg(0);
  out.resize(static_cast<size_t>(size));
  return size == 0 || static_cast<bool>(in.read(out.data(), size));
}

// Fills from the last digit backwards, so the result has 16 digits with leading zeros: 255 becomes
// fourteen zeros and "ff".
std::string hex16(uint64_t v) {
  static const char kDigits[] = "0123456789abcdef";
  std::string s(16, '0');
  for (int i = 15; i >= 0; --i, v >>= 4) s[static_cast<size_t>(i)] = kDigits[v & 15];
  return s;
}

}  // namespace

// The result is stored in entries and forms part of their file names, so any change to the
// arithmetic makes existing entries useless. The size seeds the lanes, which sets apart inputs
// that differ only in length.
uint64_t checksum64(const void* data, size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  constexpr uint64_t kPrime1 = 0x9e3779b185ebca87ULL, kPrime2 = 0xc2b2ae3d27d4eb4fULL;
  // Four independent lanes keep the multiplier busy; each word is mixed in as in xxHash's rounds.
  uint64_t lane[4] = {size + kPrime1, size + kPrime2, size ^ kPrime1, size ^ kPrime2};
  size_t i = 0;
  for (; i + 32 <= size; i += 32) {
    for (int k = 0; k < 4; ++k) {
      lane[k] += load64(p + i + 8 * static_cast<size_t>(k)) * kPrime2;
      lane[k] = std::rotl(lane[k], 31) * kPrime1;
    }
  }
  uint64_t h = std::rotl(lane[0], 1) + std::rotl(lane[1], 7) + std::rotl(lane[2], 12) + std::rotl(lane[3], 18);
  // The tail goes by whole words, then by single bytes: 45 bytes are one round of 32, one word of
  // 8 and 5 bytes.
  for (; i + 8 <= size; i += 8) h = std::rotl(h ^ (load64(p + i) * kPrime2), 27) * kPrime1;
  for (; i < size; ++i) h = std::rotl(h ^ (p[i] * kPrime1), 11) * kPrime2;
  return mix(h);
}

PixelImage halvePixels(const PixelImage& full) {
  PixelImage half;
  if (full.width <= 0 || full.height <= 0) return half;
  half.width = (full.width + 1) / 2;
  half.height = (full.height + 1) / 2;
  half.pixels.resize(static_cast<size_t>(half.width) * static_cast<size_t>(half.height));
  for (int y = 0; y < half.height; ++y) {
    // The second row is clamped to the last one. With a height of 5 the half has 3 rows, and its
    // row 2 reads rows 4 and min(5, 4) = 4. Columns work alike, so four samples are added for each
    // pixel.
    const uint32_t* rows[2] = {
        &full.pixels[static_cast<size_t>(2 * y) * static_cast<size_t>(full.width)],
        &full.pixels[static_cast<size_t>(std::min(2 * y + 1, full.height - 1)) * static_cast<size_t>(full.width)]};
    uint32_t* out = &half.pixels[static_cast<size_t>(y) * static_cast<size_t>(half.width)];
    for (int x = 0; x < half.width; ++x) {
      const int columns[2] = {2 * x, std::min(2 * x + 1, full.width - 1)};
      uint32_t a = 0, r = 0, g = 0, b = 0;
      for (const uint32_t* row : rows) {
        for (int column : columns) {
          const uint32_t p = row[column];
          const uint32_t pa = p >> 24;
          // Colours are summed times their alpha. The largest sum, 4 * 255 * 255 = 260100, fits
          // easily in 32 bits.
          a += pa;
          r += ((p >> 16) & 0xff) * pa;
          g += ((p >> 8) & 0xff) * pa;
          b += (p & 0xff) * pa;
        }
      }
      // Alpha is averaged over the four samples, but colour is divided by the alpha sum. One
      // opaque pixel with red 200 beside three clear ones gives alpha 255 / 4 = 63 and red 200 *
      // 255 / 255 = 200, not a darkened 50. Four clear pixels give 0 and avoid dividing by zero.
      out[x] = a == 0 ? 0u : ((a / 4) << 24) | ((r / a) << 16) | ((g / a) << 8) | (b / a);
    }
  }
  return half;
}

std::string PictureCache::defaultDirectory() {
  if (const char* dir = std::getenv("SOLITAIRE_CACHE_DIR"); dir != nullptr && *dir != 0) return dir;
  // A relative path here is passed over and HOME is tried next; an empty SOLITAIRE_CACHE_DIR
  // counts as not set.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && *xdg == '/')
    return std::string(xdg) + "/solitaire/pictures";
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != 0)
    return std::string(home) + "/.cache/solitaire/pictures";
  return "";
}

// An empty directory turns the cache off: open and store return false, and storeLater does
// nothing.
PictureCache::PictureCache(std::string directory) : directory_(std::move(directory)) {}

// directory_ stays empty here, so the tests for a cache that is turned off must also look at
// shipped_.
PictureCache::PictureCache(Shipped shipped) : shipped_(true), readOnly_(!shipped.writable) {}

// The writer threads use this object and its mutex, so they must end before the members are
// destroyed.
PictureCache::~PictureCache() { waitForWrites(); }

// The checksum of the full path keeps pictures with the same stem apart, such as a/002.png and
// b/002.png, in the one flat directory.
std::string PictureCache::entryPath(const std::string& sourceFile) const {
  if (shipped_) return std::filesystem::path(sourceFile).replace_extension(".pix").string();
  const std::string stem = std::filesystem::path(sourceFile).stem().string();
  return directory_ + "/" + stem + "-" + hex16(checksum64(sourceFile.data(), sourceFile.size())) + ".pix";
}

// Reads and checksums the whole file only when no remembered signature has the same path, time and
// length. The time is taken before the bytes, so a file rewritten later with a new time misses the
// remembered one. The lock is not held during the read, so two threads may do the same work at
// once.
bool PictureCache::sourceSignature(const std::string& sourceFile, uint64_t& size, uint64_t& checksum) {
  std::error_code error;
  const auto modified = std::filesystem::last_write_time(sourceFile, error);
  if (error) return false;
  const int64_t stamp = modified.time_since_epoch().count();
  const uintmax_t length = std::filesystem::file_size(sourceFile, error);
  if (error) return false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& [path, known] : signatures_) {
      if (path == sourceFile && known.modified == stamp && known.size == length) {
        size = known.size;
        checksum = known.checksum;
        return true;
      }
    }
  }
  std::vector<char> bytes;
  if (!readFile(sourceFile, bytes)) return false;
  size = bytes.size();
  checksum = checksum64(bytes.data(), bytes.size());
  if (size != length) return true;  // changed while read: use it, but do not remember it
  std::lock_guard<std::mutex> lock(mutex_);
  // Drops the older signature of this path first, so that the list holds at most one for each
  // file.
  signatures_.erase(std::remove_if(signatures_.begin(), signatures_.end(),
                                   [&](const auto& known) { return known.first == sourceFile; }),
                    signatures_.end());
  signatures_.push_back({sourceFile, Signature{stamp, size, checksum}});
  return true;
}

std::string PictureCache::recordedName(const std::string& sourceFile) const {
  return shipped_ ? std::filesystem::path(sourceFile).filename().string() : sourceFile;
}

// The text in why completes the logged sentence, so it has to start with a verb. A failed removal
// is ignored.
void PictureCache::discard(const std::string& path, const std::string& sourceFile, const char* why) {
  if (readOnly_) {
    log("PictureCache: the shipped picture of \"%s\" %s; the PNG is used", sourceFile.c_str(), why);
    return;
  }
  log("PictureCache: the cached picture of \"%s\" %s; it is made anew from the PNG", sourceFile.c_str(), why);
  std::error_code error;
  std::filesystem::remove(path, error);
}

// The entry is filled only after the last check has passed, so a false return leaves the caller's
// entry as it was. Each stage vouches for the numbers the next one uses: header, source, sizes,
// band table, bands.
bool PictureCache::open(const std::string& sourceFile, Entry& entry) {
  if (directory_.empty() && !shipped_) return false;
  const std::string path = entryPath(sourceFile);
  std::vector<char> bytes;
  if (!readFile(path, bytes)) return false;  // none yet

  Reader in(bytes.data(), bytes.size());
  char magic[8];
  uint32_t version = 0, bandRows = 0;
  Header h;
  uint64_t headerChecksum = 0;
  // The order of these reads must match the order of the puts in store. The first failure stops
  // the chain, so nothing after it is read.
  bool ok = in.get(magic) && in.get(version) && in.get(bandRows) && in.get(h.sourceSize) && in.get(h.sourceChecksum);
  for (int level = 0; ok && level < kLevels; ++level) ok = in.get(h.width[level]) && in.get(h.height[level]);
  uint32_t nameLength = 0;
  std::string sourceName;
  ok = ok && in.get(h.bands) && in.get(nameLength) && nameLength <= kLongestSourceName &&
       in.getText(sourceName, nameLength);
  // Marks the end of the bytes the header checksum covers, from the magic through the name.
  const size_t headerEnd = in.at();
  ok = ok && in.get(headerChecksum);
  if (!ok || std::memcmp(magic, kMagic, sizeof magic) != 0 || version != kVersion || bandRows != kBandRows ||
      headerChecksum != checksum64(bytes.data(), headerEnd) || sourceName != recordedName(sourceFile)) {
    discard(path, sourceFile, "has a damaged header");
    return false;
  }

  uint64_t size = 0, checksum = 0;
  if (!sourceSignature(sourceFile, size, checksum)) return false;  // no source: nothing to check against
  if (size != h.sourceSize || checksum != h.sourceChecksum) {
    discard(path, sourceFile, "was made from another version of the file");
    return false;
  }

  // The level sizes must be those of a picture and its half, and the band table must cover them.
  const bool sizesFit = h.width[kFull] > 0 && h.height[kFull] > 0 && h.width[kFull] <= kLargestSide &&
                        h.height[kFull] <= kLargestSide && h.width[kHalf] == (h.width[kFull] + 1) / 2 &&
                        h.height[kHalf] == (h.height[kFull] + 1) / 2;
  // This test bounds h.bands before the tables are allocated: the largest sides allow 256 + 128 =
  // 384 bands. A picture 200 rows high needs 2 bands and its half of 100 rows needs 1, so 3 must
  // be recorded.
  if (!sizesFit || h.bands != static_cast<uint32_t>(bandsOf(static_cast<int>(h.height[kFull])) +
                                                    bandsOf(static_cast<int>(h.height[kHalf])))) {
    discard(path, sourceFile, "has impossible sizes");
    return false;
  }
  const size_t tableStart = in.at();
  std::vector<Entry::Band> bands(h.bands);
  std::vector<uint64_t> sums(h.bands);
  uint64_t tableChecksum = 0;
  for (uint32_t i = 0; ok && i < h.bands; ++i) {
    uint64_t compressed = 0;
    ok = in.get(compressed) && in.get(sums[i]);
    bands[i].size = static_cast<size_t>(compressed);
  }
  const size_t tableEnd = in.at();
  ok = ok && in.get(tableChecksum) && tableChecksum == checksum64(bytes.data() + tableStart, tableEnd - tableStart);
  if (!ok) {
    discard(path, sourceFile, "has a damaged band table");
    return false;
  }
  // Offsets are not stored; the bands lie end to end after the table, so each offset is the sum of
  // the sizes before it.
  size_t offset = in.at();
  for (uint32_t i = 0; i < h.bands; ++i) {
    // Compared by subtraction because offset cannot pass the end, whereas adding a huge recorded
    // size to it could wrap around.
    if (bands[i].size > bytes.size() - offset) {
      discard(path, sourceFile, "is cut short");
      return false;
    }
    bands[i].offset = offset;
    offset += bands[i].size;
    if (checksum64(bytes.data() + bands[i].offset, bands[i].size) != sums[i]) {
      discard(path, sourceFile, "has a damaged band");
      return false;
    }
  }
  if (offset != bytes.size()) {
    discard(path, sourceFile, "has bytes after its end");
    return false;
  }

  // Bands are kept as offsets and not as pointers, so they stay right when the bytes move into the
  // entry.
  entry.bytes_ = std::move(bytes);
  size_t next = 0;
  for (int level = 0; level < kLevels; ++level) {
    entry.sizes_[level] = {static_cast<int>(h.width[level]), static_cast<int>(h.height[level])};
    const int count = bandsOf(static_cast<int>(h.height[level]));
    // The table lists the full level's bands first and then the half's, as store compressed them;
    // next is where the current level begins.
    entry.bands_[level].assign(bands.begin() + static_cast<long>(next),
                               bands.begin() + static_cast<long>(next) + count);
    next += static_cast<size_t>(count);
  }
  return true;
}

// One buffer is used again for each band, so the pixels passed to the callback hold good only
// during that call; a caller who wants to keep them must copy them.
bool PictureCache::Entry::read(Level level,
                               const std::function<void(int firstRow, int rows, const uint32_t* pixels)>& band) const {
  const int w = sizes_[level].width, h = sizes_[level].height;
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * kBandRows);
  for (size_t i = 0; i < bands_[level].size(); ++i) {
    const int first = static_cast<int>(i) * kBandRows;
    const int rows = std::min(kBandRows, h - first);
    const int expected = rows * w * 4;
    const Band& b = bands_[level][i];
    // LZ4 writes no more than the expected size and returns a negative number for malformed data,
    // so one comparison catches both damaged and short bands.
    const int got = LZ4_decompress_safe(bytes_.data() + b.offset, reinterpret_cast<char*>(pixels.data()),
                                        static_cast<int>(b.size), expected);
    if (got != expected) return false;
    band(first, rows, pixels.data());
  }
  return true;
}

// Sizes the image first, then copies each band to its first row. After a false return, the image
// has its full size but only the bands before the bad one.
bool PictureCache::Entry::readAll(Level level, PixelImage& out) const {
  out.width = sizes_[level].width;
  out.height = sizes_[level].height;
  out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
  return read(level, [&](int first, int rows, const uint32_t* pixels) {
    std::memcpy(&out.pixels[static_cast<size_t>(first) * static_cast<size_t>(out.width)], pixels,
                static_cast<size_t>(rows) * static_cast<size_t>(out.width) * 4);
  });
}

// May run on several threads at once: the signature list is the shared state it changes, and
// sourceSignature locks that itself.
bool PictureCache::store(const std::string& sourceFile, const PixelImage& full, const PixelImage& half) {
  if ((directory_.empty() && !shipped_) || readOnly_) return false;
  const std::string name = recordedName(sourceFile);
  if (name.size() > kLongestSourceName) return false;
  if (full.width <= 0 || full.height <= 0 || full.width > kLargestSide || full.height > kLargestSide ||
      half.width != (full.width + 1) / 2 || half.height != (full.height + 1) / 2 ||
      full.pixels.size() != static_cast<size_t>(full.width) * static_cast<size_t>(full.height) ||
      half.pixels.size() != static_cast<size_t>(half.width) * static_cast<size_t>(half.height)) {
    log("PictureCache: refused to cache \"%s\": the two levels do not fit together", sourceFile.c_str());
    return false;
  }
  Header h;
  if (!sourceSignature(sourceFile, h.sourceSize, h.sourceChecksum)) {
    log("PictureCache: cannot read \"%s\" to cache it", sourceFile.c_str());
    return false;
  }

  // Everything is compressed before anything is written, because the table of compressed sizes
  // stands ahead of the bands in the file.
  std::vector<std::vector<char>> compressed;
  for (const PixelImage* image : {&full, &half}) {
    for (int first = 0; first < image->height; first += kBandRows) {
      const int rows = std::min(kBandRows, image->height - first);
      const int raw = rows * image->width * 4;
      // LZ4's bound is the worst case, so pixels that do not shrink still fit; the buffer is cut
      // to the real size afterwards.
      std::vector<char> out(static_cast<size_t>(LZ4_compressBound(raw)));
      const int made = LZ4_compress_default(
          reinterpret_cast<const char*>(&image->pixels[static_cast<size_t>(first) * static_cast<size_t>(image->width)]),
          out.data(), raw, static_cast<int>(out.size()));
      if (made <= 0) {
        log("PictureCache: cannot compress \"%s\"", sourceFile.c_str());
        return false;
      }
      out.resize(static_cast<size_t>(made));
      compressed.push_back(std::move(out));
    }
  }

  Writer out;
  for (char c : kMagic) out.put(c);
  out.put(kVersion);
  out.put(static_cast<uint32_t>(kBandRows));
  out.put(h.sourceSize);
  out.put(h.sourceChecksum);
  for (const PixelImage* image : {&full, &half}) {
    out.put(static_cast<uint32_t>(image->width));
    out.put(static_cast<uint32_t>(image->height));
  }
  out.put(static_cast<uint32_t>(compressed.size()));
  out.put(static_cast<uint32_t>(name.size()));
  out.bytes.insert(out.bytes.end(), name.begin(), name.end());
  // The checksum is worked out before put grows the buffer, so it covers the bytes up to here and
  // not itself. The one after the band table works the same way.
  out.put(checksum64(out.bytes.data(), out.bytes.size()));
  const size_t tableStart = out.bytes.size();
  for (const auto& band : compressed) {
    out.put(static_cast<uint64_t>(band.size()));
    out.put(checksum64(band.data(), band.size()));
  }
  out.put(checksum64(out.bytes.data() + tableStart, out.bytes.size() - tableStart));

  const std::string path = entryPath(sourceFile);
  // The process and thread in the name keep two writers of one entry out of each other's file. It
  // lies beside the entry, so the rename stays within one file system, and its extension is not
  // ".pix", so removeOrphans passes it over.
  const std::string temporary =
      path + ".tmp" + std::to_string(getpid()) + "-" + hex16(std::hash<std::thread::id>{}(std::this_thread::get_id()));
  std::error_code error;
  // A failure here is not checked; it shows when the temporary file cannot be written.
  if (!shipped_) std::filesystem::create_directories(directory_, error);
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(out.bytes.data(), static_cast<std::streamsize>(out.bytes.size()));
    for (const auto& band : compressed) file.write(band.data(), static_cast<std::streamsize>(band.size()));
    // Closing flushes the buffer, so a full disk is noticed by the test below and not after the
    // rename.
    file.close();
    if (!file) {
      log("PictureCache: cannot write \"%s\"", temporary.c_str());
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  std::filesystem::rename(temporary, path, error);
  if (error) {
    log("PictureCache: cannot put \"%s\" in place: %s", path.c_str(), error.message().c_str());
    std::filesystem::remove(temporary, error);
    return false;
  }
  if (!shipped_) removeOrphans();  // the shipped entries are exactly those the build made
  return true;
}

// Relies on entries that record full paths, so it is not for shipped ones, which name their PNG by
// file name alone. It reads no checksums; finding damage is left to open.
void PictureCache::removeOrphans() {
  std::error_code error;
  for (const auto& file : std::filesystem::directory_iterator(directory_, error)) {
    if (file.path().extension() != ".pix") continue;
    // Only the start of the entry: its version and the name of its PNG.
    std::ifstream in(file.path(), std::ios::binary);
    // The fixed fields take 56 bytes and the longest name 4096. A shorter file fills less of this,
    // and gcount tells the Reader how much is real.
    std::vector<char> head(8 + 4 + 4 + 8 + 8 + 4 * 4 + 4 + 4 + kLongestSourceName);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    Reader r(head.data(), static_cast<size_t>(in.gcount()));
    char magic[8];
    uint32_t version = 0, skip32 = 0, nameLength = 0;
    uint64_t skip64 = 0;
    std::string source;
    bool ok = r.get(magic) && r.get(version) && version == kVersion && r.get(skip32) && r.get(skip64) && r.get(skip64);
    // Steps over five numbers: a width and a height for each of the two levels, and the band
    // count.
    for (int i = 0; ok && i < 2 * kLevels + 1; ++i) ok = r.get(skip32);
    ok = ok && r.get(nameLength) && r.getText(source, nameLength);
    // Another version's entry is of no use to this one; an entry whose PNG is gone is of use to none.
    if (!ok || !std::filesystem::exists(source, error)) std::filesystem::remove(file.path(), error);
  }
}

// The thread owns a copy of the path and a share of both images, so the caller may let go of them
// at once. The result of store is dropped, so a failure shows only in the log. A finished thread
// stays in writers_ until waitForWrites joins it.
void PictureCache::storeLater(const std::string& sourceFile, std::shared_ptr<const PixelImage> full,
                              std::shared_ptr<const PixelImage> half) {
  if ((directory_.empty() && !shipped_) || readOnly_ || !full || !half) return;
  std::lock_guard<std::mutex> lock(mutex_);
  writers_.emplace_back(
      [this, sourceFile, full = std::move(full), half = std::move(half)] { store(sourceFile, *full, *half); });
}

// The threads are taken out under the lock but joined without it: a writer needs the same mutex in
// sourceSignature, so joining while holding it could wait forever. A write queued after the swap
// is not waited for by this call.
void PictureCache::waitForWrites() {
  std::vector<std::thread> running;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    running.swap(writers_);
  }
  for (std::thread& t : running) t.join();
}

}  // namespace eng
