#include "exit.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/ui/Widget.h"

#include "AudioEngine.h"
#include "Start.h"
#include "numManager.h"
#include "win.h"

namespace {
constexpr int kWinZ = 902;
}  // namespace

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
  eng::Node* root =
      eng::LayoutLoader::load(bet ? "UI/exit_bet.lyt" : "UI/exit_daily.lyt", eng::Director::getInstance()->getVisibleSize());
  if (root == nullptr) {
    eng::log("exit: the leave-game layout is missing");
    return false;
  }
  addChild(root);
  auto wire = [root](const char* name, std::function<void()> action) {
    auto* button = dynamic_cast<eng::ui::Widget*>(root->findChild(name));
    if (button == nullptr) {
      eng::log("exit: the leave-game layout has no button \"%s\"", name);
      return;
    }
    button->setTouchEnabled(true);
    button->addClickEventListener([action](eng::Ref*) { action(); });
  };
  wire("XX", [this] { close(); });
  wire("close", [this] { close(); });
  wire("yes", [this] { yes(); });
  wire("no", [this] { no(); });
  if (eng::Node* panel = root->findChild("exit")) {
    panel->setScale(0.5f);
    panel->runAction(eng::Sequence::create(eng::ScaleTo::create(0.15f, 1.1f), eng::ScaleTo::create(0.08f, 1.0f), nullptr));
  }
  return true;
}

void exit::close() {
  AudioEngine::getInstance()->button_close();
  removeFromParentAndCleanup(true);
}

void exit::yes() {
  AudioEngine::getInstance()->button_ok();
  numManager* economy = numManager::getInstance();
  if (economy->getGameMode() != GameMode_Bet) {
    wininfo nothing;
    nothing.mode = GameMode_Daily;
    if (eng::Scene* home = Start::createScene(nothing)) eng::Director::getInstance()->replaceScene(home);
    return;
  }
  // The coins earned so far are cashed out; the stake stays spent.
  eng::Node* parent = getParent();
  if (parent != nullptr) {
    if (win* dialog = win::create(economy->getWininfo())) parent->addChild(dialog, kWinZ);
  }
  removeFromParentAndCleanup(true);
}

void exit::no() {
  AudioEngine::getInstance()->button_close();
  if (numManager::getInstance()->getGameMode() == GameMode_Bet) {
    removeFromParentAndCleanup(true);
    return;
  }
  // Restarting the day's deal needs the daily library; until it exists "no" only closes.
  eng::log("exit: restarting a daily challenge is not available yet");
  removeFromParentAndCleanup(true);
}
