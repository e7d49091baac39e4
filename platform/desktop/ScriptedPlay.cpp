#include "platform/desktop/ScriptedPlay.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"

#include "Back.h"
#include "Command.h"
#include "Foundation.h"
#include "GameScene.h"
#include "Hand.h"
#include "IButton.h"
#include "Prop.h"
#include "SavedGame.h"
#include "Solitaire.h"
#include "Start.h"
#include "Table.h"
#include "Waste.h"
#include "exit.h"
#include "numManager.h"
#include "prop_purchase.h"
#include "win.h"

namespace desktop {
namespace {

constexpr int kTouchId = 7;

template <class T>
T* findLayer(eng::Node* root) {
  if (root == nullptr) return nullptr;
  if (auto* hit = dynamic_cast<T*>(root)) return hit;
  for (eng::Node* child : root->getChildren()) {
    if (T* hit = findLayer<T>(child)) return hit;
  }
  return nullptr;
}

// One line per row: its newlines become '|' (a row has none of its own).
std::string oneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n') c = '|';
  }
  return text;
}

std::vector<Zone*> piles() {
  Command* c = Command::getInstance();
  std::vector<Zone*> all;
  for (Table* t : c->tables()) all.push_back(t);
  for (Foundation* f : c->foundations()) all.push_back(f);
  all.push_back(c->getHand());
  all.push_back(c->getWaste());
  return all;
}

}  // namespace

ScriptedPlay::ScriptedPlay(long seed, std::string journalFile, std::string reportFile)
    : random_(static_cast<std::mt19937::result_type>(seed)),
      journalFile_(std::move(journalFile)),
      reportFile_(std::move(reportFile)) {
  if (!journalFile_.empty()) {
    journalFd_ = ::open(journalFile_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (journalFd_ < 0) eng::log("ScriptedPlay: cannot open the journal %s", journalFile_.c_str());
  }
  SavedGame::setObserver([this](const std::string& row, const std::string& result) { journal(row, result); });
}

ScriptedPlay::~ScriptedPlay() {
  SavedGame::setObserver(nullptr);
  if (journalFd_ >= 0) ::close(journalFd_);
}

void ScriptedPlay::journal(const std::string& row, const std::string& result) {
  if (journalFd_ < 0) return;
  numManager* economy = numManager::getInstance();
  char balances[64];
  std::snprintf(balances, sizeof balances, "%lld\t%lld\t", economy->getcoin_num(), economy->getdiamon_num());
  // One write per line: a kill leaves whole lines.
  const std::string line = balances + oneLine(row) + "\t" + result + "\n";
  if (::write(journalFd_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
    eng::log("ScriptedPlay: a journal line could not be written");
  }
}

void ScriptedPlay::update() {
  if (!reported_) {
    reported_ = true;
    writeReport();
    wait_ = 10;
    return;
  }
  if (--wait_ > 0) return;
  wait_ = std::uniform_int_distribution<int>(2, 10)(random_);
  act();
}

void ScriptedPlay::writeReport() {
  if (reportFile_.empty()) return;
  eng::Node* scene = eng::Director::getInstance()->getRunningScene();
  numManager* economy = numManager::getInstance();
  std::string text;
  if (win* dialog = findLayer<win>(scene)) {
    const wininfo& r = dialog->getInfo();
    char buf[96];
    std::snprintf(buf, sizeof buf, "result %d %d %d %d\n", static_cast<int>(r.mode), r.coin, r.exp, r.diamond);
    text += buf;
  } else if (findLayer<GameScene>(scene) != nullptr) {
    SavedGame shown = SavedGame::capture();
    text += "table " + oneLine(shown.encode()) + "\n";
  } else if (findLayer<Start>(scene) != nullptr) {
    text += "home\n";
  } else {
    text += "nothing\n";
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "balances %lld %lld\n", economy->getcoin_num(), economy->getdiamon_num());
  text += buf;
  // Written whole under another name, then renamed: a reader never sees half a report.
  const std::string temporary = reportFile_ + ".part";
  if (FILE* f = std::fopen(temporary.c_str(), "w")) {
    std::fputs(text.c_str(), f);
    std::fclose(f);
    std::rename(temporary.c_str(), reportFile_.c_str());
  } else {
    eng::log("ScriptedPlay: cannot write the report %s", reportFile_.c_str());
  }
}

bool ScriptedPlay::tableIdle() const {
  if (!eng::Director::getInstance()->getTouchDispatcher()->isEnabled()) return false;
  for (Zone* pile : piles()) {
    if (pile == nullptr) return false;
    for (Solitaire* card : *pile->getVector()) {
      if (card->getNumberOfRunningActions() > 0) return false;
    }
  }
  return true;
}

void ScriptedPlay::tap(eng::Node* node) {
  if (node == nullptr) return;
  const eng::Size size = node->getContentSize();
  const eng::Vec2 at = node->convertToWorldSpace({size.width / 2, size.height / 2});
  eng::TouchDispatcher* touches = eng::Director::getInstance()->getTouchDispatcher();
  touches->touchesBegan(kTouchId, at);
  touches->touchesEnded(kTouchId, at);
}

void ScriptedPlay::tapNamed(const char* name) {
  if (eng::Scene* scene = eng::Director::getInstance()->getRunningScene()) tap(scene->findChild(name));
}

void ScriptedPlay::act() {
  eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
  if (scene == nullptr) return;
  if (win* dialog = findLayer<win>(scene)) {
    // A player reads the result a while before collecting it: kills land with the dialog open too. For how long
    // varies, so that a slow run (a loaded machine, a sanitizer build) still collects results before its kill
    // instead of offering the same one again at every launch.
    if (lingered_ == 0) lingerFor_ = std::uniform_int_distribution<int>(0, 25)(random_);
    if (lingered_++ < lingerFor_) return;
    lingered_ = 0;
    tap(dialog->findChild("collect"));
    return;
  }
  if (auto* leave = findLayer<class exit>(scene)) {
    tap(leave->findChild("yes"));
    return;
  }
  const int roll = std::uniform_int_distribution<int>(0, 99)(random_);
  if (auto* purchase = findLayer<prop_purchase>(scene)) {
    // Mostly bought; now and then closed, by a player who changes their mind or whose prop cannot act now.
    tap(purchase->findChild(roll < 70 ? "use" : "XX"));
    return;
  }
  if (findLayer<Start>(scene) != nullptr) {
    tapNamed("play");
    return;
  }
  if (findLayer<GameScene>(scene) == nullptr || !tableIdle()) return;

  Command* command = Command::getInstance();
  if (roll < 55) {
    // A card a finger can touch: each face-up column card by its visible strip, any other pile's top.
    struct Target {
      Zone* pile;
      size_t place;
    };
    std::vector<Target> targets, movable;
    for (Zone* pile : piles()) {
      auto* cards = pile->getVector();
      for (size_t i = 0; i < cards->size(); ++i) {
        if (pile->getArea() == AreaWaste || !cards->at(i)->isTouEnabled()) continue;
        targets.push_back({pile, i});
        const int index = cards->at(i)->getIndex();
        const bool home = i + 1 == cards->size() && !command->canGoFoundation(index).empty();
        if (home || !command->canGoTable(index).empty()) movable.push_back({pile, i});
      }
    }
    // Mostly a card that goes somewhere, now and then one that only shakes.
    if (!movable.empty() && roll % 5 != 0) targets = movable;
    if (targets.empty()) return;
    const Target t = targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(random_)];
    Solitaire* card = t.pile->getVector()->at(t.place);
    eng::Vec2 at = card->getPosition();
    if (t.place + 1 < t.pile->size()) {
      const float next = t.pile->getVector()->at(t.place + 1)->getPosition().y;
      at.y += Solitaire::kHeight / 2 - (at.y - next) / 2;
    }
    // The cards lie in the table's own space, scaled to fit the screen: a finger touches the screen.
    if (eng::Node* table = card->getParent()) at = table->convertToWorldSpace(at);
    eng::TouchDispatcher* touches = eng::Director::getInstance()->getTouchDispatcher();
    touches->touchesBegan(kTouchId, at);
    touches->touchesEnded(kTouchId, at);
  } else if (roll < 82) {
    GameScene* tableScene = command->getGameScene();
    eng::Node* table = tableScene != nullptr ? tableScene->getCardTable() : nullptr;
    const eng::Vec2 stock =
        table != nullptr ? table->convertToWorldSpace(command->getWaste()->getZone()) : command->getWaste()->getZone();
    eng::TouchDispatcher* touches = eng::Director::getInstance()->getTouchDispatcher();
    touches->touchesBegan(kTouchId, stock);
    touches->touchesEnded(kTouchId, stock);
  } else if (roll < 92) {
    Prop* undo = Back::getInstance()->getBackBtn();
    if (undo != nullptr && undo->getFreeNum() > 0 && Back::getInstance()->getBackVecSize() > 0) tapNamed("revoke");
  } else if (roll < 94) {
    tapNamed("freecard");
  } else if (roll < 96) {
    tapNamed("shuffle");
  } else if (roll < 98) {
    tapNamed("exit");
  } else if (IButton* extraPass = command->getAddFlipBtn(); extraPass != nullptr && extraPass->getVisi()) {
    // At a dead end: the extra pass bought with the button over the table, not through the stock's offer.
    tapNamed("add_flip");
  }
}

}  // namespace desktop
