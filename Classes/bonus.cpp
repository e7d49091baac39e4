#include "bonus.h"

#include <cstdio>

#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/ui/Widget.h"

#include "AudioEngine.h"
#include "PopIn.h"
#include "DialogHelpers.h"
#include "numManager.h"

bonus* bonus::create(bonusType type, int amount) {
  auto* dialog = new bonus();
  if (dialog->init(type, amount)) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

bool bonus::init(bonusType type, int amount) {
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
  amount_ = amount;
  numManager::setNodeText(panel->findChild("text"), text);
  if (auto* collect = dynamic_cast<eng::ui::Widget*>(eng::ui::findWidget(panel, "collect"))) {
    collect->addClickEventListener([this](eng::Ref*) {
      if (collected_) return;
      collected_ = true;
      if (type_ == bonus_diamond) {
        numManager::getInstance()->addDiamon(amount_, false);
      } else {
        numManager::getInstance()->addCoin(amount_);
      }
      dialogs::dismiss(this);
    });
  } else {
    eng::log("bonus: the panel has no \"collect\" button");
  }
  return true;
}
