#pragma once
// Every JSON read of the game goes through here: RapidJSON's iterative parser, so that no nesting can run the
// stack out, and a cap on the nesting depth, so that no reader has to walk a tree deeper than a real file is.
#include <rapidjson/document.h>

#include <string>

namespace eng::json {

// Far beyond any file of ours (layouts nest a few dozen levels), far below what a stack could not walk.
constexpr int kMaxDepth = 256;

enum class Syntax {
  Strict,   // plain JSON (the data files)
  Relaxed,  // comments and trailing commas allowed (hand-written layouts)
};

// Parses `text` into `doc`. On failure `doc` is null and `error` says why and where ("offset 12: ...").
bool parse(rapidjson::Document& doc, const std::string& text, std::string& error, Syntax syntax = Syntax::Strict,
           int maxDepth = kMaxDepth);

// The member `name` of `object`, or nullptr when `object` is no object or has no such member.
const rapidjson::Value* member(const rapidjson::Value& object, const char* name);

}  // namespace eng::json
