#pragma once
// The real game on the headless engine with a game on the table, and what the dialog tests need on
// top of it: the sounds played, the layers of a kind in the running scene, taps on the nodes a
// player sees and on the dimmed backdrop around a panel.
#include <numeric>
#include <string>
#include <vector>

#include "engine/AudioPlayer.h"
#include "engine/NullAudioPlayer.h"
#include "tests/e2e/GameFixture.h"
#include "tests/e2e/TablePlayer.h"

#include "DailyControl.h"
#include "Solitaire.h"
#include "Zone.h"

namespace dialogs_test {

// Deals for stake 500 in draw-three from this seed have a winning line the planner finds.
constexpr long kPlayableSeed = 12;

template <class T>
void collectLayers(eng::Node* root, std::vector<T*>& out) {
  if (root == nullptr) return;
  if (auto* hit = dynamic_cast<T*>(root)) out.push_back(hit);
  for (eng::Node* child : root->getChildren()) collectLayers(child, out);
}

class DialogTest : public e2e::GameTest {
 protected:
  eng::Scene* scene() const { return eng::Director::getInstance()->getRunningScene(); }

  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> found;
    collectLayers(scene(), found);
    return found;
  }

  template <class T>
  T* one() const {
    std::vector<T*> found = all<T>();
    return found.size() == 1 ? found.front() : nullptr;
  }

  eng::NullAudioPlayer* audio() const { return dynamic_cast<eng::NullAudioPlayer*>(eng::AudioPlayer::getInstance()); }

  std::vector<std::string> effects() const {
    std::vector<std::string> names;
    for (const auto& call : audio()->calls()) {
      if (call.op == "playEffect") names.push_back(call.file);
    }
    return names;
  }

  // A bet game at the home screen's stake of 500, dealt and ready to play.
  void startBet(long seed = kPlayableSeed) {
    if (running<Start>() == nullptr) {
      eng::Director::getInstance()->replaceScene(Start::createScene(wininfo{}));
      app().step();
    }
    Start::setNextDealSeed(seed);
    tapNode("play");
    ASSERT_NE(running<GameScene>(), nullptr);
    app().advance(3.0f);  // the deal animation
  }

  // A daily challenge on a fixed deal: stock 1-24, then the columns.
  void startDaily() {
    // As in the game, a table is left for another screen before a new one is built.
    if (running<GameScene>() != nullptr) {
      eng::Director::getInstance()->replaceScene(Start::createScene(wininfo{}));
      app().step();
    }
    DailyControl::getInstance()->selectDay(YMD{2026, 12, 24});
    std::vector<int> deal(52);
    std::iota(deal.begin(), deal.end(), 1);
    eng::Director::getInstance()->replaceScene(GameScene::createScene(deal.data(), GameMode_Daily, "2026-12-24", 0));
    app().step();
    ASSERT_NE(running<GameScene>(), nullptr);
    app().advance(3.0f);
  }

  // Taps a table button and lets the dialog pop in and its carousels settle.
  void open(const std::string& tableButton) {
    tapNode(tableButton);
    app().advance(0.35f);
  }

  // The dimmed backdrop is covered by the panel in its middle: a tap near the corner reaches it.
  void tapBackdrop() {
    waitUntilTapsAreTaken();
    app().tap({8, 8});
    app().step();
  }

  // Every card on the table, whatever its pile.
  std::vector<Solitaire*> cards() const {
    std::vector<Solitaire*> out;
    Command* c = Command::getInstance();
    std::vector<Zone*> piles = {c->getWaste(), c->getHand()};
    for (auto* f : c->foundations()) piles.push_back(f);
    for (auto* t : c->tables()) piles.push_back(t);
    for (Zone* pile : piles) {
      for (Solitaire* card : *pile->getVector()) out.push_back(card);
    }
    return out;
  }
};

}  // namespace dialogs_test
