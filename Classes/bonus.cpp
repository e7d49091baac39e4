/*
 * Shows a reward dialog that pays coins or diamonds when collected, and keeps each unpaid reward
 * on a list in DataManager. A new dialog enters its reward at the end of init, and the collect
 * handler pays it and strikes it off. offerOwed rebuilds dialogs from that list through
 * createOwed, which skips the entry because the reward is already on it.
 */
#include "bonus.h"

#include <cstdio>

#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/ui/Widget.h"

#include "AudioEngine.h"
#include "DataManager.h"
#include "PopIn.h"
#include "DialogHelpers.h"
#include "numManager.h"

namespace {
bonus* make(bonusType type, int amount, bool owedAlready) {
  auto* dialog = new bonus();
  if (dialog->init(type, amount, owedAlready)) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}
}  // namespace

bonus* bonus::create(bonusType type, int amount) { return make(type, amount, false); }

bonus* bonus::createOwed(bonusType type, int amount) { return make(type, amount, true); }

void bonus::offerOwed(eng::Node* parent, int zOrder) {
  if (parent == nullptr) return;
  // The list holds types as plain integers; init rejects an unknown one, so that entry yields no
  // dialog and stays on the list.
  for (const auto& [type, amount] : DataManager::getInstance()->getOwedBonuses()) {
    if (bonus* dialog = createOwed(static_cast<bonusType>(type), amount)) parent->addChild(dialog, zOrder);
  }
}

bool bonus::init(bonusType type, int amount, bool owedAlready) {
  if (!eng::Layer::init()) return false;
  if (type != bonus_coin && type != bonus_diamond) {
    eng::log("bonus: no reward of type %d", static_cast<int>(type));
    return false;
  }
  eng::Node* root = eng::LayoutLoader::load("UI/bonus.lyt", eng::Director::getInstance()->getVisibleSize());
  if (root == nullptr) return false;
  setName("bonus");
  addChild(root);
  eng::Node* panel = root->findChild("bonus");
  if (panel == nullptr) {
    eng::log("bonus: UI/bonus.lyt lacks the panel \"bonus\"");
    return false;
  }
  type_ = type;
  popIn(panel);
  if (eng::Node* diamond = panel->findChild("diamond")) diamond->setVisible(type == bonus_diamond);
  if (eng::Node* coin = panel->findChild("coin")) coin->setVisible(type == bonus_coin);
  std::string text;
  if (type == bonus_diamond) {
    // Zero passes this check; a negative or too large amount is replaced by the fallback, not cut
    // to the nearest limit.
    if (amount < 0 || amount > kMaxDiamonds) {
      eng::log("bonus: a reward of %d diamonds is out of range, %d given instead", amount, kFallbackDiamonds);
      amount = kFallbackDiamonds;
    }
    char buf[24];
    std::snprintf(buf, sizeof buf, "+%d", amount);
    text = buf;
  } else {
    if (amount < 0) {
      eng::log("bonus: a reward of %d coins is no reward, 0 given", amount);
      amount = 0;
    }
    AudioEngine::getInstance()->bonus();
    text = "+" + numManager::format_thousands_separator(amount);
  }
  // The corrected amount is kept, so the text, the payment and the owed entry all agree, and
  // settle can find its entry by exact match.
  amount_ = amount;
  numManager::setNodeText(panel->findChild("text"), text);
  if (auto* collect = dynamic_cast<eng::ui::Widget*>(eng::ui::findWidget(panel, "collect"))) {
    collect->addClickEventListener([this](eng::Ref*) {
      // A second tap before the dialog is gone must not pay again.
      if (collected_) return;
      collected_ = true;
      // Payment and removal from the owed list belong in one transaction: apart, a reward could be
      // paid and still be offered again.
      DataManager::getInstance()->transaction([&] {
        if (type_ == bonus_diamond) {
          numManager::getInstance()->addDiamon(amount_, false);
        } else {
          numManager::getInstance()->addCoin(amount_);
        }
        settle(type_, amount_);  // paid: it is owed no more
      });
      dialogs::dismiss(this);
    });
  } else {
    eng::log("bonus: the panel has no \"collect\" button");
  }
  // Entered last, so an init that fails leaves nothing owed.
  if (!owedAlready) owe(type_, amount_);
  return true;
}

void bonus::owe(bonusType type, int amount) {
  DataManager* data = DataManager::getInstance();
  auto owed = data->getOwedBonuses();
  owed.emplace_back(static_cast<int>(type), amount);
  data->setOwedBonuses(owed);
}

// Strikes off one entry at most: with two owed rewards of 500 coins, collecting one leaves the
// other. Without a match the stored list is not rewritten.
void bonus::settle(bonusType type, int amount) {
  DataManager* data = DataManager::getInstance();
  auto owed = data->getOwedBonuses();
  for (auto it = owed.begin(); it != owed.end(); ++it) {
    if (it->first == static_cast<int>(type) && it->second == amount) {
      owed.erase(it);
      data->setOwedBonuses(owed);
      return;
    }
  }
}
