/*
 * Lays out and draws a text either with a font, through the renderer's text call, or from a
 * character atlas, as one quad per byte; the create function chooses which. Changes that can
 * affect the size go through relayout(), which breaks font text into measured lines and sets the
 * content size, while colour and alignment only set dirty_. draw() rebuilds its cached run from
 * those lines when dirty_ is set and reuses it otherwise. Font labels need an installed text
 * measurer already when they are created.
 */
#include "engine/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/TextMeasurer.h"
#include "engine/Texture.h"

namespace eng {

namespace {

// Length in bytes of the UTF-8 sequence that starts with c (1 for stray continuation bytes).
size_t utf8Length(unsigned char c) {
  // Tested from the highest lead byte down, so one bound per length is enough: 0xE2, the first
  // byte of the euro sign, fails the first test and gives 3.
  if (c >= 0xF0) return 4;
  if (c >= 0xE0) return 3;
  if (c >= 0xC0) return 2;
  return 1;
}

// Runs of spaces count as one break and those at the ends vanish: "a  b " gives "a" and "b". Tabs
// stay inside words.
std::vector<std::string> splitWords(const std::string& paragraph) {
  std::vector<std::string> words;
  std::string word;
  for (char c : paragraph) {
    if (c == ' ') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float size) {
  auto* label = new Label();
  if (!label->initWithTTF(text, fontFile, size)) {
    delete label;
    return nullptr;
  }
  label->autorelease();
  return label;
}

Label* Label::createWithCharMap(const std::string& text, const std::string& image, int glyphW, int glyphH,
                                int startChar) {
  auto* label = new Label();
  if (!label->initWithCharMap(text, image, glyphW, glyphH, startChar)) {
    delete label;
    return nullptr;
  }
  label->autorelease();
  return label;
}

Label::~Label() {
  if (atlas_) atlas_->release();
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float size) {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  // Set before setFontFile(), which asks the measurer about the font at this size.
  fontSize_ = size;
  if (!setFontFile(fontFile)) return false;
  text_ = text;
  relayout();
  return true;
}

bool Label::initWithCharMap(const std::string& text, const std::string& image, int glyphW, int glyphH, int startChar) {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  // drawCharMap() divides by the glyph width, so zero must not get past here.
  if (glyphW <= 0 || glyphH <= 0) {
    log("label: digit atlas %s has a bad glyph size %dx%d", image.c_str(), glyphW, glyphH);
    return false;
  }
  atlas_ = TextureCache::getInstance().addImage(image);
  if (!atlas_) {
    log("label: digit atlas %s not found", image.c_str());
    return false;
  }
  atlas_->retain();
  // Must be set before relayout(), which would otherwise measure the text with a font.
  charMap_ = true;
  glyphW_ = glyphW;
  glyphH_ = glyphH;
  startChar_ = startChar;
  text_ = text;
  relayout();
  return true;
}

bool Label::setFontFile(const std::string& fontFile) {
  if (charMap_) return false;
  std::string path = FileUtils::getInstance()->fullPathForFilename(fontFile);
  TextMeasurer* measurer = getTextMeasurer();
  if (!measurer) {
    log("label: no text measurer installed, font %s not usable", fontFile.c_str());
    return false;
  }
  if (path.empty() || !measurer->canUse(path, fontSize_)) {
    log("label: font %s not available", fontFile.c_str());
    return false;
  }
  // Both names change only after the checks, so a refused font leaves the label as it was.
  fontFile_ = fontFile;
  fontPath_ = path;
  relayout();
  return true;
}

bool Label::setFontSize(float size) {
  TextMeasurer* measurer = getTextMeasurer();
  if (charMap_ || size <= 0 || !measurer || !measurer->canUse(fontPath_, size)) return false;
  fontSize_ = size;
  relayout();
  return true;
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  relayout();
}

void Label::setTextColor(Color4B color) {
  if (color == textColor_) return;
  textColor_ = color;
  dirty_ = true;
}

void Label::enableOutline(Color4B color, int width) {
  outlineColor_ = color;
  outlineWidth_ = std::max(0, width);
  relayout();
}

void Label::setAlignment(TextHAlignment alignment) {
  alignment_ = alignment;
  dirty_ = true;
}

void Label::setMaxLineWidth(float width) {
  // 0 turns wrapping off, and a negative width counts as 0.
  maxLineWidth_ = std::max(0.0f, width);
  relayout();
}

float Label::measure(const std::string& text) const {
  TextMeasurer* measurer = getTextMeasurer();
  return measurer ? measurer->lineWidth(fontPath_, fontSize_, text) : 0;
}

void Label::wrapParagraph(const std::string& paragraph, std::vector<Line>& out) const {
  // The outline widens a line on both sides.
  const float pad = 2.0f * outlineWidth_;
  if (maxLineWidth_ <= 0) {
    out.push_back({paragraph, measure(paragraph) + pad});
    return;
  }
  auto fits = [&](const std::string& s) { return measure(s) + pad <= maxLineWidth_; };
  // Remembers where this paragraph starts in out, which already holds the lines of earlier ones.
  const size_t first = out.size();
  std::string line;
  for (const std::string& word : splitWords(paragraph)) {
    std::string candidate = line.empty() ? word : line + " " + word;
    if (fits(candidate)) {
      line = candidate;
      continue;
    }
    if (!line.empty()) out.push_back({line, measure(line) + pad});
    line.clear();
    // A word wider than the line on its own is broken between characters.
    for (size_t i = 0; i < word.size();) {
      // A sequence cut short at the end of the word is clamped to the bytes that are left.
      size_t n = std::min(utf8Length(static_cast<unsigned char>(word[i])), word.size() - i);
      std::string piece = word.substr(i, n);
      // A line takes at least one character however narrow the limit, so the loop always advances.
      // With a limit of 50 and 10 per character, "ab abcdefgh" gives "ab", "abcde" and "fgh", and
      // the next word may still join "fgh".
      if (!line.empty() && !fits(line + piece)) {
        out.push_back({line, measure(line) + pad});
        line.clear();
      }
      line += piece;
      i += n;
    }
  }
  // An empty paragraph still adds one line of width 0, so blank lines keep their height.
  if (!line.empty() || out.size() == first) out.push_back({line, line.empty() ? 0 : measure(line) + pad});
}

void Label::relayout() {
  dirty_ = true;
  lines_.clear();
  if (charMap_) {
    // Each byte takes one cell and nothing wraps: 5 characters of width 20 make 100.
    setContentSize(Size(static_cast<float>(text_.size() * glyphW_), text_.empty() ? 0.0f : glyphH_));
    return;
  }
  if (text_.empty()) {
    setContentSize(Size(0, 0));
    return;
  }
  size_t start = 0;
  while (true) {
    size_t end = text_.find('\n', start);
    wrapParagraph(text_.substr(start, end == std::string::npos ? std::string::npos : end - start), lines_);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  float width = 0;
  for (const Line& l : lines_) width = std::max(width, l.width);
  float height = fontSize_, skip = fontSize_;
  if (TextMeasurer* measurer = getTextMeasurer()) measurer->lineMetrics(fontPath_, fontSize_, height, skip);
  // The first line counts with its full height and each further one with the line skip: 3 lines
  // with skip 20, height 24 and outline 2 give 2 * 20 + 24 + 4 = 68. lines_ has at least one entry
  // here, so the subtraction cannot wrap around.
  setContentSize(Size(width, (lines_.size() - 1) * skip + height + 2.0f * outlineWidth_));
}

void Label::drawCharMap(Renderer& renderer, const Affine& world, Color4B modulate) {
  // At least one column, as an atlas narrower than a glyph would otherwise cause a division by
  // zero below.
  const int columns = std::max(1, atlas_->pixelWidth() / glyphW_);
  for (size_t i = 0; i < text_.size(); ++i) {
    // With a start character of '0' and 4 columns, '7' has index 7 and so row 1, column 3. The
    // unsigned cast keeps bytes above 127 from turning negative.
    const int index = static_cast<unsigned char>(text_[i]) - startChar_;
    const int row = index / columns;
    if (index < 0 || (row + 1) * glyphH_ > atlas_->pixelHeight()) continue;  // not in the atlas: a blank
    Rect src(static_cast<float>(index % columns * glyphW_), static_cast<float>(row * glyphH_),
             static_cast<float>(glyphW_), static_cast<float>(glyphH_));
    // Placed by position in the text, so a skipped character leaves a gap one cell wide.
    Affine at = world.multiply(Affine{1, 0, 0, 1, static_cast<float>(i * glyphW_), 0});
    renderer.drawQuad(atlas_, src, false, at, Size(static_cast<float>(glyphW_), static_cast<float>(glyphH_)), modulate);
  }
}

void Label::draw(Renderer& renderer, const Affine& world, uint8_t opacity, Color3B tint) {
  const Color4B modulate(tint, opacity);
  if (charMap_) {
    drawCharMap(renderer, world, modulate);
    return;
  }
  if (lines_.empty()) return;
  if (dirty_) {
    // Lines go to the renderer already broken, so it draws exactly the lines that were measured.
    run_.text.clear();
    for (size_t i = 0; i < lines_.size(); ++i) run_.text += (i ? "\n" : "") + lines_[i].text;
    run_.fontFile = fontPath_;
    run_.fontSize = fontSize_;
    run_.outlineColor = outlineColor_;
    run_.outlineWidth = outlineWidth_;
    run_.alignment = alignment_;
    run_.maxLineWidth = 0;
    dirty_ = false;
  }
  run_.box = getContentSize();
  // Multiplies two channels as fractions of 255, rounded to nearest: 255 leaves the other
  // unchanged, and 128 with 128 gives 64.
  auto mul = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
  renderer.drawText(run_, world,
                    Color4B(mul(textColor_.r, tint.r), mul(textColor_.g, tint.g), mul(textColor_.b, tint.b),
                            mul(textColor_.a, opacity)));
}

}  // namespace eng
