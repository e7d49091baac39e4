/*
 * Builds a dialog that shows one of two panels from the same layout, chosen by whether the coin
 * amount is zero. For a nonzero amount, nothing is credited while the dialog is being built: the
 * balance changes in the click handler of "ok", which then dismisses the dialog.
 */
#include "paycoin.h"

#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/ui/Widget.h"

#include "AudioEngine.h"
#include "DataManager.h"
#include "InfoHelper.h"
#include "PopIn.h"
#include "DialogHelpers.h"
#include "bonus.h"
#include "numManager.h"

paycoin* paycoin::create(int coins) {
  auto* dialog = new paycoin();
  if (dialog->init(coins)) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

bool paycoin::init(int coins) {
  if (!eng::Layer::init()) return false;
  if (coins < 0) {
    eng::log("paycoin: %d coins is no exchange, shown as short diamonds", coins);
    coins = 0;
  }
  layout_ = eng::LayoutLoader::load("UI/paycoin.lyt", eng::Director::getInstance()->getVisibleSize());
  if (layout_ == nullptr) return false;
  setName("paycoin");
  addChild(layout_);
  // An amount of 500 selects "payok"; 0 selects "nomored", and so does -3, which was set to 0
  // above.
  eng::Node* panel = layout_->findChild(coins != 0 ? "payok" : "nomored");
  if (panel == nullptr) {
    eng::log("paycoin: UI/paycoin.lyt lacks \"%s\"", coins != 0 ? "payok" : "nomored");
    return false;
  }
  panel->setVisible(true);
  popIn(panel);
  auto* ok = dynamic_cast<eng::ui::Widget*>(eng::ui::findWidget(panel, "ok"));
  if (coins != 0) {
    numManager::setNodeText(panel->findChild("coin_text"), "+" + numManager::format_thousands_separator(coins));
    if (ok != nullptr) {
      ok->addClickEventListener([this, coins](eng::Ref*) {
        if (done_) return;
        // Set before the credit, so a further click that still reaches this dialog cannot add the
        // coins again.
        done_ = true;
        AudioEngine::getInstance()->button_ok();
        // The added coins and the bonus settlement share one transaction, so keep both calls
        // inside it.
        DataManager::getInstance()->transaction([coins] {
          numManager::getInstance()->addCoin(coins);
          bonus::settle(bonus_coin, coins);
        });
        InfoHelper::getInstance()->ShopBuy(ShopBuyType::coin, coins);
        dialogs::dismiss(this);
      });
    }
  } else if (ok != nullptr) {
    ok->addClickEventListener([this](eng::Ref*) {
      if (done_) return;
      done_ = true;
      AudioEngine::getInstance()->button_close();
      dialogs::dismiss(this);
    });
  }
  if (ok == nullptr) eng::log("paycoin: the panel has no \"ok\" button");
  return true;
}
