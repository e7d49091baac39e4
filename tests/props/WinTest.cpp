// The settlement of a finished game, the win dialog in its bet and daily forms, and the payout on the home screen.
#include "PropsFixture.h"

#include <functional>

#include "engine/SpriteFrameCache.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"

#include "DataManager.h"
#include "win.h"

namespace props {
namespace {

// Plays games to their end on the real table and follows the reward from the settlement to the
// balances. A test counts cards home through finish(), which opens the win dialog, then reads the
// dialog's record and pictures and taps collect; that returns to the home screen, where the payout
// runs as the clock advances. The record and the earned coins live in the shared economy object,
// so they outlast the dialog and the table. Balances must stay as they were until collect is
// tapped. The last test hands records to the economy directly, without a game.
win* winDialog() {
  GameScene* t = Command::getInstance()->getGameScene();
  return t != nullptr ? dynamic_cast<win*>(t->getChildByName("win")) : nullptr;
}

// Gives nullptr for a node that is no sprite. The tests compare frames by address, so a title or
// logo must use the very frame object held by the cache.
eng::SpriteFrame* frameOf(eng::Node* node) {
  auto* sprite = dynamic_cast<eng::Sprite*>(node);
  return sprite != nullptr ? sprite->getSpriteFrame() : nullptr;
}

eng::SpriteFrame* frame(const char* name) { return eng::SpriteFrameCache::getInstance().getSpriteFrameByName(name); }

class WinTest : public PropsTest {
 protected:
  // What the controller does for each card that reaches a foundation, then its call at the end of the game.
  win* finish(int cardsHome) {
    // The cards have to be counted before win() is called, because the settlement works from that
    // count.
    for (int i = 0; i < cardsHome; ++i) economy()->foundationAddSolitaire(eng::Vec2{400, 600});
    table()->win();
    advance(0.3f);
    return winDialog();
  }
  eng::Node* collectButton() { return find("collect"); }
};

TEST_F(WinTest, BetSettlementPaysFivePercentPerCardWithTheBonusAndCollectPaysItAtHome) {
  struct Case {
    int stake, cards, coins;
    double expFactor;
    const char* shown;
  };
  // A card earns 5% of the stake, then the bonus multiplies the sum: 500 gives 25 a card, 52 cards
  // make 1300, times 1.5 is 1950. With 1500, 19 cards make 1425 without a bonus, and 20 make 1500,
  // times 1.2 is 1800. So the rows stand on both sides of the step at 20 cards.
  for (Case c : {Case{500, 52, 1950, 1.5, "+1,950"}, Case{1500, 19, 1425, 1.0, "+1,425"},
                 Case{1500, 20, 1800, 1.2, "+1,800"}, Case{500, 30, 900, 1.2, "+900"}, Case{500, 0, 0, 1.0, "+0"}}) {
    SCOPED_TRACE("stake " + std::to_string(c.stake) + ", " + std::to_string(c.cards) + " cards home");
    startGame(GameMode_Bet, c.stake);
    // Read after the deal, so the difference at the end holds the payout alone.
    const long long coinsBefore = economy()->getcoin_num();
    const int rowExp = economy()->getCurBetInfo().exp;
    // With a row of 0 the experience check below would hold for any factor.
    ASSERT_GT(rowExp, 0);
    win* dialog = finish(c.cards);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), 902);
    EXPECT_EQ(dialog->getInfo().mode, GameMode_Bet);
    EXPECT_EQ(dialog->getInfo().coin, c.coins);
    // The product is narrowed to float and then cut to a whole number, not rounded: 7 times 1.5 is
    // 10.5 and gives 10. The order of the casts matters, as the narrowing can lift a product just
    // below a whole number up to it.
    EXPECT_EQ(dialog->getInfo().exp, static_cast<int>(static_cast<float>(rowExp * c.expFactor)));
    EXPECT_EQ(dialog->getInfo().diamond, 0);
    eng::Node* coinText = dialog->findChild("coin_text");
    EXPECT_EQ(text(coinText), c.shown);
    // The coin picture stands 60 past the end of the number, so it has to move with the number's
    // length.
    EXPECT_FLOAT_EQ(coinText->getChildByName("win_jinbi")->getPositionX(), coinText->getContentSize().width + 60);
    EXPECT_EQ(text(dialog->findChild("exp_text")), "+" + numManager::format_thousands_separator(dialog->getInfo().exp));
    EXPECT_EQ(economy()->getcoin_num(), coinsBefore) << "nothing is paid before collect";

    // A short wait: the scene must already have changed, while the payout gets its time further
    // down.
    tap(collectButton(), 0.1f);
    EXPECT_EQ(Command::getInstance()->getGameScene(), nullptr) << "the table gave way to the home screen";
    EXPECT_NE(dynamic_cast<Start*>(eng::Director::getInstance()->getRunningScene()->getChildren().front()), nullptr);
    advance(3);
    EXPECT_EQ(economy()->getcoin_num(), coinsBefore + c.coins);
    // The stored balance must agree with the one in memory.
    EXPECT_EQ(DataManager::getInstance()->getCoinnum(), coinsBefore + c.coins);
  }
}

TEST_F(WinTest, AGameIsSettledOnceHoweverOftenItIsAskedAndCollectedOnce) {
  startGame(GameMode_Bet, 500);
  for (int i = 0; i < 30; ++i) economy()->foundationAddSolitaire(eng::Vec2{400, 600});
  // The player leaves the game and confirms: the leave-game dialog settles it and shows the win dialog...
  tap("exit");
  tap("yes");
  // 30 cards at 25 each make 750, times 1.2 is 900. A second bonus would make it 1080.
  ASSERT_EQ(economy()->getEarnedCoins(), 900.0f);
  // ...and the end of the game asks again.
  table()->win();
  advance(0.3f);
  int dialogs = 0;
  // A std::function, so that the lambda can call itself by name. It walks the whole tree because
  // the dialogs need not be direct children of the table.
  std::function<void(eng::Node*)> count = [&](eng::Node* node) {
    if (auto* w = dynamic_cast<win*>(node)) {
      ++dialogs;
      EXPECT_EQ(w->getInfo().coin, 900);
    }
    for (eng::Node* child : node->getChildren()) count(child);
  };
  count(table());
  // One dialog comes from leaving the game and one from win(). Both are allowed, as long as they
  // carry the same 900 coins.
  EXPECT_EQ(dialogs, 2);
  EXPECT_EQ(economy()->getEarnedCoins(), 900.0f) << "the bonus was applied twice";
  EXPECT_EQ(economy()->getWininfo().coin, 900);

  const long long before = economy()->getcoin_num();
  eng::Node* collect = collectButton();
  // The point is worked out before the first tap, which may take the button away with its scene.
  // The taps go straight to the app because the fixture's tap() would advance the clock between
  // them.
  const eng::Vec2 at = collect->convertToWorldSpace(
      eng::Vec2{collect->getContentSize().width / 2, collect->getContentSize().height / 2});
  app().tap(at);
  app().tap(at);  // two taps before the scene changes carry the record home once
  advance(3);
  EXPECT_EQ(economy()->getcoin_num(), before + 900);
}

TEST_F(WinTest, ACardLandingAfterTheSettlementIsCountedWithoutDoublingTheBonus) {
  startGame(GameMode_Bet, 1500);
  for (int i = 0; i < 19; ++i) economy()->foundationAddSolitaire(eng::Vec2{400, 600});
  // Asking for the record settles the game: 19 cards at 75 make 1425, with no bonus yet.
  EXPECT_EQ(economy()->getWininfo().coin, 1425);
  economy()->foundationAddSolitaire(eng::Vec2{400, 600});
  // The 20th card brings the sum to 1500 and the factor to 1.2, hence 1800. The record is worked
  // out again from the cards, and asking once more must not multiply it to 2160.
  EXPECT_EQ(economy()->getWininfo().coin, 1800);
  EXPECT_EQ(economy()->getWininfo().coin, 1800);
  economy()->clear();  // the next game starts unsettled
  EXPECT_EQ(economy()->getWininfo().coin, 0);
}

TEST_F(WinTest, BetFormTitleLogoAndSoundFollowTheCardsHome) {
  struct Case {
    int cards;
    const char* title;  // nullptr: the layout's own ribbon, with its words
    const char* logo;   // the picture in the glow
    bool sparkle;
    const char* sound;
    const char* result;
  };
  // A full 52, both sides of the step at 20, and a single card for the singular wording.
  for (Case c : {Case{52, "2-megawin.png", "2-150.png", true, "mega_win.mp3", "Well played!"},
                 Case{20, "2-bigwin.png", "ui/icon_trophy.png", false, "small_win.mp3", "20 cards home"},
                 Case{19, nullptr, "ui/coins_3.png", false, "small_win.mp3", "19 cards home"},
                 Case{1, nullptr, "ui/coins_3.png", false, "small_win.mp3", "1 card home"}}) {
    SCOPED_TRACE(std::to_string(c.cards) + " cards home");
    startGame(GameMode_Bet, 500);
    eng::Director::getInstance()->getTouchDispatcher()->setEnabled(false);  // as an automatic move leaves it
    // Cleared after the deal, so the table's own sounds are not counted.
    audio()->clear();
    win* dialog = finish(c.cards);
    ASSERT_NE(dialog, nullptr);
    eng::Node* title = dialog->findChild("title");
    eng::Node* logo = dialog->findChild("logo");
    if (c.title != nullptr) {
      EXPECT_EQ(frameOf(title), frame(c.title));
    } else {
      EXPECT_EQ(frameOf(title), frame("ui/ribbon_green.png"));
    }
    // Every ribbon carries a title: words on the plain one, drawn into the big-win and mega-win ones.
    EXPECT_EQ(dialog->findChild("title_text")->isVisible(), c.title == nullptr);
    EXPECT_TRUE(logo->isVisible());
    EXPECT_EQ(frameOf(logo), frame(c.logo));
    EXPECT_EQ(text(dialog->findChild("result_text")), c.result);
    EXPECT_EQ(dialog->findChild("Particle")->isVisible(), c.sparkle);
    EXPECT_EQ(played(c.sound), 1);
    // The sound of the other kind of win must stay silent.
    EXPECT_EQ(played(c.cards == 52 ? "small_win.mp3" : "mega_win.mp3"), 0);
    // Touches were switched off before the game ended, so the way to the dialog must switch them
    // on again; otherwise collect could not be tapped.
    EXPECT_TRUE(eng::Director::getInstance()->getTouchDispatcher()->isEnabled());
    EXPECT_FALSE(eng::AudioPlayer::getInstance()->isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(dialog->findChild("win")->getScaleX(), 1.0f) << "popped in and settled";
  }
}

TEST_F(WinTest, DailyFirstWinStoresTheDayAndPaysFiftyDiamondsARepeatWinPaysNothing) {
  DateUtils::getInstance()->setFixedTime(1798000000);  // a fixed "today"
  const YMD today = DateUtils::getInstance()->getCurrentYMD();
  // The win is stored under the selected day. The fixture passes the same date string for every
  // daily game, so this call, made before the deal, decides the day.
  DailyControl::getInstance()->selectDay(today);
  startGame(GameMode_Daily);
  const long long diamonds = economy()->getdiamon_num();
  // No cards are needed: the daily reward does not depend on the count.
  win* dialog = finish(0);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(text(dialog->findChild("diamond_text")), "+ 50");
  EXPECT_EQ(dialog->getInfo().diamond, 50);
  // The first flag marks the day as solved, the second is the crown for winning it on the day
  // itself.
  EXPECT_EQ(DataManager::getInstance()->getDayData(today), (DayData{true, true}));
  EXPECT_EQ(economy()->getdiamon_num(), diamonds);
  audio()->clear();
  tap(collectButton(), 0.1f);
  EXPECT_EQ(played("button_ok.mp3"), 1);
  advance(3);
  EXPECT_EQ(economy()->getdiamon_num(), diamonds + 50);

  // The same day again, still selected.
  startGame(GameMode_Daily);
  dialog = finish(0);
  ASSERT_NE(dialog, nullptr);
  EXPECT_NE(dialog->findChild("again_text"), nullptr) << "the form without diamonds";
  // The repeat form leaves the diamond text out altogether instead of showing a zero.
  EXPECT_EQ(dialog->findChild("diamond_text"), nullptr);
  EXPECT_EQ(dialog->getInfo().diamond, 0);
  audio()->clear();
  tap(collectButton(), 0.1f);
  EXPECT_EQ(played("button_ok.mp3"), 0) << "this form collects without a sound";
  advance(3);
  EXPECT_EQ(economy()->getdiamon_num(), diamonds + 50);

  // A past day won later is solved without the crown.
  const YMD past{today.year - 1, today.month, 1};
  // Day 1 exists in every month, so the date a year back is valid even when today is 29 February.
  DailyControl::getInstance()->selectDay(past);
  startGame(GameMode_Daily);
  ASSERT_NE(finish(0), nullptr);
  EXPECT_EQ(DataManager::getInstance()->getDayData(past), (DayData{true, false}));
}

TEST_F(WinTest, PayoutGoesCoinsExperienceDiamondsAndAnEmptyRecordPaysNothing) {
  numManager* e = economy();
  const long long coins = e->getcoin_num();
  const long long diamonds = e->getdiamon_num();
  audio()->clear();
  // The amounts are deliberately not zero: it is the mode that marks this record as empty.
  e->updateReward(wininfo{GameMode_None, 500, 50, 5});
  advance(3);
  EXPECT_EQ(e->getcoin_num(), coins);
  EXPECT_EQ(e->getdiamon_num(), diamonds);
  EXPECT_TRUE(audio()->calls().empty());

  e->updateReward(wininfo{GameMode_Bet, 120, 40, 3});
  // Checked before the clock moves: coins and diamonds are credited within the call, whatever the
  // animations do later.
  EXPECT_EQ(e->getcoin_num(), coins + 120);
  EXPECT_EQ(e->getdiamon_num(), diamonds + 3);
  // firstPlayed() gives -1 for a sound never heard, which would pass the order check below.
  EXPECT_GE(firstPlayed("coin.mp3"), 0);
  EXPECT_LT(firstPlayed("coin.mp3"), firstPlayed("gem.mp3"));
  advance(3);
  EXPECT_GT(e->getExp(), 0.0f) << "the experience reached the bar";

  audio()->clear();
  // Here the mode is a real one and only the amounts are zero.
  e->updateReward(wininfo{GameMode_Daily, 0, 0, 0});
  EXPECT_TRUE(audio()->calls().empty()) << "nothing to pay, nothing heard";
}

}  // namespace
}  // namespace props
