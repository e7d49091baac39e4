#include "ReadData.h"

#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace {
constexpr const char* kLibrary = "lib.json";
}  // namespace

ReadData::ReadData() {
  for (int i = 0; i < kCards; ++i) deal_[i] = i + 1;
}

int* ReadData::readdata(const std::string& key) {
  read(key);
  return deal_;
}

bool ReadData::read(const std::string& key) {
  const std::string text = eng::FileUtils::getInstance()->getStringFromFile(kLibrary);
  rapidjson::Document doc;
  std::string error;
  if (!eng::json::parse(doc, text, error) || !doc.IsObject()) {
    eng::log("ReadData: %s is missing or malformed (%s); %s is dealt from the ordered deck", kLibrary,
             error.empty() ? "not an object" : error.c_str(), key.c_str());
    return false;
  }
  const rapidjson::Value* member = eng::json::member(doc, key.c_str());
  if (!member) {
    eng::log("ReadData: %s has no deal for %s; the ordered deck is dealt", kLibrary, key.c_str());
    return false;
  }
  const rapidjson::Value& cards = *member;
  if (!cards.IsArray()) {
    eng::log("ReadData: the deal for %s is not an array; the ordered deck is dealt", key.c_str());
    return false;
  }
  // Checked whole before anything is copied: a short or repeated deal would leave cards out of the game.
  bool seen[kCards + 1] = {};
  bool whole = cards.Size() == static_cast<rapidjson::SizeType>(kCards);
  for (rapidjson::SizeType i = 0; whole && i < cards.Size(); ++i) {
    whole = cards[i].IsInt() && cards[i].GetInt() >= 1 && cards[i].GetInt() <= kCards && !seen[cards[i].GetInt()];
    if (whole) seen[cards[i].GetInt()] = true;
  }
  if (!whole) {
    eng::log("ReadData: the deal for %s is not 52 distinct cards 1-52; the ordered deck is dealt", key.c_str());
    return false;
  }
  for (int i = 0; i < kCards; ++i) deal_[i] = cards[static_cast<rapidjson::SizeType>(i)].GetInt();
  return true;
}
