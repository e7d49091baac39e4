/*
 * Checks how dates, daily records and player values turn into stored text and back. The first two
 * tests work on the text helpers of DateUtils, and the rest go through DataManager, reading the
 * key-value store directly where the exact key or text matters. Some getters do more than read:
 * getFirstYMD stores a date the first time, and getVideoBigRewardnum counts down, so the order of
 * calls in those tests is part of what they check. Time-dependent reads need the clock pinned with
 * setFixedTime first.
 */
#include <climits>

#include "DataManager.h"
#include "EconomyFixture.h"
#include "engine/KeyValueStore.h"

TEST(DateText, FormsAndSplitting) {
  DateUtils* d = DateUtils::getInstance();
  struct DateCase {
    YMD date;
    const char* text;
  };
  // Each row is checked in both directions. Month and day are padded to two digits, and so is a
  // zero year, which gives "00-00-00" and not "0000-00-00".
  for (const DateCase& c : {DateCase{{2017, 12, 31}, "2017-12-31"}, DateCase{{2017, 1, 2}, "2017-01-02"},
                            DateCase{{0, 0, 0}, "00-00-00"}}) {
    EXPECT_EQ(d->YMD_tostr(c.date), c.text);
    EXPECT_EQ(d->strto_YMD(c.text), c.date) << c.text;
  }
  // Reading does not depend on the padding that writing adds.
  EXPECT_EQ(d->strto_YMD("0-0-0"), (YMD{0, 0, 0}));
  EXPECT_EQ(d->strto_YMD("2017-05-03"), (YMD{2017, 5, 3}));
  // The last part shows the other half of the rule: digits before the first letter still count, so
  // "3abc" reads 3.
  EXPECT_EQ(d->strto_YMD("2017-x5-3abc"), (YMD{2017, 0, 3}));  // a part without leading digits reads 0

  EXPECT_EQ(d->DayData_tostr({true, false}), "1,0");
  EXPECT_EQ(d->strto_DayData("1,1"), (DayData{true, true}));
  EXPECT_EQ(d->strto_DayData("0,0"), (DayData{false, false}));
  // The mixed pair fixes the order of the two flags; equal pairs would read the same if they were
  // swapped.
  EXPECT_EQ(d->strto_DayData("1,0"), (DayData{true, false}));

  using Parts = std::vector<std::string>;
  // Empty parts are kept, so n separators give n + 1 parts: "a--b" has two and gives three. Even
  // empty text gives one part.
  EXPECT_EQ(d->split("2017-05-03", "-"), (Parts{"2017", "05", "03"}));
  EXPECT_EQ(d->split("a--b", "-"), (Parts{"a", "", "b"}));
  EXPECT_EQ(d->split("a-", "-"), (Parts{"a", ""}));
  EXPECT_EQ(d->split("", ","), (Parts{""}));
}

TEST_F(EconomyTest, TooFewPartsReadAsUnsetWithALogLine) {
  // Two parts out of three give a wholly unset date; the year 2017 that could be read is not kept.
  EXPECT_EQ(DateUtils::getInstance()->strto_YMD("2017-05"), YMD{});
  EXPECT_EQ(DateUtils::getInstance()->strto_DayData("1"), DayData{});
  EXPECT_TRUE(logged("malformed date text \"2017-05\""));
  EXPECT_TRUE(logged("malformed day record \"1\""));
}

TEST_F(EconomyTest, AFreshStoreReadsTheNewPlayersDefaults) {
  DataManager* data = DataManager::getInstance();
  // Pinned before the reads, because getgiftsec and getVideosec answer with the current time when
  // nothing is stored.
  DateUtils::getInstance()->setFixedTime(localNoon(2024, 3, 9));
  EXPECT_EQ(data->getCoinnum(), 2000);
  EXPECT_EQ(data->getDiamonnum(), 100);
  EXPECT_EQ(data->getLevelnum(), 1);
  EXPECT_EQ(data->getExp(), 0.0f);
  EXPECT_EQ(data->getSelectBetnum(), 500);
  EXPECT_TRUE(data->getMusic());
  EXPECT_TRUE(data->getEffect());
  EXPECT_TRUE(data->getisAutoHint());
  EXPECT_TRUE(data->getFirstEnterGame());
  EXPECT_TRUE(data->getMessagePush());
  EXPECT_FALSE(data->getRated());
  EXPECT_FALSE(data->getisAutoCollect());
  EXPECT_FALSE(data->getUnlockAutoCollect());
  EXPECT_FALSE(data->getisLeft());
  EXPECT_FALSE(data->getisFlip_1());
  EXPECT_FALSE(data->getFirstExitNotice());
  EXPECT_EQ(data->getCardBack(), 0);
  EXPECT_EQ(data->getCardFront(), 0);
  EXPECT_EQ(data->getgiftnum(), 2);
  EXPECT_EQ(data->getgiftTime(), 0);
  EXPECT_EQ(data->getVideonum(), 5);
  EXPECT_EQ(data->getVideoTime(), 0);
  EXPECT_EQ(data->getgiftsec(), static_cast<double>(localNoon(2024, 3, 9)));  // "just saved"
  EXPECT_EQ(data->getVideosec(), static_cast<double>(localNoon(2024, 3, 9)));
  EXPECT_EQ(data->getUserInfoDay(), YMD{});
  EXPECT_EQ(data->getDayData({2024, 3, 1}), DayData{});

  // The economy starts from the same store.
  EXPECT_EQ(numManager::getInstance()->getcoin_num(), 2000);
  EXPECT_EQ(numManager::getInstance()->getdiamon_num(), 100);
  EXPECT_EQ(numManager::getInstance()->getLevelNum(), 1);
}

TEST_F(EconomyTest, DatedRecordsKeepTheirKeys) {
  DataManager* data = DataManager::getInstance();
  DateUtils::getInstance()->setFixedTime(localNoon(2024, 3, 9));
  // The first call stores the day it is asked on, so this read must come before the clock moves to
  // April.
  EXPECT_EQ(data->getFirstYMD(), (YMD{2024, 3, 9}));
  EXPECT_EQ(eng::KeyValueStore::getInstance()->getStringForKey("FIRSTYMD"), "2024-03-09");
  DateUtils::getInstance()->setFixedTime(localNoon(2024, 4, 20));
  EXPECT_EQ(data->getFirstYMD(), (YMD{2024, 3, 9}));  // later days keep the first one

  data->setDayData({2024, 3, 9}, {true, true});
  // The padded date text is itself the key of a day's record, so a change to the form YMD_tostr
  // writes would cut players off from their saved days.
  EXPECT_EQ(eng::KeyValueStore::getInstance()->getStringForKey("2024-03-09"), "1,1");
  EXPECT_EQ(data->getDayData({2024, 3, 9}), (DayData{true, true}));
  EXPECT_EQ(data->getDayData({2024, 3, 10}), DayData{});

  data->setUserInfoDay({2024, 4, 20});
  EXPECT_EQ(data->getUserInfoDay(), (YMD{2024, 4, 20}));
}

TEST_F(EconomyTest, BalancesRoundTripAndTheDigitReaderReadsEveryCharacterAsADigit) {
  DataManager* data = DataManager::getInstance();
  // The largest balance has 19 digits; passing through an int or a double on the way would not
  // bring it back exactly.
  data->setCoinnum(LLONG_MAX);
  EXPECT_EQ(data->getCoinnum(), LLONG_MAX);
  // A stored zero has to stay zero and not fall back to the 100 that an absent key gives.
  data->setDiamonnum(0);
  EXPECT_EQ(data->getDiamonnum(), 0);

  struct DigitCase {
    const char* text;
    long long value;
  };
  // A character that is no digit counts as 0 but still shifts the value by ten: "12a" goes 1, 12,
  // 120, and "2,000" goes 2, 20, 200, 2000, 20000. The minus sign becomes a leading zero, so "-5"
  // reads 5.
  for (const DigitCase& c :
       {DigitCase{"0", 0}, DigitCase{"", 0}, DigitCase{"007", 7}, DigitCase{"12a", 120}, DigitCase{"2,000", 20000},
        DigitCase{"-5", 5}, DigitCase{"9223372036854775807", LLONG_MAX}})
    EXPECT_EQ(DataManager::atoi_(c.text), c.value) << c.text;
  EXPECT_EQ(DataManager::getint('0'), 0);
  EXPECT_EQ(DataManager::getint('9'), 9);
  EXPECT_EQ(DataManager::getint(' '), 0);

  // A corrupted balance text reads as whatever its characters spell, never a fault.
  eng::KeyValueStore::getInstance()->setStringForKey("COIN", "1 5");
  // The space takes a decimal place as a zero: 1, 10, 105.
  EXPECT_EQ(data->getCoinnum(), 105);
}

TEST_F(EconomyTest, BigVideoRewardCountdown) {
  DataManager* data = DataManager::getInstance();
  data->setVideoBigRewardnum(3);
  // Reading lowers the stored count by one and returns the result, so 3 gives 2, 1, 0 on
  // successive reads.
  EXPECT_EQ(data->getVideoBigRewardnum(), 2);
  EXPECT_EQ(data->getVideoBigRewardnum(), 1);
  EXPECT_EQ(data->getVideoBigRewardnum(), 0);
  // Once the count has reached 0, the next read draws a new one from 5 to 8, stores it and returns
  // it without lowering it.
  const int fresh = data->getVideoBigRewardnum();
  EXPECT_GE(fresh, 5);
  EXPECT_LE(fresh, 8);
  EXPECT_EQ(eng::KeyValueStore::getInstance()->getIntegerForKey("VIDEOBIGREWARDNUM"), fresh);

  data->setVideoBigRewardnum(-1);
  // With -1 stored, each read gives 2 and leaves the -1 in place, so repeated reads do not count
  // down.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(data->getVideoBigRewardnum(), 2);
  EXPECT_EQ(eng::KeyValueStore::getInstance()->getIntegerForKey("VIDEOBIGREWARDNUM"), -1);
}
