#include "DataManager.h"
#include "EconomyEvents.h"
#include "EconomyFixture.h"
#include "engine/Label.h"
#include "engine/ui/LoadingBar.h"
#include "levelup.h"
#include "rate.h"

namespace {

template <class T>
std::vector<T*> childrenOf(eng::Node* parent) {
  std::vector<T*> out;
  for (eng::Node* child : parent->getChildren())
    if (auto* t = dynamic_cast<T*>(child)) out.push_back(t);
  return out;
}

// The home screen's part in these tests: the dialogs the economy's events ask for, over the test's scene.
struct HomeDialogs : EconomyEvents {
  eng::Scene* scene = nullptr;
  int coinChanges = 0;
  void onCoinsChanged() override { ++coinChanges; }
  bool onLevelUp(int coins, int diamonds) override { return show(levelup::create(coins, diamonds)); }
  bool onRatePromptDue() override { return show(rate::create()); }
  bool show(eng::Layer* dialog) {
    if (dialog == nullptr) return false;
    scene->addChild(dialog);
    return true;
  }
};

}  // namespace

class ExperienceTest : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    num = numManager::getInstance();
    level = eng::Label::createWithTTF("", "RES/text2.ttf", 30);
    bar = eng::ui::LoadingBar::create("");
    ASSERT_NE(level, nullptr);
    ASSERT_NE(bar, nullptr);
    scene->addChild(level);
    scene->addChild(bar);
    home.scene = scene;
    num->setEvents(&home);
  }
  void registerHome() {
    num->setEvents(&home);
    num->setlevel_lable(level);
    num->setexp_bar(bar);
  }
  // One tick per frame: the award waits 0.015 s between ticks.
  void ticks(int n) {
    for (int i = 0; i < n; ++i) frame(0.015f);
  }

  HomeDialogs home;
  numManager* num = nullptr;
  eng::Label* level = nullptr;
  eng::ui::LoadingBar* bar = nullptr;
};

TEST_F(ExperienceTest, AnAwardOverTwoLevelsFillsTheBarInStepsAndHandsOverBothRewards) {
  // Level 2 needs 100 (steps of 2.5), level 3 needs 40 (steps of 1).
  ASSERT_TRUE(num->readFromText(tables({0, 0, 100, 40})));
  registerHome();
  EXPECT_EQ(level->getString(), "Lv.1");
  EXPECT_EQ(bar->getPercent(), 0.0f);

  num->addexp(140);
  // The whole award is stored as it starts: two levels, nothing left over, both rows' rewards owed.
  EXPECT_EQ(num->getLevelNum(), 3);
  EXPECT_EQ(DataManager::getInstance()->getLevelnum(), 3);
  EXPECT_EQ(DataManager::getInstance()->getExp(), 0.0f);
  int owedCoins = 0, owedDiamonds = 0;
  DataManager::getInstance()->getLevelReward(owedCoins, owedDiamonds);
  EXPECT_EQ(owedCoins, 20 + 30);  // the rows of levels 2 and 3
  EXPECT_EQ(owedDiamonds, 2 + 3);
  // The bar and the label show it step by step.
  ticks(20);
  EXPECT_FLOAT_EQ(bar->getPercent(), 50.0f);
  EXPECT_EQ(level->getString(), "Lv.1");
  ticks(19);
  EXPECT_EQ(level->getString(), "Lv.1");
  ticks(1);  // the fortieth tick reaches 100
  EXPECT_EQ(level->getString(), "Lv.2");
  EXPECT_EQ(bar->getPercent(), 0.0f);
  ticks(10);
  EXPECT_FLOAT_EQ(bar->getPercent(), 25.0f);  // now in steps of 1 out of 40
  EXPECT_TRUE(childrenOf<levelup>(scene).empty());
  ticks(30);  // the last step reaches 40 and uses up the award: it ends in the same tick
  EXPECT_EQ(level->getString(), "Lv.3");
  EXPECT_FALSE(num->isExpAwardRunning());

  EXPECT_EQ(num->getExp(), 0.0f);
  const std::vector<levelup*> dialogs = childrenOf<levelup>(scene);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0]->getCoins(), 20 + 30);
  EXPECT_EQ(dialogs[0]->getDiamonds(), 2 + 3);
  EXPECT_EQ(num->getPendingLevelCoins(), 50) << "owed until the dialog pays them";
  const std::vector<AnalyticsRecord> levels = AnalyticsRecorder::getInstance().ofKind("userLevel");
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].number, 3);
  advance(2.0f);
  EXPECT_EQ(level->getScale(), 1.0f);  // the level label's bounce has settled
}

TEST_F(ExperienceTest, AnAwardWithinALevelStoresTheExperienceAndOpensNoDialog) {
  ASSERT_TRUE(num->readFromText(tables({0, 0, 100})));
  registerHome();
  num->addexp(26);  // eleven steps of 2.5: the last overshoots by less than one step
  ticks(12);
  EXPECT_FLOAT_EQ(num->getExp(), 27.5f);
  EXPECT_FLOAT_EQ(DataManager::getInstance()->getExp(), 27.5f);
  EXPECT_TRUE(childrenOf<levelup>(scene).empty());

  numManager::resetInstance();  // a restart continues from the stored experience
  num = numManager::getInstance();
  ASSERT_TRUE(num->readFromText(tables({0, 0, 100})));
  registerHome();
  EXPECT_FLOAT_EQ(bar->getPercent(), 27.5f);
}

TEST_F(ExperienceTest, TheTopLevelAndAMissingTableEndTheAwardAtOnce) {
  ASSERT_TRUE(num->readFromText(tables({})));
  num->setLevelNum(75);
  registerHome();
  EXPECT_EQ(bar->getPercent(), 100.0f);
  num->addexp(5000);
  ticks(3);
  EXPECT_EQ(num->getLevelNum(), 75);
  EXPECT_EQ(bar->getPercent(), 100.0f);
  EXPECT_EQ(AnalyticsRecorder::getInstance().ofKind("userLevel").size(), 1u);

  num->readFromText("not json");
  num->setLevelNum(3);
  num->addexp(100);  // no requirement to divide by: the award ends instead of spinning
  ticks(3);
  EXPECT_EQ(num->getLevelNum(), 3);
  EXPECT_EQ(AnalyticsRecorder::getInstance().ofKind("userLevel").size(), 2u);
}

TEST_F(ExperienceTest, RatePromptComesOnceAfterTheFifthAwardOfARunAndOnlyAfterAGoodGame) {
  num->setfoundationSolitaireNum(30);
  for (int i = 0; i < 5; ++i) num->rateorads();
  EXPECT_TRUE(childrenOf<rate>(scene).empty());
  num->setfoundationSolitaireNum(29);
  num->rateorads();
  EXPECT_TRUE(childrenOf<rate>(scene).empty());
  num->setfoundationSolitaireNum(30);
  num->rateorads();
  EXPECT_EQ(childrenOf<rate>(scene).size(), 1u);
  EXPECT_FALSE(DataManager::getInstance()->getFirstEnterGame());
  num->rateorads();
  EXPECT_EQ(childrenOf<rate>(scene).size(), 1u);

  // A later run of the app never asks again.
  numManager::resetInstance();
  num = numManager::getInstance();
  num->setEvents(&home);
  num->setfoundationSolitaireNum(52);
  for (int i = 0; i < 10; ++i) num->rateorads();
  EXPECT_EQ(childrenOf<rate>(scene).size(), 1u);
  const std::vector<AnalyticsRecord> events = AnalyticsRecorder::getInstance().ofKind("event");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].id, "05Rating");
  EXPECT_EQ(events[0].attributes.at("rating"), "popup");
}

TEST_F(ExperienceTest, WithNoScreenListeningLevelRewardsWaitAndTheRatePromptStaysDue) {
  ASSERT_TRUE(num->readFromText(tables({0, 0, 100})));
  registerHome();
  num->setEvents(nullptr);
  num->addexp(100);
  ticks(41);
  EXPECT_EQ(num->getLevelNum(), 2);
  EXPECT_EQ(num->getPendingLevelCoins(), 20);
  EXPECT_EQ(num->getPendingLevelDiamonds(), 2);
  EXPECT_TRUE(childrenOf<levelup>(scene).empty());
  num->setEvents(&home);
  num->addexp(1);  // the next award's end hands the kept rewards over
  ticks(2);
  const std::vector<levelup*> dialogs = childrenOf<levelup>(scene);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0]->getCoins(), 20);
  EXPECT_EQ(dialogs[0]->getDiamonds(), 2);
  EXPECT_EQ(num->getPendingLevelCoins(), 20) << "owed until the dialog pays them";
  num->addCoin(5);
  num->loseCoin(5);
  EXPECT_EQ(home.coinChanges, 2) << "the home screen hears of every coin change";

  num->setfoundationSolitaireNum(30);
  num->setEvents(nullptr);
  for (int i = 0; i < 6; ++i) num->rateorads();
  EXPECT_TRUE(DataManager::getInstance()->getFirstEnterGame()) << "a prompt nobody showed is still due";
  num->setEvents(&home);
  num->rateorads();
  EXPECT_EQ(childrenOf<rate>(scene).size(), 1u);
  EXPECT_FALSE(DataManager::getInstance()->getFirstEnterGame());
}

TEST_F(ExperienceTest, GiftRewardsStayInTheLevelsRange) {
  ASSERT_TRUE(num->readFromText(tables({})));
  for (int i = 0; i < 200; ++i) {
    const int r = num->getGiftReward();
    EXPECT_GE(r, 100);
    EXPECT_LE(r, 200);
  }
}
