#pragma once
// Sprite frames by name, loaded from the frame lists (XML property lists) of sprite sheets.
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class SpriteFrame;

class SpriteFrameCache {
 public:
  static SpriteFrameCache& getInstance();
  // plist and textureFile are looked up through the search paths; an empty textureFile means the
  // list's own "textureFileName" beside the list. False + log on a missing or malformed file, and
  // then no frame of that file is added.
  bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile = "");
  // Parses a frame list held in memory; texturePath is a full path (empty: the list's textureFileName).
  bool addSpriteFramesWithContent(const std::string& content, const std::string& texturePath,
                                  const std::string& sourceName);
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  SpriteFrame* getSpriteFrameByName(const std::string& name) const;
  bool hasFrame(const std::string& name) const;
  std::vector<std::string> frameNames() const;
  void removeAll();

 private:
  SpriteFrameCache() = default;
  bool parse(const std::string& content, const std::string& texturePath, const std::string& listDir,
             const std::string& sourceName);
  ~SpriteFrameCache();
  std::unordered_map<std::string, SpriteFrame*> frames_;  // each holds a reference
};

}  // namespace eng
