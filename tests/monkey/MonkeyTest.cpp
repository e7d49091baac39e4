// The monkey: 20,000 random inputs per seed on whatever screen is showing (home, store, settings, the daily
// calendar, dialogs, the table): taps on the buttons a player sees, taps anywhere, drags of cards, the back key
// and short waits, most of them while animations are still running. After every frame at rest on the table
// the board must hold, and nothing may crash (this test runs under AddressSanitizer and UBSan in CI).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "BackKey.h"
#include "DateUtils.h"
#include "board/BoardInvariant.h"
#include "e2e/GameFixture.h"
#include "engine/ui/Widget.h"

namespace monkey {
namespace {

constexpr int kInputs = 20000;

void collectButtons(eng::Node* node, std::vector<eng::ui::Widget*>& out) {
  if (!node->isVisible()) return;
  if (auto* w = dynamic_cast<eng::ui::Widget*>(node); w && w->isTouchEnabled() && w->isEnabled()) out.push_back(w);
  for (eng::Node* child : node->getChildren()) collectButtons(child, out);
}

class Monkey : public e2e::GameTest, public ::testing::WithParamInterface<int> {
 protected:
  Monkey() {
    frameWidth = 540;
    frameHeight = 960;
    // Thousands of durable store writes: on a memory file system where there is one, so the walk waits on
    // no disk.
    if (std::filesystem::is_directory("/dev/shm")) {
      std::string pattern = "/dev/shm/solitaire-monkey-XXXXXX";
      if (mkdtemp(pattern.data()) != nullptr) dataDir = pattern;
    }
  }
  void TearDown() override {
    e2e::GameTest::TearDown();
    DateUtils::getInstance()->setFixedTime(0);
  }
  ~Monkey() override {
    std::error_code ec;
    if (!dataDir.empty()) std::filesystem::remove_all(dataDir, ec);
  }

  eng::Vec2 anywhere() {
    const eng::Size s = eng::Director::getInstance()->getVisibleSize();
    std::uniform_real_distribution<float> x(0, s.width), y(0, s.height);
    return {x(rng_), y(rng_)};
  }

  eng::Vec2 anyButton() {
    // A dialog on top takes the touches: its own buttons are the ones a player can press.
    std::vector<eng::ui::Widget*> buttons;
    eng::Node* dialog = BackKey::topmostDialog();
    collectButtons(dialog != nullptr ? dialog : eng::Director::getInstance()->getRunningScene(), buttons);
    if (buttons.empty()) return anywhere();
    eng::ui::Widget* w = buttons[rng_() % buttons.size()];
    const eng::Size size = w->getContentSize();
    return w->convertToWorldSpace({size.width / 2, size.height / 2});
  }

  bool onTable() { return running<GameScene>() != nullptr && Command::getInstance()->getWaste() != nullptr; }

  eng::Vec2 anyCard() {
    std::vector<Zone*> piles = board::allPiles();
    for (int tries = 0; tries < 10; ++tries) {
      Zone* pile = piles[rng_() % piles.size()];
      if (pile != nullptr && !pile->empty()) return pile->getVector()->at(rng_() % pile->size())->getPosition();
    }
    return anywhere();
  }

  // Nothing on the table moves and touches are taken: the frame shows the board as it stands.
  bool atRest() {
    if (!eng::Director::getInstance()->getTouchDispatcher()->isEnabled()) return false;
    for (Zone* pile : board::allPiles()) {
      if (pile == nullptr) return false;
      for (Solitaire* card : *pile->getVector())
        if (card->getNumberOfRunningActions() > 0) return false;
    }
    return true;
  }

  std::mt19937 rng_{static_cast<unsigned>(GetParam())};
};

TEST_P(Monkey, RandomInputsOnEveryScreenNeverBreakTheBoard) {
  // The same walk every run: a fixed clock, and every deal drawn from the seed and the input it starts on.
  DateUtils::getInstance()->setFixedTime(1781524800);  // 15 June 2026, 12:00 UTC
  numManager::getInstance()->setdiamon_num(1000000);
  numManager::getInstance()->setcoin_num(100000000);
  int tableFrames = 0, checks = 0;
  std::set<std::string> screens;
  for (int input = 0; input < kInputs; ++input) {
    Start::setNextDealSeed(GetParam() * 100000L + input);
    const unsigned kind = rng_() % 20;
    if (kind < 8) {
      app().tap(anyButton());
    } else if (kind < 11 && onTable()) {
      app().tap(anyCard());
    } else if (kind < 13 && onTable()) {
      app().drag(anyCard(), anyCard(), 1 + static_cast<int>(rng_() % 3));
    } else if (kind < 15) {
      app().tap(anywhere());
    } else if (kind == 15) {
      BackKey::handle();
    } else {
      app().advance(0.05f * static_cast<float>(rng_() % 6));  // a pause: animations run on or end
    }
    app().step();
    for (eng::Node* layer : eng::Director::getInstance()->getRunningScene()->getChildren())
      screens.insert(typeid(*layer).name());
    if (eng::Node* dialog = BackKey::topmostDialog()) screens.insert(typeid(*dialog).name());
    if (onTable()) {
      ++tableFrames;
      if (atRest()) {
        ++checks;
        ASSERT_TRUE(board::BoardInvariant(true)) << "seed " << GetParam() << ", input " << input;
      }
    }
  }
  std::printf("seed %d: %d frames on the table, %d at rest checked, %zu kinds of screen and dialog\n", GetParam(),
              tableFrames, checks, screens.size());
  if (std::getenv("MONKEY_SCREENS"))
    for (const std::string& s : screens) std::printf("  %s\n", s.c_str());
  // The monkey got to the table and saw it at rest (a sanity check of the walk itself).
  EXPECT_GT(tableFrames, 0);
  EXPECT_GT(checks, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Range(1, 21));

}  // namespace
}  // namespace monkey
