/*
 * Parses JSON text into a rapidjson document with a limit on nesting, and looks up object members
 * without asserting. parse() picks the syntax flags and runs read(), where the reader sends its
 * events through DepthCap into the document. DepthCap also remembers whether it stopped the
 * reader, which parse() needs afterwards to word the error.
 */
#include "engine/Json.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace eng::json {
namespace {

// The iterative parser keeps its state on the heap instead of recursing, so deep input does not
// use up the call stack.
constexpr unsigned kStrictFlags = rapidjson::kParseIterativeFlag;
constexpr unsigned kRelaxedFlags =
    rapidjson::kParseIterativeFlag | rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag;

// Hands every event on to the document and stops the reader once the nesting goes deeper than allowed.
class DepthCap {
 public:
  DepthCap(rapidjson::Document& doc, int maxDepth) : doc_(doc), maxDepth_(maxDepth) {}
  bool tooDeep() const { return tooDeep_; }

  bool Null() { return doc_.Null(); }
  bool Bool(bool b) { return doc_.Bool(b); }
  bool Int(int i) { return doc_.Int(i); }
  bool Uint(unsigned u) { return doc_.Uint(u); }
  bool Int64(int64_t i) { return doc_.Int64(i); }
  bool Uint64(uint64_t u) { return doc_.Uint64(u); }
  bool Double(double d) { return doc_.Double(d); }
  bool RawNumber(const char* s, rapidjson::SizeType n, bool copy) { return doc_.RawNumber(s, n, copy); }
  bool String(const char* s, rapidjson::SizeType n, bool copy) { return doc_.String(s, n, copy); }
  bool Key(const char* s, rapidjson::SizeType n, bool copy) { return doc_.Key(s, n, copy); }
  bool StartObject() { return enter() && doc_.StartObject(); }
  // Closing a level gives it back, so siblings do not add up: "[[],[]]" reaches depth 2, not 3.
  bool EndObject(rapidjson::SizeType n) { return --depth_, doc_.EndObject(n); }
  bool StartArray() { return enter() && doc_.StartArray(); }
  bool EndArray(rapidjson::SizeType n) { return --depth_, doc_.EndArray(n); }

 private:
  // Runs before the document sees the opening bracket. With maxDepth 2, "[[1]]" passes, while the
  // third bracket of "[[[1]]]" raises the depth to 3 and returns false, which ends the parse.
  // Plain values do not count.
  bool enter() {
    if (++depth_ <= maxDepth_) return true;
    tooDeep_ = true;
    return false;
  }
  rapidjson::Document& doc_;
  int maxDepth_;
  int depth_ = 0;
  bool tooDeep_ = false;
};

template <unsigned Flags>
rapidjson::ParseResult read(rapidjson::Document& doc, const std::string& text, DepthCap& cap) {
  rapidjson::ParseResult result;
  auto generate = [&](rapidjson::Document&) {
    rapidjson::MemoryStream bytes(text.data(), text.size());
    rapidjson::Reader reader;
    result = reader.Parse<Flags>(bytes, cap);
    return !result.IsError();
  };
  // Populate takes over the finished value only if the generator returns true. It returns the
  // document, so the parse result leaves through the captured variable.
  doc.Populate(generate);
  return result;
}

}  // namespace

// On failure doc is null and error holds the position and cause; on success error is left as it
// was. "[1,]" parses as Relaxed but fails otherwise.
bool parse(rapidjson::Document& doc, const std::string& text, std::string& error, Syntax syntax, int maxDepth) {
  doc.SetNull();
  DepthCap cap(doc, maxDepth);
  const rapidjson::ParseResult result =
      syntax == Syntax::Relaxed ? read<kRelaxedFlags>(doc, text, cap) : read<kStrictFlags>(doc, text, cap);
  if (!result.IsError()) return true;
  doc.SetNull();
  error = "offset " + std::to_string(result.Offset()) + ": " +
          (cap.tooDeep() ? "nested deeper than " + std::to_string(maxDepth) + " levels"
                         : std::string(rapidjson::GetParseError_En(result.Code())));
  return false;
}

// Gives null for a value that is not an object, on which FindMember would assert, and for an
// absent name. A member whose value is JSON null still yields a pointer. The pointer refers into
// the object and does not own anything.
const rapidjson::Value* member(const rapidjson::Value& object, const char* name) {
  if (!object.IsObject()) return nullptr;
  const auto it = object.FindMember(name);
  return it == object.MemberEnd() ? nullptr : &it->value;
}

}  // namespace eng::json
