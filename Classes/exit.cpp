#include "exit.h"

#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include "AudioEngine.h"
#include "Command.h"
#include "GameScene.h"
#include "DialogHelpers.h"
#include "PopIn.h"
#include "SavedGame.h"
#include "Start.h"
#include "numManager.h"
#include "restart.h"
#include "win.h"

// The trailing return type is looked up inside the class, where the plain name means the class and
// not the C function.
auto exit::create() -> exit* {
  auto* dialog = new class exit();
  if (dialog->init()) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

bool exit::init() {
  if (!eng::Layer::init()) return false;
  const bool bet = numManager::getInstance()->getGameMode() == GameMode_Bet;
  eng::Node* root = dialogs::loadInto(this, bet ? "UI/exit_bet.lyt" : "UI/exit_daily.lyt", "exit");
  if (root == nullptr) return false;
  dialogs::onClick(root, "XX", "exit", [this] { close(); });
  eng::Node* panel = dialogs::child(root, "exit", "exit");
  if (panel == nullptr) return true;  // the backdrop still closes it
  dialogs::onClick(panel, "close", "exit", [this] { close(); });
  dialogs::onClick(panel, "yes", "exit", [this] { yes(); });
  dialogs::onClick(panel, "no", "exit", [this] { no(); });
  popIn(panel);
  return true;
}

void exit::close() { dialogs::closeDialog(this); }

void exit::yes() {
  AudioEngine::getInstance()->button_ok();
  // The game counts as given up in the same transaction as its result is kept or its table let go.
  eng::KeyValueStore::Transaction together;
  giveUp();
  numManager* economy = numManager::getInstance();
  if (economy->getGameMode() != GameMode_Bet) {
    leaveDaily();
    return;
  }
  // The coins of the cards already home are cashed out; the stake stays spent.
  eng::Node* parent = getParent();
  if (parent != nullptr) {
    if (win* dialog = win::create(economy->getWininfo())) parent->addChild(dialog, kWinZ);
  }
  dialogs::dismiss(this);
}

void exit::no() {
  AudioEngine::getInstance()->button_close();
  if (numManager::getInstance()->getGameMode() != GameMode_Bet) {
    eng::KeyValueStore::Transaction together;
    giveUp();  // the day starts over: the game given up counts as one lost
    restartDaily();
    return;
  }
  dialogs::dismiss(this);
}

void exit::giveUp() {
  if (GameScene* table = Command::getInstance()->getGameScene()) table->recordResult(false);
}

void exit::leaveDaily() {
  // A left challenge pays nothing; the home screen opens the calendar again.
  wininfo nothing;
  nothing.mode = GameMode_Daily;
  if (eng::Scene* home = Start::createScene(nothing)) {
    dialogs::holdTapsBeneath();
    SavedGame::discard();
    eng::Director::getInstance()->replaceScene(home);
  } else {
    eng::log("exit: the home screen could not be built; staying in the challenge");
    removeFromParentAndCleanup(true);
  }
}

void exit::restartDaily() {
  if (eng::Scene* again = restart::createScene()) {
    dialogs::holdTapsBeneath();
    eng::Director::getInstance()->replaceScene(again);
  } else {
    eng::log("exit: the restart could not be built; the challenge goes on");
    removeFromParentAndCleanup(true);
  }
}
