/*
 * Runs a dialog that sells one prop for diamonds and applies it at once. init picks the layout and
 * the price by type, wires the buttons and registers the diamond label with numManager until the
 * destructor withdraws it. A click on "use" goes through buy, which checks that the prop can act,
 * and then payAndUse, which takes the diamonds before it triggers the prop. If the payment is
 * refused, the prop is not used and a Store is opened instead.
 */
#include "prop_purchase.h"

#include <cstdio>

#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/ui/Widget.h"

#include "AudioEngine.h"
#include "Back.h"
#include "Command.h"
#include "DialogHelpers.h"
#include "DataManager.h"
#include "IButton.h"
#include "InfoHelper.h"
#include "Store.h"
#include "numManager.h"

prop_purchase* prop_purchase::create(prop_purchase_type type) {
  auto* dialog = new prop_purchase();
  if (dialog->init(type)) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

// A type outside the four cases gives null, which makes init fail before it asks priceOf, so the 0
// returned there never becomes a dialog's price.
const char* prop_purchase::layoutFile(prop_purchase_type type) {
  switch (type) {
    case prop_shuffle:
      return "UI/purchase_shuffle.lyt";
    case prop_freecard:
      return "UI/purchase_freecard.lyt";
    case prop_undo:
      return "UI/purchase_revoke.lyt";
    case prop_moreflip:
      return "UI/purchase_moreflip.lyt";
  }
  return nullptr;
}

// The getters depend on the game mode: a bet game uses the prices of its stake, any other game 10
// for shuffle and undo, 20 for more flips and 30 for a free card.
int prop_purchase::priceOf(prop_purchase_type type) {
  numManager* economy = numManager::getInstance();
  switch (type) {
    case prop_shuffle:
      return economy->getShufflePrice();
    case prop_freecard:
      return economy->getfreecardPrice();
    case prop_undo:
      return economy->getUndoPrice();
    case prop_moreflip:
      return economy->getAddflipPrice();
  }
  return 0;
}

bool prop_purchase::init(prop_purchase_type type) {
  if (!eng::Layer::init()) return false;
  const char* file = layoutFile(type);
  if (file == nullptr) {
    eng::log("prop_purchase: no prop of type %d", static_cast<int>(type));
    return false;
  }
  eng::Node* root = eng::LayoutLoader::load(file, eng::Director::getInstance()->getVisibleSize());
  if (root == nullptr) return false;  // the loader said why
  setName("prop_purchase");
  type_ = type;
  // Read once, so the price shown on the button is the one charged later.
  price_ = priceOf(type);
  addChild(root);

  // The backdrop and the panel's close button both close the dialog without buying.
  for (eng::Node* closer : {root->getChildByName("XX"), root->findChild("close")}) {
    // The cast also yields null for a node that was not found, so a layout without one of the
    // closers is accepted.
    if (auto* button = dynamic_cast<eng::ui::Widget*>(closer)) {
      button->addClickEventListener([this](eng::Ref*) {
        AudioEngine::getInstance()->button_close();
        close();
      });
    }
  }
  eng::Node* buttonNode = root->findChild("button");
  eng::Node* use = buttonNode != nullptr ? buttonNode->findChild("use") : nullptr;
  if (IButton* button = use != nullptr ? IButton::create(use) : nullptr) {
    addChild(button);
    useButton_ = use;
    button->addClickEvent([this] { buy(); });
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", price_);
    numManager::setNodeText(use->findChild("price"), buf);
  } else {
    eng::log("prop_purchase: %s lacks \"button\"/\"use\", the prop cannot be bought", file);
  }
  if (eng::Node* diamon = root->findChild("diamon")) diamondText_ = diamon->findChild("diamond_text");
  if (diamondText_ != nullptr) {
    numManager* economy = numManager::getInstance();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld", economy->getdiamon_num());
    numManager::setNodeText(diamondText_, buf);
    economy->setproppurchase_diamondtext(diamondText_);
  }
  return true;
}

// numManager keeps a bare pointer to the label, so it must be withdrawn before the label goes. The
// comparison leaves a label registered since by another dialog in place.
prop_purchase::~prop_purchase() {
  numManager* economy = numManager::getInstance();
  if (diamondText_ != nullptr && economy->getproppurchase_diamondtext() == diamondText_)
    economy->setproppurchase_diamondtext(nullptr);
}

void prop_purchase::buy() {
  if (done_) return;
  // The table may have changed while the dialog was open: a prop that cannot act is not sold.
  if (!Prop::canAct(type_)) {
    Prop::refuse(useButton_);
    return;
  }
  // The diamonds and the table the prop leaves (saved by the prop itself) are kept together.
  DataManager::getInstance()->transaction([this] { payAndUse(); });
}

void prop_purchase::payAndUse() {
  if (!numManager::getInstance()->loseDiamon(price_)) {
    // The store opens over the dialog, which stays for a second try once diamonds are bought.
    if (getChildByName("Store") == nullptr) {
      if (Store* store = Store::create()) {
        store->setName("Store");
        addChild(store);
      }
    }
    return;
  }
  // Set only after payment, so a refused one leaves "use" working, while a completed sale makes
  // buy return at once.
  done_ = true;
  AudioEngine::getInstance()->button_prop();
  switch (type_) {
    case prop_shuffle:
      Command::getInstance()->shuffle();
      break;
    case prop_freecard:
      Command::getInstance()->free_card();
      break;
    case prop_undo:
      Back::getInstance()->back();
      break;
    case prop_moreflip:
      InfoHelper::getInstance()->flipBuy();  // counted before the redeal saves the table
      Command::getInstance()->more_flip();
      break;
  }
  close();
}

void prop_purchase::close() {
  if (getParent() != nullptr) dialogs::dismiss(this);
}
