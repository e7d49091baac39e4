/*
 * Turns an XML property list into sprite frames kept by name. The text, read from disk or passed
 * in, is parsed by pugixml and reduced to a tree of PValue, from which parse reads the metadata,
 * finds the texture and checks the frames one by one. Frames enter the map only after the whole
 * list has passed, so a failed load leaves the map as it was. The map owns one reference per
 * entry, and a lookup hands out the pointer without adding another.
 */
#include "engine/SpriteFrameCache.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <map>
#include <memory>
#include <pugixml.hpp>

#include "engine/Log.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

namespace eng {
namespace {

// The parts of an XML property list that frame lists use.
struct PValue {
  // Tells which of the fields below holds the value; the others keep their defaults, so readers
  // check kind before using one.
  enum class Kind { String, Number, Bool, Dict, Array } kind = Kind::String;
  std::string text;
  double number = 0;
  bool flag = false;
  // A dictionary's keys and values, side by side (a value cannot hold pairs of its own incomplete type).
  std::vector<std::string> keys;
  std::vector<PValue> values;
  // Linear search in file order: of duplicate keys the first one wins, and null means the key is
  // absent.
  const PValue* get(const char* key) const {
    for (size_t i = 0; i < keys.size(); ++i)
      if (keys[i] == key) return &values[i];
    return nullptr;
  }
};

// Frame lists nest three dictionaries deep; anything far deeper is damage, refused before it can run the
// stack out.
constexpr int kMaxDepth = 32;

// Fills out from one element, calling itself for dictionary values. On false, error holds the
// reason and out may be half filled, so the caller must drop it. The root is depth 0, so a value
// at depth 32 still passes and one at 33 is refused.
bool parseValue(const pugi::xml_node& node, PValue& out, std::string& error, int depth = 0) {
  if (depth > kMaxDepth) {
    error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return false;
  }
  const std::string tag = node.name();
  if (tag == "string") {
    out.kind = PValue::Kind::String;
    out.text = node.text().as_string();
  } else if (tag == "real" || tag == "integer") {
    out.kind = PValue::Kind::Number;
    const char* s = node.text().as_string();
    char* end = nullptr;
    out.number = std::strtod(s, &end);
    // strtod leaves end at s when it could convert nothing, as with empty text or "abc".
    if (end == s) {
      error = "bad number \"" + std::string(s) + "\"";
      return false;
    }
  } else if (tag == "true" || tag == "false") {
    out.kind = PValue::Kind::Bool;
    out.flag = tag == "true";
  } else if (tag == "dict") {
    out.kind = PValue::Kind::Dict;
    // Each round consumes a key and its value, which are neighbouring siblings in a property list;
    // nodes that are not elements, such as comments, are stepped over.
    for (pugi::xml_node k = node.first_child(); k; k = k.next_sibling()) {
      if (k.type() != pugi::node_element) continue;
      if (std::string(k.name()) != "key") {
        error = "<" + std::string(k.name()) + "> where a <key> belongs";
        return false;
      }
      pugi::xml_node v = k.next_sibling();
      while (v && v.type() != pugi::node_element) v = v.next_sibling();
      if (!v) {
        error = "key \"" + std::string(k.text().as_string()) + "\" has no value";
        return false;
      }
      PValue value;
      // The value is parsed into a local first and stored together with its key, so keys and
      // values stay the same length and share an index.
      if (!parseValue(v, value, error, depth + 1)) return false;
      out.keys.emplace_back(k.text().as_string());
      out.values.push_back(std::move(value));
      // Continues from the value, so the loop's next_sibling() lands on the following key instead
      // of reading the value as one.
      k = v;
    }
  } else if (tag == "array") {
    // Only the kind is recorded: the items are neither read nor checked, and values stays empty.
    out.kind = PValue::Kind::Array;
  } else {
    error = "unknown element <" + tag + ">";
    return false;
  }
  return true;
}

// "{1,2}" or "{ 1 , 2 }".
bool parsePair(const std::string& s, float& a, float& b) { return std::sscanf(s.c_str(), " { %f , %f }", &a, &b) == 2; }

// "{{x,y},{w,h}}".
bool parseRect(const std::string& s, Rect& r) {
  // A space in the format matches any amount of white space, including none. All four numbers must
  // be read; on failure the fields before the bad one may already be overwritten.
  return std::sscanf(s.c_str(), " { { %f , %f } , { %f , %f } }", &r.origin.x, &r.origin.y, &r.size.width,
                     &r.size.height) == 4;
}

// Looks a setting up under two alternative keys. The second counts only when the first is absent,
// not when the first holds a value of the wrong kind.
const PValue* firstOf(const PValue& d, const char* a, const char* b) {
  const PValue* v = d.get(a);
  return v ? v : d.get(b);
}

// Keeps the slash so that a file name can be appended directly: "ui/a.plist" gives "ui/", and
// "a.plist" gives "".
std::string directoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace

// Created on the first call and never deleted, so no frame is released during static destruction
// at exit.
SpriteFrameCache& SpriteFrameCache::getInstance() {
  static SpriteFrameCache* cache = new SpriteFrameCache();
  return *cache;
}

SpriteFrameCache::~SpriteFrameCache() { removeAll(); }

// Resolves both names before parsing. Without a textureFile, texturePath stays empty, which tells
// parse to use the name in the list's metadata, looked up from the directory where the list was
// really found.
bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
  const std::string path = FileUtils::getInstance()->fullPathForFilename(plist);
  if (path.empty()) {
    log("SpriteFrameCache: frame list \"%s\" not found", plist.c_str());
    return false;
  }
  // Binary mode leaves the bytes untouched, so the byte offset logged for an XML error matches the
  // file.
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  std::string texturePath;
  if (!textureFile.empty()) {
    texturePath = FileUtils::getInstance()->fullPathForFilename(textureFile);
    if (texturePath.empty()) {
      log("SpriteFrameCache: texture \"%s\" of \"%s\" not found", textureFile.c_str(), plist.c_str());
      return false;
    }
  }
  return parse(content.str(), texturePath, directoryOf(path), plist);
}

bool SpriteFrameCache::addSpriteFramesWithContent(const std::string& content, const std::string& texturePath,
                                                  const std::string& sourceName) {
  // Text in memory has no directory, so a texture named by the list is looked up through the
  // search paths alone.
  return parse(content, texturePath, "", sourceName);
}

bool SpriteFrameCache::parse(const std::string& content, const std::string& texturePath, const std::string& listDir,
                             const std::string& sourceName) {
  const char* src = sourceName.c_str();
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(content.data(), content.size());
  if (!parsed) {
    log("SpriteFrameCache: \"%s\" is not valid XML (%s at byte %ld)", src, parsed.description(),
        static_cast<long>(parsed.offset));
    return false;
  }
  // In pugixml, child() on an empty node gives another empty node, so a missing <plist> needs no
  // check of its own.
  pugi::xml_node rootDict = doc.child("plist").child("dict");
  if (!rootDict) {
    log("SpriteFrameCache: \"%s\" has no <plist><dict>", src);
    return false;
  }
  PValue root;
  std::string error;
  if (!parseValue(rootDict, root, error)) {
    log("SpriteFrameCache: \"%s\" is malformed: %s", src, error.c_str());
    return false;
  }
  const PValue* frames = root.get("frames");
  if (!frames || frames->kind != PValue::Kind::Dict) {
    log("SpriteFrameCache: \"%s\" has no \"frames\" dictionary", src);
    return false;
  }
  float density = 1;
  std::string textureName;
  // Metadata is optional: without it the density stays 1 and the texture must come from the
  // caller.
  if (const PValue* meta = root.get("metadata"); meta && meta->kind == PValue::Kind::Dict) {
    if (const PValue* d = meta->get("pixelDensity")) {
      // Written as !(number > 0) so that NaN, which strtod accepts, is refused along with zero and
      // negative values.
      if (d->kind != PValue::Kind::Number || !(d->number > 0)) {
        log("SpriteFrameCache: \"%s\" has a bad pixelDensity", src);
        return false;
      }
      density = static_cast<float>(d->number);
    }
    if (const PValue* t = meta->get("textureFileName"); t && t->kind == PValue::Kind::String) textureName = t->text;
  }
  // The name comes from the list's content, so it is checked before it is joined to a path, even
  // when the caller gave a texture and the name goes unused.
  if (!textureName.empty() && !FileUtils::isResourceName(textureName)) {
    log("SpriteFrameCache: \"%s\" names the texture \"%s\" outside the resources", src, textureName.c_str());
    return false;
  }
  // Without a texture given, the list names its own, beside the list.
  std::string fullTexture = texturePath;
  if (fullTexture.empty()) {
    if (textureName.empty()) {
      log("SpriteFrameCache: \"%s\" names no texture", src);
      return false;
    }
    // The file beside the list wins over one of the same name elsewhere in the search paths.
    if (!listDir.empty()) fullTexture = FileUtils::getInstance()->fullPathForFilename(listDir + textureName);
    if (fullTexture.empty()) fullTexture = FileUtils::getInstance()->fullPathForFilename(textureName);
  }
  Texture* texture = fullTexture.empty() ? nullptr : TextureCache::getInstance().addImage(fullTexture);
  if (!texture) {
    log("SpriteFrameCache: texture of \"%s\" not available", src);
    return false;
  }

  // All frames are checked before any is added: a bad file adds nothing.
  std::vector<std::pair<std::string, SpriteFrame*>> parsedFrames;
  for (size_t i = 0; i < frames->keys.size(); ++i) {
    const std::string& name = frames->keys[i];
    const PValue& f = frames->values[i];
    if (f.kind != PValue::Kind::Dict) {
      log("SpriteFrameCache: frame \"%s\" of \"%s\" is not a dictionary", name.c_str(), src);
      return false;
    }
    Rect rect;
    const PValue* rectValue = firstOf(f, "frame", "textureRect");
    if (!rectValue || rectValue->kind != PValue::Kind::String || !parseRect(rectValue->text, rect) ||
        rect.size.width <= 0 || rect.size.height <= 0) {
      log("SpriteFrameCache: frame \"%s\" of \"%s\" has no valid rectangle", name.c_str(), src);
      return false;
    }
    bool rotated = false;
    // A value that is not a boolean counts as not rotated instead of failing the list.
    if (const PValue* r = firstOf(f, "rotated", "textureRotated")) rotated = r->kind == PValue::Kind::Bool && r->flag;
    // The list gives the size of the upright picture, so a rotated frame takes up the swapped size
    // in the texture: a 40x20 frame covers 20 pixels across and 40 down. The bounds check below
    // needs that footprint.
    const float texW = rotated ? rect.size.height : rect.size.width;
    const float texH = rotated ? rect.size.width : rect.size.height;
    if (rect.origin.x < 0 || rect.origin.y < 0 || rect.origin.x + texW > static_cast<float>(texture->pixelWidth()) ||
        rect.origin.y + texH > static_cast<float>(texture->pixelHeight())) {
      log("SpriteFrameCache: frame \"%s\" of \"%s\" lies outside its %dx%d texture", name.c_str(), src,
          texture->pixelWidth(), texture->pixelHeight());
      return false;
    }
    Vec2 offset;
    if (const PValue* o = firstOf(f, "offset", "spriteOffset")) {
      if (o->kind != PValue::Kind::String || !parsePair(o->text, offset.x, offset.y)) {
        log("SpriteFrameCache: frame \"%s\" of \"%s\" has a bad offset", name.c_str(), src);
        return false;
      }
    }
    // Without a source size the picture counts as untrimmed, its original size being the
    // rectangle's own.
    Size source = rect.size;
    if (const PValue* s = firstOf(f, "sourceSize", "spriteSourceSize")) {
      if (s->kind != PValue::Kind::String || !parsePair(s->text, source.width, source.height) || source.width <= 0 ||
          source.height <= 0) {
        log("SpriteFrameCache: frame \"%s\" of \"%s\" has a bad source size", name.c_str(), src);
        return false;
      }
    }
    // The sizes stay in pixels and the density goes along with them: a source 200 pixels wide at
    // density 2 is 100 design units wide.
    parsedFrames.emplace_back(name, SpriteFrame::create(texture, rect, rotated, offset, source, density));
  }
  for (auto& [name, frame] : parsedFrames) addSpriteFrame(frame, name);
  return true;
}

// Takes a reference of its own and replaces a frame already stored under the name; null is
// ignored. The new frame is retained before the old one is released, since both may be the same
// object and releasing first could delete it.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (!frame) return;
  frame->retain();
  auto it = frames_.find(name);
  if (it != frames_.end()) {
    it->second->release();
    it->second = frame;
  } else {
    frames_[name] = frame;
  }
}

// The pointer is borrowed: a caller that keeps it past a replacement or removeAll must retain it.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second;
}

bool SpriteFrameCache::hasFrame(const std::string& name) const { return frames_.count(name) > 0; }

std::vector<std::string> SpriteFrameCache::frameNames() const {
  std::vector<std::string> names;
  names.reserve(frames_.size());
  for (const auto& [name, f] : frames_) names.push_back(name);
  // The hash map's order is unspecified; sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

void SpriteFrameCache::removeAll() {
  std::unordered_map<std::string, SpriteFrame*> old;
  // The map is emptied before any release, so code run by a frame's destruction finds no entry
  // that is about to go. Frames retained elsewhere live on.
  old.swap(frames_);
  for (auto& [name, f] : old) f->release();
}

}  // namespace eng
