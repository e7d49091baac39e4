/*
 * Turns a JSON description of a screen into a tree of nodes, and its "timeline" section into a
 * Timeline. Text goes through parse() into a document, then Reader::build() and Reader::children()
 * call each other down the tree, handing the parent's content size on so that shares of it become
 * absolute numbers. A Reader keeps the first error; methods signal failure by false or nullptr,
 * and the public functions log that error once at the end. Damaged structure fails the whole load,
 * while missing pictures and unknown keys are only warned about. For a new screen size, relayout()
 * loads the file at the old and new sizes and applies the differences to the live tree, which
 * keeps changes made by code.
 */
#include "engine/LayoutLoader.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

using rapidjson::Value;

// Our screens nest a dozen levels at most; a deeper tree is a damaged or hostile file, not a layout.
constexpr int kMaxNodeDepth = 64;
// Used by "text" and "button" nodes that give no "font" of their own.
const char* const kDefaultFont = "RES/text2.ttf";

// These sets only decide which keys draw a warning; the reading is done elsewhere, so a new key
// must be added both here and where it is read. "timeline" is left out because it is accepted on
// the root alone.
const std::set<std::string> kCommonKeys = {
    "kind", "name", "tag", "pos",    "ppos",  "size",     "psize",   "x", "y",       "px",    "py",       "w",
    "h",    "pw",   "ph",  "anchor", "scale", "rotation", "visible", "z", "opacity", "color", "children", "band"};
const std::set<std::string> kWidgetKeys = {"touch", "swallow"};

// nullptr means the kind is unknown, which fails the load; an empty set, as for "node", means a
// known kind with no keys of its own. The pointer leads into a static map, so it stays valid after
// the call.
const std::set<std::string>* kindKeys(const std::string& kind) {
  static const std::map<std::string, std::set<std::string>> keys = {
      {"node", {}},
      {"sprite", {"frame", "file", "flipX", "flipY", "fill"}},
      {"image", {"frame"}},
      {"button",
       {"normal", "pressed", "disabled", "title", "font", "fontSize", "titleColor", "enabled", "bright", "pressScale"}},
      {"text", {"text", "font", "fontSize", "outline", "align", "maxWidth", "charMap"}},
      {"panel", {"radius", "frame", "slice"}},
      {"loadingbar", {"frame", "percent", "direction"}},
      {"pageview", {"page"}},
      {"particle", {"file", "active"}},
  };
  auto it = keys.find(kind);
  return it == keys.end() ? nullptr : &it->second;
}

// Reads one layout file; the first error wins and is logged once by the caller.
class Reader {
 public:
  explicit Reader(std::string source) : source_(std::move(source)) {}

  // The error text doubles as the failure flag, so there is no second state to keep in step.
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

  // Returns false so that a caller can report and leave in one statement. Later errors are
  // dropped: they are often consequences of the first, and the first names the place to look.
  bool fail(const std::string& path, const std::string& message) {
    if (error_.empty()) error_ = "layout " + source_ + ": " + (path.empty() ? "" : path + ": ") + message;
    return false;
  }
  // Does not touch error_, so loading goes on after a warning.
  void warn(const std::string& path, const std::string& message) {
    log("layout %s: %s: %s", source_.c_str(), path.c_str(), message.c_str());
  }

  // An absent key is a success and leaves `out` alone, so callers put the default in `out`
  // beforehand. Only a value of the wrong type fails. The other readers below follow the same
  // rule.
  bool number(const Value& o, const char* key, float& out, const std::string& path) {
    const Value* it = json::member(o, key);
    if (!it) return true;
    if (!it->IsNumber()) return fail(path, std::string("\"") + key + "\" must be a number");
    out = it->GetFloat();
    return true;
  }
  bool integer(const Value& o, const char* key, int& out, const std::string& path) {
    const Value* it = json::member(o, key);
    if (!it) return true;
    // 3.0 is refused as well as 3.5: the parser stores a number with a decimal point as a double,
    // and IsInt() is false for it.
    if (!it->IsInt()) return fail(path, std::string("\"") + key + "\" must be an integer");
    out = it->GetInt();
    return true;
  }
  bool boolean(const Value& o, const char* key, bool& out, const std::string& path) {
    const Value* it = json::member(o, key);
    if (!it) return true;
    if (!it->IsBool()) return fail(path, std::string("\"") + key + "\" must be true or false");
    out = it->GetBool();
    return true;
  }
  bool string(const Value& o, const char* key, std::string& out, const std::string& path) {
    const Value* it = json::member(o, key);
    if (!it) return true;
    if (!it->IsString()) return fail(path, std::string("\"") + key + "\" must be a text");
    out = it->GetString();
    return true;
  }
  // A file the layout names: a resource name, never a path out of the resources.
  bool file(const Value& o, const char* key, std::string& out, const std::string& path) {
    if (!string(o, key, out, path)) return false;
    // An empty name passes because callers take it as "no file given"; the resource check is for
    // real names only.
    if (out.empty() || FileUtils::isResourceName(out)) return true;
    return fail(path, std::string("\"") + key + "\" names \"" + out + "\" outside the resources");
  }
  bool pair(const Value& o, const char* key, Vec2& out, const std::string& path) {
    const Value* it = json::member(o, key);
    if (!it) return true;
    const Value& v = *it;
    // The order of the tests matters: rapidjson asserts when Size() is called on a non-array or an
    // index is out of range. Both numbers are checked before `out` is written, so it is never half
    // changed.
    if (!v.IsArray() || v.Size() != 2 || !v[0].IsNumber() || !v[1].IsNumber()) {
      return fail(path, std::string("\"") + key + "\" must be [x, y]");
    }
    out = Vec2(v[0].GetFloat(), v[1].GetFloat());
    return true;
  }
  // A number for both axes or [sx, sy].
  bool scale(const Value& o, const char* key, Vec2& out, bool& present, const std::string& path) {
    const Value* it = json::member(o, key);
    // `present` tells the caller whether the key was there, which the value alone cannot: an
    // explicit 1 looks the same as the default 1.
    present = it != nullptr;
    if (!present) return true;
    if (it->IsNumber()) {
      out = Vec2(it->GetFloat(), it->GetFloat());
      return true;
    }
    return pair(o, key, out, path);
  }
  bool color(const Value& o, const char* key, Color4B& out, bool& present, const std::string& path) {
    const Value* it = json::member(o, key);
    present = it != nullptr;
    if (!present) return true;
    const Value& v = *it;
    const std::string bad = std::string("\"") + key + "\" must be \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)]";
    if (v.IsString()) {
      std::string s = v.GetString();
      // With length and digits checked here, the conversion below cannot meet a sign, a space or a
      // short pair, which strtoul would quietly accept.
      if ((s.size() != 7 && s.size() != 9) || s[0] != '#' ||
          s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        return fail(path, bad);
      }
      // Reads two digits starting at i, after the "#" at 0. "#ff8000" gives hex(1) = 255, hex(3) =
      // 128 and hex(5) = 0; with no fourth pair, alpha becomes 255.
      auto hex = [&](size_t i) { return static_cast<uint8_t>(std::strtoul(s.substr(i, 2).c_str(), nullptr, 16)); };
      out = Color4B(hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 255);
      return true;
    }
    if (!v.IsArray() || (v.Size() != 3 && v.Size() != 4)) return fail(path, bad);
    // The last entry is the alpha of a three-number colour. Each number is range-checked before
    // the cast, as 256 would otherwise wrap to 0.
    uint8_t c[4] = {0, 0, 0, 255};
    for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
      if (!v[i].IsInt() || v[i].GetInt() < 0 || v[i].GetInt() > 255) return fail(path, bad);
      c[i] = static_cast<uint8_t>(v[i].GetInt());
    }
    out = Color4B(c[0], c[1], c[2], c[3]);
    return true;
  }

  // parentSize is what the shares (ppos, psize, px, pw and so on) are multiplied by. rootSize is
  // set for the root alone: it forces the root's geometry and allows the "timeline" key. index
  // names an unnamed node in messages.
  Node* build(const Value& v, Size parentSize, const std::string& parentPath, size_t index, const Size* rootSize,
              int depth = 0);
  Timeline* timeline(const Value& root);

 private:
  Node* create(const std::string& kind, const Value& v, const std::string& path);
  bool applyKind(Node* node, const std::string& kind, const Value& v, const std::string& path);
  bool children(Node* node, const std::string& kind, const Value& v, const std::string& path, int depth);
  bool keyFrame(const Value& v, TimelineKey& key, const std::string& path);

  std::string source_;
  std::string error_;
};

// Makes the bare node for a kind; applyKind() and build() set its properties afterwards. nullptr
// comes either with an error already recorded or without one, and build() tells the two apart with
// failed().
Node* Reader::create(const std::string& kind, const Value& v, const std::string& path) {
  std::string frame, file;
  // Read up front because several kinds share these keys, so a wrong type fails even on a kind
  // that does not use them.
  if (!string(v, "frame", frame, path) || !this->file(v, "file", file, path)) return nullptr;
  if (kind == "node") return Node::create();
  if (kind == "sprite") {
    Sprite* s = nullptr;
    // "frame" wins when both are given. A missing picture leaves an empty sprite in its place, so
    // the children and the rest of the screen still load.
    if (!frame.empty())
      s = Sprite::createWithSpriteFrameName(frame);
    else if (!file.empty())
      s = Sprite::create(file);
    if (!s && (!frame.empty() || !file.empty())) warn(path, "picture " + (frame.empty() ? file : frame) + " missing");
    return s ? s : Sprite::create();
  }
  if (kind == "image") return ui::ImageView::create(frame);
  if (kind == "button") {
    std::string normal, pressed, disabled;
    if (!string(v, "normal", normal, path) || !string(v, "pressed", pressed, path) ||
        !string(v, "disabled", disabled, path)) {
      return nullptr;
    }
    return ui::Button::create(normal, pressed, disabled);
  }
  if (kind == "text") {
    std::string text, font = kDefaultFont;
    float size = 24;
    if (!string(v, "text", text, path) || !this->file(v, "font", font, path) || !number(v, "fontSize", size, path)) {
      return nullptr;
    }
    const Value* cm = json::member(v, "charMap");
    if (!cm) return ui::Text::create(text, font, size);
    const Value& m = *cm;
    std::string image, first;
    int gw = 0, gh = 0;
    // fail() returns false, which is not a pointer, so the comma operator drops it and returns
    // nullptr. The same form appears wherever a function returns a pointer.
    if (!m.IsObject()) return fail(path, "\"charMap\" must be {\"image\", \"glyphW\", \"glyphH\", \"first\"}"), nullptr;
    if (!this->file(m, "image", image, path) || !integer(m, "glyphW", gw, path) || !integer(m, "glyphH", gh, path) ||
        !string(m, "first", first, path)) {
      return nullptr;
    }
    // size() counts bytes, so a "first" outside ASCII, which takes two or more bytes in UTF-8, is
    // refused too.
    if (image.empty() || gw <= 0 || gh <= 0 || first.size() != 1) {
      return fail(path, "\"charMap\" needs an image, glyph sizes above 0 and a one-character \"first\""), nullptr;
    }
    ui::Text* t = ui::Text::createWithCharMap(text, image, gw, gh, static_cast<unsigned char>(first[0]));
    if (!t->getLabel()) warn(path, "digit atlas " + image + " missing");
    return t;
  }
  if (kind == "panel") return ui::Panel::create();
  if (kind == "loadingbar") return ui::LoadingBar::create(frame, 100);
  if (kind == "pageview") return ui::PageView::create();
  if (kind == "particle") {
    if (file.empty()) file = "RES/spark.plist";
    // An unusable particle file gives a plain node that still has a name, a position and children.
    // applyKind() therefore cannot assume that a "particle" node is a ParticleSystem.
    if (ParticleSystem* p = ParticleSystem::create(file)) return p;
    warn(path, "particle file " + file + " unusable, keeping an empty node");
    return Node::create();
  }
  return nullptr;
}

// Sets what belongs to one kind. Text and panel return early because they take "color" with its
// alpha for themselves; the other kinds go on to the shared setColor() below.
bool Reader::applyKind(Node* node, const std::string& kind, const Value& v, const std::string& path) {
  Color4B color;
  bool hasColor = false;
  if (!this->color(v, "color", color, hasColor, path)) return false;
  if (kind == "text") {
    // The casts in this method rely on create() having made the matching class for the kind, so
    // both must be changed together.
    auto* t = dynamic_cast<ui::Text*>(node);
    if (hasColor) t->setTextColor(color);
    const Value* outline = json::member(v, "outline");
    if (outline) {
      // An empty "outline" object therefore means opaque black, one unit wide. `has` is not looked
      // at, since oc already holds the default.
      Color4B oc{0, 0, 0, 255};
      bool has = false;
      int width = 1;
      if (!outline->IsObject()) return fail(path, "\"outline\" must be {\"color\", \"width\"}");
      if (!this->color(*outline, "color", oc, has, path) || !integer(*outline, "width", width, path)) {
        return false;
      }
      t->enableOutline(oc, width);
    }
    std::string align = "left";
    float maxWidth = 0;
    if (!string(v, "align", align, path) || !number(v, "maxWidth", maxWidth, path)) return false;
    if (align == "center")
      t->setTextHorizontalAlignment(TextHAlignment::CENTER);
    else if (align == "right")
      t->setTextHorizontalAlignment(TextHAlignment::RIGHT);
    else if (align != "left")
      return fail(path, "\"align\" must be left, center or right");
    if (maxWidth > 0) t->setMaxLineWidth(maxWidth);
    return true;
  }
  if (kind == "panel") {
    auto* p = dynamic_cast<ui::Panel*>(node);
    if (hasColor) p->setBackGroundColor(color);
    float radius = 0;
    std::string frame;
    if (!number(v, "radius", radius, path) || !string(v, "frame", frame, path)) return false;
    p->setCornerRadius(radius);
    if (!frame.empty()) p->setBackGroundImage(frame);
    const Value* slice = json::member(v, "slice");
    if (slice) {
      const Value& s = *slice;
      if (!s.IsArray() || s.Size() != 4 || !s[0].IsNumber() || !s[1].IsNumber() || !s[2].IsNumber() ||
          !s[3].IsNumber()) {
        return fail(path, "\"slice\" must be [left, right, bottom, top]");
      }
      p->setBackGroundImageSlices({s[0].GetFloat(), s[1].GetFloat(), s[2].GetFloat(), s[3].GetFloat()});
    }
    return true;
  }
  // Alpha is dropped here: for these kinds transparency comes from the "opacity" key, which
  // build() applies.
  if (hasColor) node->setColor(Color3B(color.r, color.g, color.b));
  if (kind == "sprite") {
    auto* s = dynamic_cast<Sprite*>(node);
    bool fx = false, fy = false;
    if (!boolean(v, "flipX", fx, path) || !boolean(v, "flipY", fy, path)) return false;
    s->setFlippedX(fx);
    s->setFlippedY(fy);
  } else if (kind == "button") {
    auto* b = dynamic_cast<ui::Button*>(node);
    std::string title, font = kDefaultFont;
    // Starting from the button's own values means that an absent key writes the same value back,
    // so the defaults stay in one place, the Button class.
    float size = b->getTitleFontSize(), press = b->getPressScale();
    bool enabled = true, bright = true, hasTitleColor = false;
    Color4B titleColor;
    if (!string(v, "title", title, path) || !this->file(v, "font", font, path) || !number(v, "fontSize", size, path) ||
        !this->color(v, "titleColor", titleColor, hasTitleColor, path) || !boolean(v, "enabled", enabled, path) ||
        !boolean(v, "bright", bright, path) || !number(v, "pressScale", press, path)) {
      return false;
    }
    b->setTitleFontName(font);
    b->setTitleFontSize(size);
    if (hasTitleColor) b->setTitleColor(Color3B(titleColor.r, titleColor.g, titleColor.b));
    b->setTitleText(title);
    b->setEnabled(enabled);
    b->setBright(bright);
    b->setPressScale(press);
  } else if (kind == "loadingbar") {
    auto* bar = dynamic_cast<ui::LoadingBar*>(node);
    float percent = 100;
    std::string direction = "left";
    if (!number(v, "percent", percent, path) || !string(v, "direction", direction, path)) return false;
    if (direction != "left" && direction != "right") return fail(path, "\"direction\" must be left or right");
    bar->setPercent(percent);
    bar->setDirection(direction == "left" ? ui::LoadingBar::LEFT : ui::LoadingBar::RIGHT);
  } else if (kind == "particle") {
    bool active = true;
    if (!boolean(v, "active", active, path)) return false;
    // The cast gives nullptr for the plain node that replaces an unusable particle file, and then
    // there is nothing to stop.
    if (auto* p = dynamic_cast<ParticleSystem*>(node); p && !active) p->stopSystem();
  }
  return true;
}

Node* Reader::build(const Value& v, Size parentSize, const std::string& parentPath, size_t index, const Size* rootSize,
                    int depth) {
  // The node's own name is not known yet, so this error and the next two checks can only point to
  // the parent.
  if (!v.IsObject()) return fail(parentPath, "a node must be an object"), nullptr;
  // Checked before going further down, because build() and children() call each other and each
  // level uses stack. The root is depth 0, so depth 64 still loads and depth 65 fails.
  if (depth > kMaxNodeDepth) {
    return fail(parentPath, "nodes nested deeper than " + std::to_string(kMaxNodeDepth) + " levels"), nullptr;
  }
  std::string kind = "node", name;
  if (!string(v, "kind", kind, parentPath) || !string(v, "name", name, parentPath)) return nullptr;
  // An unnamed node shows as its position among its siblings: the third child of "menu" under an
  // unnamed root is "#0/menu/#2". This is for messages only; the node itself keeps the empty name.
  const std::string self = name.empty() ? "#" + std::to_string(index) : name;
  const std::string path = parentPath.empty() ? self : parentPath + "/" + self;
  const std::set<std::string>* keys = kindKeys(kind);
  if (!keys) return fail(path, "unknown kind \"" + kind + "\""), nullptr;
  const bool widgetKind = kind != "node" && kind != "sprite" && kind != "particle";
  for (auto m = v.MemberBegin(); m != v.MemberEnd(); ++m) {
    const std::string key = m->name.GetString();
    if (kCommonKeys.count(key) || keys->count(key) || (widgetKind && kWidgetKeys.count(key)) ||
        (rootSize && key == "timeline")) {
      continue;
    }
    warn(path, "unknown key \"" + key + "\" ignored");
  }

  Node* node = create(kind, v, path);
  // An error recorded by create() is more exact than the general one, which is added only when
  // create() gave no reason.
  if (!node) return failed() ? nullptr : (fail(path, "cannot create a " + kind), nullptr);
  // relayout() later finds the live node by this name, so code that renames a node cuts it off
  // from following the layout.
  node->setName(name);
  if (!applyKind(node, kind, v, path)) return nullptr;

  // Common properties.
  int tag = Node::INVALID_TAG;
  float rotation = 0, opacity = 255;
  bool visible = true, hasScale = false;
  // The default anchor is the one the node was created with, so kinds may differ in it.
  Vec2 scale(1, 1), anchor = node->getAnchorPoint();
  if (!integer(v, "tag", tag, path) || !number(v, "rotation", rotation, path) || !number(v, "opacity", opacity, path) ||
      !boolean(v, "visible", visible, path) || !this->scale(v, "scale", scale, hasScale, path) ||
      !pair(v, "anchor", anchor, path)) {
    return nullptr;
  }
  // Must come before the cast, since converting a float outside the range of uint8_t is undefined.
  // Fractions are allowed and cut off: 127.5 becomes 127.
  if (opacity < 0 || opacity > 255) return fail(path, "\"opacity\" must be 0..255"), nullptr;
  node->setTag(tag);
  node->setRotation(rotation);
  node->setOpacity(static_cast<uint8_t>(opacity));
  node->setVisible(visible);
  // Asks for the class rather than the kind, and starts from the widget's current flags, so a
  // widget type keeps its own touch defaults when the keys are absent.
  if (auto* w = dynamic_cast<ui::Widget*>(node)) {
    bool touch = w->isTouchEnabled(), swallow = w->isSwallowTouches();
    if (!boolean(v, "touch", touch, path) || !boolean(v, "swallow", swallow, path)) return nullptr;
    w->setTouchEnabled(touch);
    w->setSwallowTouches(swallow);
  }

  // Geometry: share of the parent plus absolute offset, per axis.
  Vec2 pos, ppos, size, psize;
  // The pairs are read before the single axes, so a single key overrides its half: "pos" [10, 20]
  // with "x" 50 gives (50, 20).
  if (!pair(v, "pos", pos, path) || !pair(v, "ppos", ppos, path) || !pair(v, "size", size, path) ||
      !pair(v, "psize", psize, path) || !number(v, "x", pos.x, path) || !number(v, "y", pos.y, path) ||
      !number(v, "px", ppos.x, path) || !number(v, "py", ppos.y, path) || !number(v, "w", size.x, path) ||
      !number(v, "h", size.y, path) || !number(v, "pw", psize.x, path) || !number(v, "ph", psize.y, path)) {
    return nullptr;
  }
  auto has = [&](const char* key) { return v.HasMember(key); };
  // Whether a key is present decides, not its value, so an explicit 0 counts as a size. "size" and
  // "psize" set both axes; "w" and "pw" set the width alone.
  bool hasW = has("size") || has("psize") || has("w") || has("pw");
  bool hasH = has("size") || has("psize") || has("h") || has("ph");
  const Size natural = node->getContentSize();
  // An axis without a key keeps the size the node got from its kind. With a parent 800 wide, "pw"
  // 0.5 and "w" -20 give 0.5 * 800 - 20 = 380.
  Size box(hasW ? psize.x * parentSize.width + size.x : natural.width,
           hasH ? psize.y * parentSize.height + size.y : natural.height);
  Vec2 at(ppos.x * parentSize.width + pos.x, ppos.y * parentSize.height + pos.y);
  float band = 0;
  if (!number(v, "band", band, path)) return nullptr;
  // A band is a column centred in the parent and as high as it: 720 in a parent 1280 wide starts
  // at (1280 - 720) / 2 = 280. "pos" still shifts it, while "anchor" and "ppos" are overridden. If
  // a width is given too, that width is used and centred instead.
  if (has("band")) {
    if (band <= 0) return fail(path, "\"band\" must be a width above 0"), nullptr;
    if (!hasW) box.width = band;
    if (!hasH) box.height = parentSize.height;
    hasW = hasH = true;
    anchor = Vec2(0, 0);
    at = Vec2((parentSize.width - box.width) / 2 + pos.x, pos.y);
  }
  // The root fills the requested size from (0, 0) whatever the file says. It comes after the band
  // so that it has the last word.
  if (rootSize) {
    box = *rootSize;
    hasW = hasH = true;
    anchor = Vec2(0, 0);
    at = Vec2(0, 0);
  }
  // Tested on the final box because a share plus a negative offset may work on one screen and not
  // on another: "pw" 0.5 with "w" -80 gives 320 in a parent 800 wide, but -30 in one 100 wide.
  if (box.width < 0 || box.height < 0) return fail(path, "the size comes out negative"), nullptr;
  if (kind == "sprite") {
    // A sprite's size stretches its picture by scaling; an empty sprite just takes the box.
    std::string fill = "stretch";
    if (!string(v, "fill", fill, path)) return nullptr;
    if (fill != "stretch" && fill != "cover" && fill != "contain") {
      return fail(path, "\"fill\" must be stretch, cover or contain"), nullptr;
    }
    if (natural.width > 0 && natural.height > 0) {
      // For a 100 x 50 picture in a 300 x 100 box, sx = 3 and sy = 2. "stretch" keeps both,
      // "cover" uses 3 for both (300 x 150, overflowing), and "contain" uses 2 (200 x 100, leaving
      // a gap).
      float sx = box.width / natural.width, sy = box.height / natural.height;
      // With only one axis given, the other copies its factor, so the picture keeps its
      // proportions.
      if (!hasW) sx = sy;
      if (!hasH) sy = sx;
      if (hasW && hasH && fill == "cover") sx = sy = std::max(sx, sy);
      if (hasW && hasH && fill == "contain") sx = sy = std::min(sx, sy);
      // Multiplied into the node's own "scale", so a "scale" of 2 doubles the fitted size rather
      // than replacing it.
      if (hasW || hasH) scale = Vec2(scale.x * sx, scale.y * sy);
    } else if (hasW || hasH) {
      node->setContentSize(box);
    }
  } else if (kind == "text") {
    // "band" is not in this test because it still has an effect on a text: it places the left
    // edge, though it does not set the width.
    if (has("size") || has("psize") || has("w") || has("h") || has("pw") || has("ph")) {
      warn(path, "a text takes the size of its text (use \"maxWidth\" to wrap)");
    }
  } else if (hasW || hasH) {
    node->setContentSize(box);
  }
  node->setScaleX(scale.x);
  node->setScaleY(scale.y);
  node->setAnchorPoint(anchor);
  node->setPosition(at);

  // Children come last because their shares are taken from this node's content size, which must be
  // final by now.
  return children(node, kind, v, path, depth) ? node : nullptr;
}

bool Reader::children(Node* node, const std::string& kind, const Value& v, const std::string& path, int depth) {
  const Value* it = json::member(v, "children");
  if (!it) return true;
  if (!it->IsArray()) return fail(path, "\"children\" must be an array");
  // This is the size without scaling, so the children of a stretched sprite are laid out in the
  // picture's own size.
  const Size inner = node->getContentSize();
  auto* pageView = kind == "pageview" ? dynamic_cast<ui::PageView*>(node) : nullptr;
  for (rapidjson::SizeType i = 0; i < it->Size(); ++i) {
    const Value& c = (*it)[i];
    Node* child = build(c, inner, path, i, nullptr, depth + 1);
    if (!child) return false;
    int z = 0;
    // "z" is read here and not in build() because it orders the child within its parent; on the
    // root it has no effect.
    if (!integer(c, "z", z, path)) return false;
    if (!pageView) {
      node->addChild(child, z);
      continue;
    }
    auto* page = dynamic_cast<ui::Widget*>(child);
    if (!page) return fail(path, "the pages of a page view must be widgets (panel, image, ...)");
    const bool sized = c.HasMember("size") || c.HasMember("psize") || c.HasMember("w") || c.HasMember("h") ||
                       c.HasMember("pw") || c.HasMember("ph");
    // A page that names no size takes that of the page view.
    if (!sized) page->setContentSize(inner);
    page->setLocalZOrder(z);
    pageView->addPage(page);
  }
  if (pageView) {
    // Chosen after the loop, when the pages exist. Without a "children" array this method has
    // already returned, so "page" is not read.
    int page = 0;
    if (!integer(v, "page", page, path)) return false;
    pageView->setCurrentPageIndex(page);
  }
  return true;
}

// Fills one key. The has... flags record which properties the file gave, so a value that was left
// out can be told from one that equals the default.
bool Reader::keyFrame(const Value& v, TimelineKey& key, const std::string& path) {
  if (!v.IsObject()) return fail(path, "a key frame must be an object");
  for (auto m = v.MemberBegin(); m != v.MemberEnd(); ++m) {
    static const std::set<std::string> known = {"frame",    "pos",     "ppos",    "scale",
                                                "rotation", "opacity", "visible", "ease"};
    if (!known.count(m->name.GetString())) warn(path, std::string("unknown key \"") + m->name.GetString() + "\"");
  }
  if (!v.HasMember("frame")) return fail(path, "a key frame needs \"frame\"");
  std::string ease = "linear";
  Vec2 scale(1, 1);
  if (!integer(v, "frame", key.frame, path) || !pair(v, "pos", key.pos, path) || !pair(v, "ppos", key.ppos, path) ||
      !this->scale(v, "scale", scale, key.hasScale, path) || !number(v, "rotation", key.rotation, path) ||
      !number(v, "opacity", key.opacity, path) || !boolean(v, "visible", key.visible, path) ||
      !string(v, "ease", ease, path)) {
    return false;
  }
  if (key.frame < 0) return fail(path, "\"frame\" must be 0 or more");
  key.scaleX = scale.x;
  key.scaleY = scale.y;
  // Either key makes this a position key; the one left out keeps the value that `key` came with.
  key.hasPosition = v.HasMember("pos") || v.HasMember("ppos");
  key.hasRotation = v.HasMember("rotation");
  key.hasOpacity = v.HasMember("opacity");
  key.hasVisible = v.HasMember("visible");
  if (ease == "linear")
    key.ease = TimelineKey::Ease::LINEAR;
  else if (ease == "in")
    key.ease = TimelineKey::Ease::IN;
  else if (ease == "out")
    key.ease = TimelineKey::Ease::OUT;
  else if (ease == "inout")
    key.ease = TimelineKey::Ease::INOUT;
  else
    return fail(path, "\"ease\" must be linear, in, out or inout");
  return true;
}

// Serves both to make a timeline and to check one while a layout loads. It refers to nodes by name
// only and does not test whether they exist.
Timeline* Reader::timeline(const Value& root) {
  const Value* it = json::member(root, "timeline");
  if (!it) return fail("", "no \"timeline\""), nullptr;
  const Value& t = *it;
  const std::string path = "timeline";
  if (!t.IsObject()) return fail(path, "must be an object"), nullptr;
  float fps = 60;
  int duration = -1;
  if (!number(t, "fps", fps, path) || !integer(t, "duration", duration, path)) return nullptr;
  if (fps <= 0) return fail(path, "\"fps\" must be above 0"), nullptr;
  const Value* tracksIt = json::member(t, "tracks");
  if (!tracksIt || !tracksIt->IsArray()) return fail(path, "\"tracks\" must be an array"), nullptr;
  std::vector<TimelineTrack> tracks;
  // The highest frame over all tracks. It becomes the duration when none is given, or when a
  // negative one is: last keys at 30 and 90 give 90 frames, 1.5 seconds at 60 fps.
  int last = 0;
  for (rapidjson::SizeType i = 0; i < tracksIt->Size(); ++i) {
    const Value& tv = (*tracksIt)[i];
    const std::string tpath = path + "/track " + std::to_string(i);
    if (!tv.IsObject()) return fail(tpath, "a track must be an object"), nullptr;
    TimelineTrack track;
    if (!string(tv, "node", track.node, tpath)) return nullptr;
    if (track.node.empty()) return fail(tpath, "a track needs \"node\""), nullptr;
    const Value* frames = json::member(tv, "frames");
    if (!frames || !frames->IsArray()) return fail(tpath, "\"frames\" must be an array"), nullptr;
    for (rapidjson::SizeType k = 0; k < frames->Size(); ++k) {
      TimelineKey key;
      if (!keyFrame((*frames)[k], key, tpath + " (" + track.node + ")")) return nullptr;
      // Equal frames are refused too, so neighbouring keys are at least one frame apart and the
      // interval between them is never zero.
      if (!track.keys.empty() && key.frame <= track.keys.back().frame) {
        return fail(tpath, "key frames must be in increasing \"frame\" order"), nullptr;
      }
      last = std::max(last, key.frame);
      track.keys.push_back(key);
    }
    tracks.push_back(std::move(track));
  }
  return Timeline::create(fps, duration >= 0 ? duration : last, std::move(tracks));
}

// `doc` belongs to the caller because the values that the Reader walks live inside it; it must
// last until reading is done. The object test comes first since rapidjson asserts on member access
// to anything else.
bool parse(rapidjson::Document& doc, const std::string& json, Reader& reader) {
  std::string error;
  if (!json::parse(doc, json, error, json::Syntax::Relaxed)) return reader.fail("", "not JSON at " + error);
  if (!doc.IsObject()) return reader.fail("", "the root must be an object");
  return true;
}

// Logs for itself, since no Reader exists yet to hold the error.
bool readFile(const std::string& file, std::string& content) {
  FileUtils* files = FileUtils::getInstance();
  if (!files->isFileExist(file)) {
    log("layout %s: file not found", file.c_str());
    return false;
  }
  content = files->getStringFromFile(file);
  return true;
}

}  // namespace

Node* LayoutLoader::load(const std::string& file, Size size) {
  std::string content;
  if (!readFile(file, content)) return nullptr;
  Node* root = loadFromString(content, size, file);
  // Marks the root as coming from a file. relayout() ignores roots without this mark, which
  // includes those made by loadFromString() directly.
  if (root != nullptr) root->setLayoutSource(file, size);
  return root;
}

namespace {

// Declared ahead because follow() and followChildren() call each other.
void follow(Node* live, const Node* was, const Node* now);

// Children are matched by name, the k-th of a name with the k-th: code may have added nodes of its own or
// changed the drawing order since. Nested layouts (dialogs added to this one) follow on their own.
void followChildren(Node* live, const Node* was, const Node* now) {
  const auto& wasChildren = was->getChildren();
  const auto& nowChildren = now->getChildren();
  // The two trees are paired by index, which means something only while the counts agree;
  // otherwise this subtree is left as it is.
  if (wasChildren.size() != nowChildren.size()) return;
  std::map<std::string, int> seen;
  for (size_t i = 0; i < wasChildren.size(); ++i) {
    const std::string& name = wasChildren[i]->getName();
    // k counts earlier siblings of the same name. For "star", "gap", "star" the last one has k = 1
    // and takes the second live "star". If code has removed it, no candidate matches and the entry
    // is passed over.
    const int k = seen[name]++;
    int found = 0;
    for (Node* candidate : live->getChildren()) {
      if (candidate->getName() != name || !candidate->getLayoutFile().empty()) continue;
      if (found++ == k) {
        follow(candidate, wasChildren[i], nowChildren[i]);
        break;
      }
    }
  }
}

// `live` is the node built from the same place of the file as `was` (laid out at the old size) and `now`.
void follow(Node* live, const Node* was, const Node* now) {
  // Adds the difference instead of setting the new position, so a move made by code survives: the
  // file goes from 400 to 500, and a live node at 430 ends at 530. Content size below is replaced
  // outright.
  const Vec2 moved = now->getPosition() - was->getPosition();
  if (moved.x != 0 || moved.y != 0) live->setPosition(live->getPosition() + moved);
  if (!(now->getContentSize() == was->getContentSize())) live->setContentSize(now->getContentSize());
  // Scale follows by ratio for the same reason: from 0.5 to 0.75 turns a live scale of 1 into 1.5.
  // A zero old scale has no ratio and is skipped.
  if (was->getScaleX() != 0 && now->getScaleX() != was->getScaleX())
    live->setScaleX(live->getScaleX() * now->getScaleX() / was->getScaleX());
  if (was->getScaleY() != 0 && now->getScaleY() != was->getScaleY())
    live->setScaleY(live->getScaleY() * now->getScaleY() / was->getScaleY());
  followChildren(live, was, now);
}

}  // namespace

// `from` must be the size the live tree is laid out at now; differences are counted from it, so a
// wrong value shifts everything.
void LayoutLoader::relayout(Node* root, Size from, Size to) {
  if (root == nullptr || root->getLayoutFile().empty()) return;
  const std::string file = root->getLayoutFile();
  Node* was = load(file, from);
  Node* now = load(file, to);
  if (was == nullptr || now == nullptr) return;  // the loader said why
  // Both trees are autoreleased and belong to no parent, so they are held for the length of the
  // walk and dropped after it. The early return above comes before the retains and has nothing to
  // undo.
  was->retain();
  now->retain();
  root->setContentSize(to);  // the root itself stays at (0, 0): only what lies in it moves
  followChildren(root, was, now);
  was->release();
  now->release();
}

Node* LayoutLoader::loadFromString(const std::string& json, Size size, const std::string& sourceName) {
  Reader reader(sourceName);
  rapidjson::Document doc;
  Node* root = nullptr;
  if (parse(doc, json, reader)) {
    root = reader.build(doc, size, "", 0, &size);
    // A malformed timeline is found now rather than when the animation is due.
    if (root && doc.HasMember("timeline") && !reader.timeline(doc)) root = nullptr;
  }
  // One check covers errors from parsing, building and the timeline. It looks at the error rather
  // than at root, so the reason is logged whichever step failed.
  if (reader.failed()) {
    log("%s", reader.error().c_str());
    return nullptr;  // what was built is autoreleased and goes with the pool
  }
  return root;
}

Timeline* LayoutLoader::loadTimeline(const std::string& file) {
  std::string content;
  if (!readFile(file, content)) return nullptr;
  return loadTimelineFromString(content, file);
}

Timeline* LayoutLoader::loadTimelineFromString(const std::string& json, const std::string& sourceName) {
  Reader reader(sourceName);
  rapidjson::Document doc;
  // Builds no nodes. A missing "timeline" is an error here, whereas loadFromString() looks at the
  // section only if it is there.
  Timeline* t = parse(doc, json, reader) ? reader.timeline(doc) : nullptr;
  if (reader.failed()) {
    log("%s", reader.error().c_str());
    return nullptr;
  }
  return t;
}

}  // namespace eng
