/*
 * Shows the coins and diamonds of a level-up and pays them through numManager only when "collect"
 * is tapped, then closes. Payment also lowers what numManager still owes, so a dialog that goes
 * away untapped leaves the debt standing.
 */
#include "levelup.h"

#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/ui/Widget.h"

#include "PopIn.h"
#include "DialogHelpers.h"
#include "numManager.h"

levelup* levelup::create(int coins, int diamonds) {
  auto* dialog = new levelup();
  if (dialog->init(coins, diamonds)) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

bool levelup::init(int coins, int diamonds) {
  if (!eng::Layer::init()) return false;
  setName("levelup");
  // Negative amounts count as none: -5 coins and 10 diamonds show as "+0" and "+10".
  coins_ = coins < 0 ? 0 : coins;
  diamonds_ = diamonds < 0 ? 0 : diamonds;
  eng::Node* root = eng::LayoutLoader::load("UI/levelup.lyt", eng::Director::getInstance()->getVisibleSize());
  if (root == nullptr) return false;
  addChild(root);
  eng::Node* panel = root->findChild("levelup");
  if (panel == nullptr) {
    eng::log("levelup: UI/levelup.lyt lacks the panel \"levelup\"");
    return false;
  }
  popIn(panel);
  numManager::setNodeText(panel->findChild("coin_text"), "+" + numManager::format_thousands_separator(coins_));
  numManager::setNodeText(panel->findChild("diamond_text"), "+" + numManager::format_thousands_separator(diamonds_));
  if (auto* collect = dynamic_cast<eng::ui::Widget*>(eng::ui::findWidget(panel, "collect"))) {
    collect->addClickEventListener([this](eng::Ref*) {
      // Set before paying, so that another tap while the dialog is being dismissed cannot pay the
      // reward twice.
      if (collected_) return;
      collected_ = true;
      numManager::getInstance()->payLevelReward(coins_, diamonds_);
      dialogs::dismiss(this);
    });
  } else {
    eng::log("levelup: the panel has no \"collect\" button");
  }
  return true;
}
