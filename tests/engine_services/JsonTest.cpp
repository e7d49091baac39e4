// Every JSON read goes through one parser: iterative, so no nesting runs the stack out, and capped in depth.
#include <gtest/gtest.h>

#include <string>

#include "engine/Json.h"

namespace {

// Feeds nested and malformed text to the parser to pin its depth cap, two syntaxes and error text,
// then looks up members. Each test reuses one document and error string, so checks concern the
// latest parse.
std::string arrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(Json, NestingBeyondTheCapIsRefusedAndUpToItRead) {
  rapidjson::Document doc;
  std::string error;
  EXPECT_FALSE(eng::json::parse(doc, arrays(200000), error));
  EXPECT_NE(error.find("nested deeper than 256 levels"), std::string::npos) << error;
  EXPECT_TRUE(doc.IsNull());

  // Emptied so the message checked below cannot be left over from the first parse.
  error.clear();
  EXPECT_FALSE(eng::json::parse(doc, std::string(200000, '['), error));  // not even closed
  EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;

  EXPECT_TRUE(eng::json::parse(doc, arrays(eng::json::kMaxDepth), error)) << error;
  EXPECT_TRUE(doc.IsArray());
  EXPECT_FALSE(eng::json::parse(doc, arrays(eng::json::kMaxDepth + 1), error));
  // Objects and arrays both count: outer object 1, "a" 2, array 3, innermost object 4, so a cap of
  // 4 passes and 3 fails.
  EXPECT_TRUE(eng::json::parse(doc, R"({"a": {"b": [1, 2, {"c": 3}]}})", error, eng::json::Syntax::Strict, 4));
  EXPECT_FALSE(eng::json::parse(doc, R"({"a": {"b": [1, 2, {"c": 3}]}})", error, eng::json::Syntax::Strict, 3));
}

TEST(Json, StrictForDataFilesRelaxedForLayoutsAndErrorsSayWhere) {
  rapidjson::Document doc;
  std::string error;
  const std::string commented = "{\"a\": 1, // note\n \"b\": [1, 2,],}";
  EXPECT_FALSE(eng::json::parse(doc, commented, error, eng::json::Syntax::Strict));
  EXPECT_TRUE(eng::json::parse(doc, commented, error, eng::json::Syntax::Relaxed)) << error;
  ASSERT_NE(eng::json::member(doc, "b"), nullptr);
  // The trailing comma adds no third element.
  EXPECT_EQ(eng::json::member(doc, "b")->Size(), 2u);
  EXPECT_EQ(eng::json::member(doc, "c"), nullptr);
  EXPECT_EQ(eng::json::member(doc["a"], "a"), nullptr);  // not an object

  EXPECT_FALSE(eng::json::parse(doc, "{\"a\": tru}", error));
  // rfind from position 0 matches only at the start, so the message must begin with the offset.
  EXPECT_EQ(error.rfind("offset ", 0), 0u) << error;
  EXPECT_FALSE(eng::json::parse(doc, "[1] [2]", error));
  EXPECT_TRUE(eng::json::parse(doc, std::string("[1]"), error));
}

}  // namespace
