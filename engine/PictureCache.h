#pragma once
// Pictures already decoded and converted, kept LZ4-compressed in a cache directory so that a start
// need not decode its PNG files again. The PNG stays the source: an entry names the size and checksum
// of the file it was made from and is used only for that very file; a stale, truncated or damaged
// entry is reported, removed and made anew from the PNG. Each entry holds two levels, the picture and
// its copy at half the size, compressed in bands of rows so that a reader needs one band of memory.
// The same entries also ship with the resources, made by the build beside the PNGs they come from:
// the game only reads those, and passes over (never removes) one that does not match its PNG.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng {

// 32-bit pixels (the drawing backend's format), row after row with no padding.
struct PixelImage {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

// Half the size, each pixel the average of a 2 x 2 block weighted by alpha so that clear pixels lend
// no colour; pixels are ARGB (alpha in the top byte). An odd last row or column is repeated.
PixelImage halvePixels(const PixelImage& full);

// A fast 64-bit checksum for telling files apart and finding damage; not for security.
uint64_t checksum64(const void* data, size_t size);

class PictureCache {
 public:
  enum Level { kFull = 0, kHalf = 1 };
  static constexpr int kLevels = 2;
  static constexpr int kBandRows = 128;

  // The cache's place when the player has not chosen one: $SOLITAIRE_CACHE_DIR, else
  // $XDG_CACHE_HOME/solitaire/pictures, else $HOME/.cache/solitaire/pictures; "" when none is set.
  static std::string defaultDirectory();

  explicit PictureCache(std::string directory);
  // The cache shipped with the resources: each entry lies beside its PNG (RES/002.png: RES/002.pix) and
  // names the PNG by its file name alone, so that it holds wherever the resources are copied. Read-only
  // unless `writable` (the build's tool that makes it).
  struct Shipped {
    bool writable = false;
  };
  explicit PictureCache(Shipped shipped);
  ~PictureCache();  // waits for the writes in flight
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  const std::string& directory() const { return directory_; }
  bool shipped() const { return shipped_; }
  // Where the entry made from sourceFile (a full path) lives.
  std::string entryPath(const std::string& sourceFile) const;

  // One entry, read whole and checked band by band when opened.
  class Entry {
   public:
    int width(Level level) const { return sizes_[level].width; }
    int height(Level level) const { return sizes_[level].height; }
    // Hands the level's pixels over band by band, top row first: (first row, rows, pixels of those
    // rows). False when a band does not decompress to its size (then some bands may have been seen).
    bool read(Level level, const std::function<void(int firstRow, int rows, const uint32_t* pixels)>& band) const;
    // The whole level in one image; false as read.
    bool readAll(Level level, PixelImage& out) const;

   private:
    friend class PictureCache;
    struct Band {
      size_t offset = 0, size = 0;
    };
    struct LevelSize {
      int width = 0, height = 0;
    };
    std::vector<char> bytes_;
    LevelSize sizes_[kLevels];
    std::vector<Band> bands_[kLevels];
  };

  // Opens the entry made from sourceFile. False when there is none, or when it was made from another
  // version of the file or is damaged: those are logged and removed (shipped ones only logged), so that
  // the next store makes it anew.
  bool open(const std::string& sourceFile, Entry& entry);

  // Writes the entry for sourceFile from its two levels (to a temporary file, then renamed into place,
  // so that a reader never sees half an entry), then removes the entries of PNGs that are gone and of
  // other versions of the format, so that the cache does not grow without end. False with a log line
  // when it cannot be written.
  bool store(const std::string& sourceFile, const PixelImage& full, const PixelImage& half);
  // The same on a thread of its own, so that the first start does not wait for it; the images are
  // shared with the caller, who must not change them.
  void storeLater(const std::string& sourceFile, std::shared_ptr<const PixelImage> full,
                  std::shared_ptr<const PixelImage> half);
  void waitForWrites();

 private:
  // The size and checksum of a source file, remembered while its size and time stay the same.
  bool sourceSignature(const std::string& sourceFile, uint64_t& size, uint64_t& checksum);
  void discard(const std::string& path, const std::string& sourceFile, const char* why);
  // The PNG's name as the entry records it: its full path, or its file name for a shipped entry.
  std::string recordedName(const std::string& sourceFile) const;
  void removeOrphans();

  std::string directory_;
  bool shipped_ = false, readOnly_ = false;
  std::mutex mutex_;  // guards writers_ and signatures_
  std::vector<std::thread> writers_;
  struct Signature {
    int64_t modified = 0;
    uint64_t size = 0, checksum = 0;
  };
  std::vector<std::pair<std::string, Signature>> signatures_;
};

}  // namespace eng
