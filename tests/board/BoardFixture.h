#pragma once
// A small test table: the thirteen piles at fixed anchors, a given 52-card deal laid out with the
// same calls the table scene makes, and the real engine driven headless (taps, drags, the clock).
#include "GameSingletons.h"
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/AudioPlayer.h"
#include "engine/NullAudioPlayer.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchDispatcher.h"
#include "engine/headless/HeadlessApp.h"

#include "AudioEngine.h"
#include "Back.h"
#include "BoardInvariant.h"
#include "Command.h"
#include "DataManager.h"
#include "Flips.h"
#include "GameScene.h"
#include "IButton.h"
#include "Notice.h"
#include "Prop.h"
#include "numManager.h"

namespace board {

using Deal = std::array<int, 52>;

// Anchors in the order foundations 1-4, columns 1-7, stock, drawn cards.
inline const eng::Vec2 kAnchors[GameScene::kPiles] = {{70, 1000}, {188, 1000}, {306, 1000}, {424, 1000}, {70, 840},
                                                      {188, 840}, {306, 840},  {424, 840},  {542, 840},  {660, 840},
                                                      {778, 840}, {778, 1000}, {560, 1000}};

// The table scene without its layouts: piles at fixed anchors, and a record of what the
// controller asked it to show.
class TestTable : public GameScene {
 public:
  static TestTable* create(const Deal& deal) {
    auto* t = new TestTable();
    if (t->initTable(deal)) {
      t->autorelease();
      return t;
    }
    delete t;
    return nullptr;
  }
  bool initTable(const Deal& deal) {
    if (!eng::Layer::init()) return false;
    Command* command = Command::getInstance();
    flips = Flips::create(command->getFlipMode());
    addChild(flips);
    flips->setPosition(kAnchors[11]);
    flips->hide();
    command->setFlips(flips);
    undoButton = Prop::create(nullptr, prop_undo);
    addChild(undoButton);
    Back::getInstance()->setBackBtn(undoButton);
    collect = eng::Sprite::create();
    collect->setName("Collect");
    collect->setVisible(false);
    addChild(collect, 901);
    command->setCollectbtn(collect);
    eng::Node* addFlip = eng::Sprite::create();
    addFlip->setContentSize({80, 80});
    addFlip->setPosition(700, 600);
    eng::Node* price = eng::Node::create();
    price->setName("diamon_text");
    addFlip->addChild(price);
    addChild(addFlip, 900);
    extraPass = IButton::create(addFlip);
    addChild(extraPass, 809);
    extraPass->hide();
    command->setAddFlipBtn(extraPass);
    createPiles(kAnchors);
    dealCards(this, deal.data(), 0, 0);
    return true;
  }
  void start() { initnotice(); }

  void showSolved() override { ++solvedShown; }
  void showNomoreMoves() override { ++nomoreShown; }
  void win() override { ++wins; }
  void canUnlockAtoCollect() override {}
  // The mirrored table: every pile anchor reflected about the middle of the screen.
  void changeHandMode() override {
    for (Zone* pile : allPiles()) pile->setZone({852 - pile->getZone().x, pile->getZone().y});
  }

  Flips* flips = nullptr;
  Prop* undoButton = nullptr;
  eng::Node* collect = nullptr;
  IButton* extraPass = nullptr;
  int solvedShown = 0;
  int nomoreShown = 0;
  int wins = 0;
};

class TestApp : public eng::Application {
 public:
  bool applicationDidFinishLaunching() override {
    eng::Director::getInstance()->runWithScene(eng::Scene::create());
    return true;
  }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
};

// Deals in which every position not named holds the remaining cards in ascending order.
inline Deal makeDeal(const std::vector<std::pair<int, int>>& fixed) {
  Deal deal{};
  std::vector<bool> used(53, false);
  for (auto [pos, card] : fixed) {
    deal[static_cast<size_t>(pos)] = card;
    used[static_cast<size_t>(card)] = true;
  }
  int next = 1;
  for (size_t i = 0; i < 52; ++i) {
    if (deal[i] != 0) continue;
    while (used[static_cast<size_t>(next)]) ++next;
    deal[i] = next;
    used[static_cast<size_t>(next)] = true;
  }
  return deal;
}

// Deal positions of the column tops, columns 1-7.
inline constexpr int kColumnTop[7] = {24, 26, 29, 33, 38, 44, 51};

inline int card(int rank, int suit) { return suit + 4 * rank - 4; }

class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_support::resetGameSingletons();
    // The table runs without its pictures here; keep the log for the assertions that read it.
    eng::setLogHook([this](const std::string& line) { logLines.push_back(line); });
    app_ = std::make_unique<TestApp>();
    headless_ = std::make_unique<eng::HeadlessApp>(*app_);
    if (audio() != nullptr) audio()->clear();
    // The card pictures, when the resources have been built.
    for (int i = 0; i < 4; ++i) {
      std::string sheet = "RES/00" + std::to_string(i);
      eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet + ".plist", sheet + ".png");
    }
  }

  void TearDown() override {
    eng::Director::getInstance()->replaceScene(eng::Scene::create());
    headless_->step();
    EXPECT_EQ(Command::getInstance()->getTable1(), nullptr) << "the game was not ended with its scene";
    headless_.reset();
    app_.reset();
    test_support::resetGameSingletons();
    eng::setLogHook(nullptr);
  }

  // Lays out the deal, runs the deal animation and lets it settle.
  void startGame(const Deal& deal, FlipMode mode = DrawOne, bool autoMoves = false, bool hints = false) {
    DataManager::getInstance()->setisAutoCollect(autoMoves);
    DataManager::getInstance()->setisAutoHint(hints);
    numManager::getInstance()->setGameMode(GameMode_Bet);
    Command::getInstance()->setFlipMode(mode);
    eng::Scene* scene = eng::Scene::create();
    table = TestTable::create(deal);
    scene->addChild(table);
    eng::Director::getInstance()->replaceScene(scene);
    headless_->step();
    table->start();
    settle();
  }

  void advance(float seconds) { headless_->advance(seconds); }
  // Long enough for any flight, flip, automatic chain or collect to finish.
  void settle(float seconds = 12.0f) { headless_->advance(seconds); }

  Command* cmd() { return Command::getInstance(); }
  eng::HeadlessApp& app() { return *headless_; }

  Solitaire* find(int index) {
    for (Zone* pile : allPiles()) {
      for (Solitaire* c : *pile->getVector()) {
        if (c->getIndex() == index) return c;
      }
    }
    return nullptr;
  }
  eng::Vec2 at(int index) { return find(index)->getPosition(); }
  // Where a finger touches the card: its centre, or the visible strip of a covered column card.
  eng::Vec2 touchPoint(int index) {
    Solitaire* c = find(index);
    eng::Vec2 p = c->getPosition();
    if (c->getZone()->top() != c && c->getZone()->getArea() == AreaTable) p.y += 50;
    return p;
  }
  void tapCard(int index) { headless_->tap(touchPoint(index)); }
  void tapStock() { headless_->tap(cmd()->getWaste()->getZone()); }
  void dragCard(int index, eng::Vec2 to) { headless_->drag(touchPoint(index), to); }

  // Test set-up only: takes the named cards from wherever they lie and puts them, in order, on
  // top of `to`; then every pile is laid out at rest as the game would leave it.
  void place(Zone* to, const std::vector<int>& cards, bool faceDown = false) {
    moveCards(to, cards, faceDown);
    normalize();
  }

  // A column of face-down cards with open cards on them.
  void placeColumn(Zone* to, const std::vector<int>& down, const std::vector<int>& up) {
    moveCards(to, down, true);
    moveCards(to, up, false);
    normalize();
  }

  void moveCards(Zone* to, const std::vector<int>& cards, bool faceDown) {
    for (int index : cards) {
      Solitaire* c = find(index);
      ASSERT_NE(c, nullptr) << index;
      c->retain();
      c->getZone()->getVector()->eraseObject(c);
      to->getVector()->pushBack(c);
      c->release();
      c->setZone(to);
      c->setStatus(to->getArea() == AreaWaste || faceDown ? FaceDown : FaceUp);
    }
  }

  void normalize() {
    for (Zone* pile : allPiles()) {
      auto* cards = pile->getVector();
      size_t n = cards->size();
      for (size_t i = 0; i < n; ++i) {
        Solitaire* c = cards->at(i);
        c->stopAllActions();
        c->setScale(1.0f);
        if (pile->getArea() == AreaWaste) c->setStatus(FaceDown);
        if (pile->getArea() != AreaWaste && pile->getArea() != AreaTable) c->setStatus(FaceUp);
        if (pile->getArea() == AreaTable && i + 1 == n) c->setStatus(FaceUp);
        c->updateSkin();
        c->setZoder(static_cast<int>(i));
        c->setOripos(restingPosition(pile, i, n));
        c->setPosition(c->getOripos());
        bool up = c->getStatus() == FaceUp;
        c->setTouEnabled(pile->getArea() == AreaTable ? up : i + 1 == n);
      }
    }
    // A face-down card may not lie above a face-up one in a column.
    for (Zone* pile : allPiles()) {
      if (pile->getArea() != AreaTable) continue;
      bool up = false;
      for (Solitaire* c : *pile->getVector()) {
        if (c->getStatus() == FaceUp) up = true;
        if (up && c->getStatus() == FaceDown) {
          c->setStatus(FaceUp);
          c->updateSkin();
          c->setTouEnabled(true);
        }
      }
    }
    if (cmd()->getWaste()->empty()) {
      table->flips->show();
    } else {
      table->flips->hide();
    }
  }

  std::vector<int> indices(Zone* pile) {
    std::vector<int> out;
    for (Solitaire* c : *pile->getVector()) out.push_back(c->getIndex());
    return out;
  }

  eng::NullAudioPlayer* audio() { return dynamic_cast<eng::NullAudioPlayer*>(eng::AudioPlayer::getInstance()); }
  int played(const std::string& file) {
    int n = 0;
    if (auto* a = audio()) {
      for (const auto& call : a->calls()) n += call.file == file ? 1 : 0;
    }
    return n;
  }

  bool touchLocked() { return !eng::Director::getInstance()->getTouchDispatcher()->isEnabled(); }

  // Runs frames until nothing moves and the table accepts touches again.
  void quiet() {
    for (int i = 0; i < 400; ++i) {
      advance(0.1f);
      if (touchLocked()) continue;
      bool moving = false;
      for (Zone* pile : allPiles()) {
        for (Solitaire* c : *pile->getVector()) moving = moving || c->getNumberOfRunningActions() > 0;
      }
      if (!moving) {
        advance(0.4f);  // let a pending automatic step or chained undo fire
        if (!touchLocked()) return;
      }
    }
    FAIL() << "the table never came to rest";
  }

  // Plays `count` seeds from 1, or only the one named by the environment variable `seedVar`, each on a fresh
  // table; every seed is printed so that a failing one can be played again alone.
  template <class Run>
  void forEachSeed(const char* seedVar, unsigned count, const char* what, Run run) {
    unsigned first = 1;
    if (const char* s = std::getenv(seedVar)) {
      first = static_cast<unsigned>(std::strtoul(s, nullptr, 10));
      count = 1;
    }
    for (unsigned seed = first; seed < first + count; ++seed) {
      std::printf("%s: seed %u\n", what, seed);
      SCOPED_TRACE("seed " + std::to_string(seed) + " (rerun with " + seedVar + ")");
      run(seed);
      if (HasFatalFailure()) return;
      eng::Director::getInstance()->replaceScene(eng::Scene::create());
      app().step();
    }
  }

  // The cards a player could touch now, the stock aside.
  std::vector<Solitaire*> touchable() {
    std::vector<Solitaire*> out;
    for (Zone* pile : allPiles()) {
      if (pile->getArea() == AreaWaste) continue;
      for (Solitaire* c : *pile->getVector()) {
        if (c->isTouEnabled()) out.push_back(c);
      }
    }
    return out;
  }

  std::vector<std::string> logLines;
  eng::TestEnvironment env_;
  std::unique_ptr<TestApp> app_;
  std::unique_ptr<eng::HeadlessApp> headless_;
  TestTable* table = nullptr;
};

}  // namespace board
