/*
 * Checks how amounts are written and how numManager moves them. Plain tests cover the static
 * formatters and tickRule, which splits an amount into counting steps. The fixture tests then run
 * the scene frame by frame to follow balances, foundation earnings and the flying coin. A balance
 * changes and is stored at once while its label catches up over later frames, so the tests check
 * the stored value right after a call and the label only after enough frames.
 */
#include <climits>

#include "DataManager.h"
#include "EconomyFixture.h"
#include "engine/KeyValueStore.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace {

// The value is a long long so that one row type serves the whole coin range; format_coin takes an
// int, and its rows are cast down.
struct FormatCase {
  long long value;
  const char* text;
};

// Collects every distinct text the label shows, one frame of `dt` at a time, until it shows `last`.
std::vector<std::string> watch(eng::Label* label, const std::string& last, float dt,
                               const std::function<void(float)>& frame, int maxFrames = 400) {
  std::vector<std::string> seen;
  // The frame limit makes a label that never reaches the awaited text end in a failed expectation
  // instead of an endless loop.
  for (int i = 0; i < maxFrames; ++i) {
    frame(dt);
    // A text is kept only when it differs from the one before, so the size of the result equals
    // the number of ticks as long as each tick changes the text and no frame covers two.
    if (seen.empty() || seen.back() != label->getString()) seen.push_back(label->getString());
    // The awaited text alone is not enough: the label's actions must also have ended, so that the
    // next step of a test starts with no count still running.
    if (label->getString() == last && label->getNumberOfRunningActions() == 0) break;
  }
  return seen;
}

}  // namespace

TEST(NumberFormats, Tables) {
  for (const FormatCase& c :
       {FormatCase{0, "0"}, FormatCase{100, "100"}, FormatCase{999, "999"}, FormatCase{1000, "1,000"},
        FormatCase{1234567, "1,234,567"}, FormatCase{10000000, "10,000,000"}})
    EXPECT_EQ(numManager::format_thousands_separator(c.value), c.text);

  // Coins stay in full up to 99,999,999, then drop three digits at a time: K from 100,000,000, M
  // from 10,000,000,000 and B from 10,000,000,000,000. The dropped digits are cut, not rounded:
  // 123,456,789 shows 123,456 K.
  for (const FormatCase& c :
       {FormatCase{99999999, "99,999,999"}, FormatCase{100000000, "100,000 K"}, FormatCase{123456789, "123,456 K"},
        FormatCase{9999999999, "9,999,999 K"}, FormatCase{10000000000, "10,000 M"},
        FormatCase{10000000000000, "10,000 B"}, FormatCase{LLONG_MAX, "9,223,372,036 B"}})
    EXPECT_EQ(numManager::format_coin_num(c.value), c.text);

  // Diamonds shorten earlier than coins, with K from 1,000,000 and M from 1,000,000,000.
  for (const FormatCase& c : {FormatCase{999999, "999,999"}, FormatCase{1000000, "1,000 K"},
                              FormatCase{999999999, "999,999 K"}, FormatCase{1000000000, "1,000 M"}})
    EXPECT_EQ(numManager::format_diamon_num(c.value), c.text);

  // This short form has no separators and a small k from 10,000 on; it cuts too, so 12,345 gives
  // "12k".
  for (const FormatCase& c : {FormatCase{9999, "9999"}, FormatCase{10000, "10k"}, FormatCase{12345, "12k"},
                              FormatCase{25000, "25k"}, FormatCase{500000, "500k"}})
    EXPECT_EQ(numManager::format_coin(static_cast<int>(c.value)), c.text);

  EXPECT_EQ(numManager::format_level_num(7), "Lv.7");
}

TEST(TickRule, SmallAmountsCountByOneLargeOnesInTwentyFiveSteps) {
  struct TickCase {
    long long amount;
    int ticks;
    long long step;
  };
  // Up to 100 the ticks equal the amount. Above that the step is the amount divided by 25 with the
  // remainder dropped: 101 / 25 is 4, and 25 steps of 4 make only 100, so the counter has to make
  // up the missing 1 itself.
  for (const TickCase& c : {TickCase{0, 0, 1}, TickCase{1, 1, 1}, TickCase{100, 100, 1}, TickCase{101, 25, 4},
                            TickCase{1950, 25, 78}, TickCase{39000000, 25, 1560000}}) {
    const TickPlan p = numManager::tickRule(c.amount);
    EXPECT_EQ(p.ticks, c.ticks) << c.amount;
    EXPECT_EQ(p.step, c.step) << c.amount;
  }
}

TEST_F(EconomyTest, AddCoinCountsTheHomeCounterTickByTickToTheExactBalance) {
  numManager* num = numManager::getInstance();
  eng::Label* counter = eng::Label::createWithTTF("", "RES/text2.ttf", 30);
  ASSERT_NE(counter, nullptr);
  scene->addChild(counter);
  // Registering the label also writes the current balance into it.
  num->setcoin_lable(counter);
  EXPECT_EQ(counter->getString(), "2,000");
  auto step = [this](float dt) { frame(dt); };

  num->addCoin(101);                                          // 25 ticks of 4: 2,004 ... 2,096, then exactly 2,101
  EXPECT_EQ(DataManager::getInstance()->getCoinnum(), 2101);  // stored at once, not at the end of the count
  std::vector<std::string> seen = watch(counter, "2,101", 0.01f, step);
  ASSERT_EQ(seen.size(), 25u);
  EXPECT_EQ(seen.front(), "2,004");
  // Index 23 is the 24th tick: 2000 + 24 * 4 = 2096. The last tick then jumps by 5 to land on the
  // exact balance.
  EXPECT_EQ(seen[23], "2,096");
  EXPECT_EQ(seen.back(), "2,101");

  num->addCoin(100);  // 100 ticks of 1
  seen = watch(counter, "2,201", 0.01f, step);
  ASSERT_EQ(seen.size(), 100u);
  EXPECT_EQ(seen.front(), "2,102");
  EXPECT_EQ(seen.back(), "2,201");

  num->addCoin(0);  // one tick showing the unchanged balance
  // The label already shows 2,201, so a different text is put in to make the single tick's write
  // visible.
  counter->setString("stale");
  seen = watch(counter, "2,201", 0.01f, step);
  EXPECT_EQ(seen, (std::vector<std::string>{"2,201"}));

  // A loss mid-count shows the new balance at once and the count does not overwrite it.
  num->addCoin(1000);
  // The award of 1000 counts in 25 ticks, so one frame leaves it unfinished. The balance is
  // already 2201 + 1000 = 3201, which is why the whole sum can be spent on the next line.
  frame(0.01f);
  EXPECT_TRUE(num->loseCoin(3201));
  EXPECT_EQ(counter->getString(), "0");
  // Half a second is 50 frames, twice the length of the interrupted count, so a count still alive
  // would have replaced the "0" by now.
  advance(0.5f, 0.01f);
  EXPECT_EQ(counter->getString(), "0");
}

TEST_F(EconomyTest, SpendingNeverGoesBelowZeroAndAdditionsSaturate) {
  numManager* num = numManager::getInstance();
  // One coin more than the balance refuses the whole payment: nothing is taken in memory or in the
  // store.
  EXPECT_FALSE(num->loseCoin(2001));
  EXPECT_EQ(num->getcoin_num(), 2000);
  EXPECT_EQ(DataManager::getInstance()->getCoinnum(), 2000);
  EXPECT_TRUE(num->loseCoin(2000));
  EXPECT_EQ(num->getcoin_num(), 0);
  EXPECT_FALSE(num->loseDiamon(101));
  EXPECT_TRUE(num->loseDiamon(100));
  EXPECT_EQ(DataManager::getInstance()->getDiamonnum(), 0);
  EXPECT_FALSE(num->loseCoin(-5));  // a negative price would be a gift
  EXPECT_EQ(num->getcoin_num(), 0);

  num->setcoin_num(LLONG_MAX - 5);
  // Only 5 fit below the maximum, so the sum is capped there instead of overflowing; the cap is
  // also what gets stored.
  num->addCoin(10);
  EXPECT_EQ(num->getcoin_num(), LLONG_MAX);
  EXPECT_EQ(eng::KeyValueStore::getInstance()->getStringForKey("COIN"), "9223372036854775807");
  EXPECT_TRUE(logged("coin balance saturated"));
  num->setdiamon_num(LLONG_MAX);
  num->addDiamon(LLONG_MAX, false);
  EXPECT_EQ(DataManager::getInstance()->getDiamonnum(), LLONG_MAX);
}

TEST_F(EconomyTest, FoundationCardsEarnFivePercentOfTheStakeOnlyInBetGames) {
  numManager* num = numManager::getInstance();
  ASSERT_TRUE(num->readFromText(tables({})));
  struct StakeCase {
    int stake;
    float perCard;
  };
  // Each pass expects one card's coins alone, 75 for the second stake and not 25 + 75, so the
  // calls before the card have to start the earnings afresh. With no label set, the earnings are
  // still counted.
  for (const StakeCase& c : {StakeCase{500, 25}, StakeCase{1500, 75}, StakeCase{10000000, 500000}}) {
    num->setGameMode(GameMode_Bet);
    num->setBetNum(c.stake);
    num->setwin_lable(nullptr);
    num->foundationAddSolitaire({100, 100});
    EXPECT_EQ(num->getEarnedCoins(), c.perCard) << c.stake;
  }

  eng::Label* earned = eng::Label::createWithTTF("", "RES/text2.ttf", 30);
  scene->addChild(earned);
  num->setBetNum(1500);
  num->setwin_lable(earned);
  EXPECT_EQ(earned->getString(), "0");
  advance(1.1f);  // the coins of the cards above have flown
  // Taken after the earlier coins have left the scene; otherwise their removal would upset the
  // comparison with the later child count.
  const size_t before = scene->getChildrenCount();
  num->foundationAddSolitaire({200, 300});
  num->foundationAddSolitaire({200, 300});
  // Each card sends up a coin and its "+75" text, which fade away after a second.
  EXPECT_GE(scene->getChildrenCount(), before + 2);
  advance(1.1f, 0.005f);
  EXPECT_EQ(scene->getChildrenCount(), before);
  EXPECT_EQ(earned->getString(), "150");
  num->foundationLoseSolitaire();  // 75 ticks of 1 down
  advance(0.5f, 0.005f);
  EXPECT_EQ(earned->getString(), "75");
  EXPECT_EQ(num->getfoundationSolitaireNum(), 1);
  EXPECT_EQ(num->getEarnedCoins(), 75.0f);

  num->setGameMode(GameMode_Daily);
  num->foundationAddSolitaire({200, 300});
  num->foundationLoseSolitaire();
  EXPECT_EQ(num->getfoundationSolitaireNum(), 1);
  EXPECT_EQ(num->getEarnedCoins(), 75.0f);

  num->setBetNum(123);  // not a stake: the row is kept
  EXPECT_EQ(num->getCurBetInfo().bet, 1500);
}

TEST_F(EconomyTest, FlyingCoinShowsTheRewardAboveTheFoundationThenFades) {
  ASSERT_TRUE(eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile("RES/002.plist"));
  numManager::getInstance()->coin_Action({300, 400}, 25000);
  eng::Label* text = nullptr;
  eng::Sprite* coin = nullptr;
  // The scene starts empty, so the label and the sprite found here are the ones coin_Action added.
  for (eng::Node* child : scene->getChildren()) {
    if (auto* l = dynamic_cast<eng::Label*>(child)) text = l;
    if (auto* c = dynamic_cast<eng::Sprite*>(child)) coin = c;
  }
  ASSERT_NE(text, nullptr);
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(text->getString(), "25k");
  // The text sits 14 to the right of the given point and 60 above it: 300 + 14 and 400 + 60.
  EXPECT_EQ(text->getPosition(), (eng::Vec2{314, 460}));
  EXPECT_FLOAT_EQ(coin->getPositionX(), 314 - text->getContentSize().width / 2 - 15);  // left of the text
  EXPECT_FLOAT_EQ(coin->getPositionY(), 460);
  EXPECT_FALSE(text->isVisible());
  EXPECT_FALSE(coin->isVisible());
  advance(0.35f);
  EXPECT_TRUE(text->isVisible());
  EXPECT_TRUE(coin->isVisible());
  // Brings the total to 1.05 s, just past the whole second the effect lasts; by then both nodes
  // have removed themselves from the scene.
  advance(0.7f);  // 0.3 s hidden, then 0.7 s rising and fading
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}
