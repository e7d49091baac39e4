// Values found in the player's store: whatever a damaged or edited store holds under the game's keys, read by
// every accessor and every decoder of a stored text (saved table, kept result, statistics, day records).
//
// Input: lines of "<type><key>=<value>", type b (boolean), i (integer), d (double) or s (text).
#include <cstdlib>
#include <set>
#include <string>

#include "DataManager.h"
#include "DateUtils.h"
#include "FuzzSupport.h"
#include "SavedGame.h"
#include "Statistics.h"
#include "engine/KeyValueStore.h"

namespace {

// The values read are thrown away; the calls matter only for the code they run on whatever the
// store holds.
void readEverything() {
  DataManager* d = DataManager::getInstance();
  (void)d->getFirstEnterGame(), (void)d->getRated(), (void)d->getUnlockAutoCollect(), (void)d->getMessagePush();
  (void)d->getMusic(), (void)d->getEffect(), (void)d->getisAutoCollect(), (void)d->getCardBack(), (void)d->getisLeft();
  (void)d->getCardFront(), (void)d->getFirstExitNotice(), (void)d->getisFlip_1(), (void)d->getisAutoHint();
  (void)d->getGuideDone(), (void)d->getFirstYMD(), (void)d->getUserInfoDay(), (void)d->getSelectBetnum();
  (void)d->getExp(), (void)d->getLevelnum(), (void)d->getgiftnum(), (void)d->getgiftsec(), (void)d->getgiftTime();
  (void)d->getVideonum(), (void)d->getVideosec(), (void)d->getVideoTime(), (void)d->getVideoBigRewardnum();
  (void)d->getDiamonnum(), (void)d->getCoinnum();
  // An ordinary day, a leap day and a date that no calendar has.
  for (const YMD& day : {YMD{2027, 1, 1}, YMD{2020, 2, 29}, YMD{0, 0, 0}}) (void)d->getDayData(day);
  SavedGame game;
  std::string why;
  // Only a table that decode accepts is encoded again, so encode runs on whatever decode lets
  // through; a refusal is a normal outcome here.
  if (SavedGame::decode(d->getSavedGame(), game, why)) (void)game.encode();
  SavedGame::Result result;
  if (SavedGame::Result::decode(d->getPendingResult(), result)) (void)result.encode();
  Statistics::getInstance()->decode(d->getStatistics());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setUp();
  return 0;
}

// Writes the input's lines into the store, reads everything back, then deletes the keys again so
// that they do not carry over into the next input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
  // Starting the set with these two gets them deleted at the end even when no input line names
  // them.
  std::set<std::string> keys = {"FIRSTYMD", "VIDEOBIGREWARDNUM"};  // written by the getters themselves
  const std::string input = fuzz::text(data, size);
  store->transaction([&] {
    size_t start = 0;
    while (start < input.size()) {
      size_t end = input.find('\n', start);
      if (end == std::string::npos) end = input.size();
      const std::string line = input.substr(start, end - start);
      // A last line without a newline ends at input.size(), which puts start one past the end and
      // stops the loop.
      start = end + 1;
      const size_t eq = line.find('=');
      // eq must be at least 1, because eq - 1 below is unsigned and would wrap at 0. "iAB=5" has
      // eq 3 and gives key "AB", value "5"; "sA=b=c" keeps the second sign in its value, "b=c".
      if (line.size() < 2 || eq == std::string::npos || eq < 1) continue;
      const std::string key = line.substr(1, eq - 1), value = line.substr(eq + 1);
      keys.insert(key);
      switch (line[0]) {
        case 'b':
          store->setBoolForKey(key.c_str(), value == "1" || value == "true");
          break;
        case 'i':
          store->setIntegerForKey(key.c_str(), std::atoi(value.c_str()));
          break;
        case 'd':
          // strtod also accepts "inf" and "nan", so a stored double need not be finite.
          store->setDoubleForKey(key.c_str(), std::strtod(value.c_str(), nullptr));
          break;
        // Besides 's', a first character without a case of its own lands here and is stored as
        // text.
        default:
          store->setStringForKey(key.c_str(), value);
          break;
      }
    }
  });
  readEverything();
  store->transaction([&] {
    for (const std::string& key : keys) store->deleteValueForKey(key.c_str());
  });
  return 0;
}
