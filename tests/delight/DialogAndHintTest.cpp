// The statistics dialog as a player uses it from the home screen, and the hint's gliding copy.
#include "e2e/GameFixture.h"
#include "e2e/TablePlayer.h"

#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"

#include "HintGlide.h"
#include "Notice.h"
#include "guide.h"
#include "setting.h"
#include "Statistics.h"
#include "stats.h"

namespace e2e {
namespace {

class Delight : public GameTest {
 protected:
  // Half a second of app time lets an opening dialog come to rest before its contents are read or
  // tapped.
  void settleDialog() { app().advance(0.5f); }
};

TEST_F(Delight, StatisticsDialogShowsEachKindAndResetsOnlyAfterConfirmation) {
  Statistics* record = Statistics::getInstance();
  // The last two arguments are seconds and moves. The lost game is shorter in both, 30 and 12, so
  // the best values of 2:05 and 98 checked below show that only wins count towards them.
  record->recordGame(StatKind::BetDrawThree, true, 125, 98);
  record->recordGame(StatKind::BetDrawThree, false, 30, 12);
  record->recordGame(StatKind::BetDrawOne, true, 400, 150);
  // This marks today in the calendar data without recording a daily game, which is why the daily
  // page later shows 0 played but 1 day won this month.
  DataManager::getInstance()->setDayData(DateUtils::getInstance()->getCurrentYMD(), {true, true});

  tapNode("stats");
  settleDialog();
  stats* dialog = findLayer<stats>(scene());
  ASSERT_NE(dialog, nullptr) << "the home screen's statistics button opens the dialog";
  EXPECT_EQ(dialog->getPage(), StatKind::BetDrawThree) << "the draw mode chosen at home";
  EXPECT_EQ(text("played_value"), "2");
  EXPECT_EQ(text("won_value"), "1");
  EXPECT_EQ(text("rate_value"), "50 %");
  // The win came before the loss, so the current streak is back at 0 while the best stays at 1.
  EXPECT_EQ(text("streak_value"), "0");
  EXPECT_EQ(text("best_streak_value"), "1");
  EXPECT_EQ(text("best_time_value"), "2:05");
  EXPECT_EQ(text("fewest_value"), "98");
  EXPECT_FALSE(visible("month_value")) << "the month rows belong to the daily page";

  tapNode("tab_1");
  EXPECT_EQ(text("played_value"), "1");
  // 400 seconds = 6 * 60 + 40.
  EXPECT_EQ(text("best_time_value"), "6:40");
  tapNode("tab_daily");
  EXPECT_EQ(text("played_value"), "0");
  // With no games played there is no rate to work out, so a dash stands in place of a percentage.
  EXPECT_EQ(text("rate_value"), "-");
  EXPECT_EQ(text("best_time_value"), "-");
  EXPECT_TRUE(visible("month_value"));
  EXPECT_EQ(text("month_value"), "1") << "days won this month, as the calendar has them";

  // The confirmation's buttons do nothing while it is hidden.
  tapNode("tab_3");
  // The hidden button is tapped at its centre in world coordinates, so the touch really lands
  // where it would be if shown.
  eng::Node* yes = find("confirm_yes");
  ASSERT_NE(yes, nullptr);
  const eng::Size size = yes->getContentSize();
  app().tap(yes->convertToWorldSpace({size.width / 2, size.height / 2}));
  app().step();
  EXPECT_EQ(record->line(StatKind::BetDrawThree).played, 2);

  // Reset by itself only opens the confirmation; the record must stay intact until yes is tapped.
  tapNode("reset");
  settleDialog();
  EXPECT_TRUE(visible("confirm"));
  tapNode("confirm_no");
  EXPECT_FALSE(visible("confirm"));
  EXPECT_EQ(record->line(StatKind::BetDrawThree).played, 2) << "kept";
  tapNode("reset");
  settleDialog();
  tapNode("confirm_yes");
  // The total spans the kinds, so the draw-one game must be gone as well, although the draw-three
  // page was the one showing.
  EXPECT_EQ(record->total(), StatLine{});
  EXPECT_EQ(text("played_value"), "0");
  restart();
  EXPECT_EQ(Statistics::getInstance()->total(), StatLine{}) << "the reset is stored";
}

TEST_F(Delight, TheHintGlidesACopyOfTheMarkedCardToWhereTheMoveWouldPutIt) {
  DataManager::getInstance()->setisAutoHint(true);
  // The seed has to be set before the tap on play, which starts the deal.
  Start::setNextDealSeed(12);
  tapNode("play");
  ASSERT_NE(running<GameScene>(), nullptr);
  HintGlide* glide = nullptr;
  // Stepping frame by frame catches the copy as soon as it exists, while it is still hidden at its
  // starting place; one long advance could miss that.
  for (int frame = 0; frame < 600 && glide == nullptr; ++frame) {
    app().step();
    glide = findLayer<HintGlide>(scene());
  }
  ASSERT_NE(glide, nullptr) << "the hint after the deal shows its move";
  auto* finder = dynamic_cast<Notice*>(Command::getInstance()->getNotice());
  ASSERT_NE(finder, nullptr);
  Solitaire* hinted = finder->getHinted();
  ASSERT_NE(hinted, nullptr);
  EXPECT_EQ(glide->getSpriteFrame(), eng::SpriteFrameCache::getInstance().getSpriteFrameByName(hinted->getname()))
      << "a copy of the marked card's face, even while the card still turns over";
  EXPECT_EQ(glide->getPosition(), hinted->getOripos()) << "starting where the card rests";
  EXPECT_FALSE(glide->isVisible()) << "it waits for the cards in flight to land";
  // The copy waits, glides, then fades. The extra 0.02 s carries the clock just past the wait, so
  // the next advance by kGlide ends just after landing, early in the fade.
  app().advance(HintGlide::kWait + 0.02f);
  EXPECT_TRUE(glide->isVisible());
  EXPECT_LT(glide->getOpacity(), 255) << "translucent";
  // The copy leaves its parent after fading; this extra reference keeps the pointer valid for the
  // getParent() check and is given back right after it.
  glide->retain();
  app().advance(HintGlide::kGlide);
  const eng::Vec2 landed = glide->getPosition();
  app().advance(HintGlide::kFade + 0.1f);
  EXPECT_EQ(glide->getParent(), nullptr) << "then it fades away";
  glide->release();

  // The same hint refreshed with nothing changed is not shown again.
  finder->update();
  app().advance(0.1f);
  EXPECT_EQ(findLayer<HintGlide>(scene()), nullptr);

  // Playing the hinted card puts it where its copy went.
  Zone* pile = hinted->getZone();
  // The card's index is needed to find its touch point and must be looked up before the tap moves
  // it. If the card is not in the pile, the loop stops at size() and the assertion fails.
  size_t place = 0;
  while (place < pile->size() && pile->getVector()->at(place) != hinted) ++place;
  ASSERT_LT(place, pile->size());
  TablePlayer player(app());
  app().tap(TablePlayer::touchPoint(pile, place));
  player.settle();
  ASSERT_NE(hinted->getZone(), pile) << "the hinted card moved";
  // Resting places are compared, with more room sideways, two fan steps, than in height.
  EXPECT_NEAR(hinted->getOripos().x, landed.x, 2 * kFanStep);
  EXPECT_NEAR(hinted->getOripos().y, landed.y, 1.0f);
}

TEST_F(Delight, TheFirstGameGuideFollowsThePlayerAndNeverReturnsOnceDismissed) {
  Start::setNextDealSeed(12);
  tapNode("play");
  app().advance(3.0f);
  guide* steps = findLayer<guide>(scene());
  ASSERT_NE(steps, nullptr) << "a fresh install's first game is guided";
  EXPECT_EQ(steps->getStep(), 0);
  EXPECT_EQ(text("guide_title"), "Draw");
  const eng::Vec2 stock = Command::getInstance()->getWaste()->getZone();
  eng::Node* arrow = nullptr;
  // The loop keeps the last child that is a sprite, so a further sprite added to the guide after
  // the arrow would be picked up instead.
  for (eng::Node* child : steps->getChildren()) {
    if (dynamic_cast<eng::Sprite*>(child) != nullptr) arrow = child;
  }
  ASSERT_NE(arrow, nullptr);
  EXPECT_NEAR(arrow->getPositionX(), stock.x, 0.5f) << "the arrow points at the stock";
  EXPECT_LT(arrow->getPositionY(), stock.y);

  // A dialog opened over the table stands over the guide: a tap where the guide's button lies is the dialog's.
  tapNode("setting");
  // The dialog must have finished opening before the tap, or the check would not show which layer
  // takes the touch.
  app().advance(0.5f);
  eng::Node* next = find("guide_next");
  ASSERT_NE(next, nullptr);
  const eng::Size nextSize = next->getContentSize();
  app().tap(next->convertToWorldSpace({nextSize.width / 2, nextSize.height / 2}));
  app().advance(0.5f);
  EXPECT_EQ(steps->getStep(), 0) << "the guide under the settings dialog took the tap";
  setting* settings = findLayer<setting>(scene());
  ASSERT_NE(settings, nullptr);
  // Closing takes app time as well, and the table can only be played once the dialog has gone.
  settings->close();
  app().advance(0.5f);
  ASSERT_EQ(findLayer<setting>(scene()), nullptr);

  TablePlayer player(app());
  // The guide moves on in two ways: here by the player making the move it asks for, below by its
  // own button.
  player.perform(Move{Move::Draw});
  EXPECT_EQ(steps->getStep(), 1) << "drawing moves the guide on";
  EXPECT_EQ(text("guide_title"), "Move");
  tapNode("guide_next");
  EXPECT_EQ(steps->getStep(), 2);
  auto* button = dynamic_cast<eng::ui::Button*>(find("guide_next"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getTitleText(), "Got it") << "the button's title on the last step";
  // Reaching the last step does not store anything yet; the flag is set when the guide is
  // dismissed.
  EXPECT_FALSE(DataManager::getInstance()->getGuideDone());
  tapNode("guide_next");
  app().step();
  EXPECT_EQ(findLayer<guide>(scene()), nullptr);
  EXPECT_TRUE(DataManager::getInstance()->getGuideDone());

  // Home and a new game: no guide, also after a relaunch.
  tapNode("exit");
  app().advance(0.5f);
  tapNode("yes");
  app().advance(0.5f);
  tapNode("collect");
  app().advance(5.0f);
  // The restart shows that the dismissal was stored and not just held in memory; the new seed is
  // set after it, right before the second deal.
  restart();
  Start::setNextDealSeed(13);
  tapNode("play");
  app().advance(3.0f);
  ASSERT_NE(running<GameScene>(), nullptr);
  EXPECT_EQ(findLayer<guide>(scene()), nullptr);
}

TEST_F(Delight, SkippingTheGuideEndsItForGood) {
  Start::setNextDealSeed(12);
  tapNode("play");
  app().advance(3.0f);
  ASSERT_NE(findLayer<guide>(scene()), nullptr);
  // Skipping on the first step must leave the same stored flag as going through to the end.
  tapNode("guide_skip");
  app().step();
  EXPECT_EQ(findLayer<guide>(scene()), nullptr);
  EXPECT_TRUE(DataManager::getInstance()->getGuideDone());
}

}  // namespace
}  // namespace e2e
