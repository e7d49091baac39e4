#pragma once
// An image file known by its path and pixel size. Only the PNG header is read here; the renderer
// decodes the pixels on first draw, once per texture, and may keep them in the backend slot.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Ref.h"

namespace eng {

class Texture : public Ref {
 public:
  // Reads the size from the PNG header of the file at fullPath; nullptr + log when it is not a PNG.
  static Texture* createWithFile(const std::string& fullPath);
  // A texture with a known size (for pictures made in memory).
  static Texture* createWithSize(const std::string& name, int pixelWidth, int pixelHeight);
  ~Texture() override;

  const std::string& path() const { return path_; }
  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }

  // Whatever the renderer keeps for this texture (decoded pixels, a GPU texture); freed with it.
  struct BackendData {
    virtual ~BackendData() = default;
  };
  BackendData* getBackendData() const { return backend_.get(); }
  void setBackendData(std::unique_ptr<BackendData> data) { backend_ = std::move(data); }

 private:
  Texture() = default;
  std::string path_;
  int width_ = 0, height_ = 0;
  std::unique_ptr<BackendData> backend_;
};

// Reads a PNG's width and height from its header (the IHDR chunk); false when it is not a PNG.
bool readPngSize(const std::string& fullPath, int& width, int& height);

class TextureCache {
 public:
  static TextureCache& getInstance();
  // file is looked up through the search paths; the same file gives the same texture.
  Texture* addImage(const std::string& file);
  Texture* getTextureForKey(const std::string& file) const;
  void clear();

 private:
  TextureCache() = default;
  ~TextureCache();
  std::unordered_map<std::string, Texture*> textures_;  // by full path; each holds a reference
};

}  // namespace eng
