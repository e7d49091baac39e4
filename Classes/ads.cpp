/*
 * Loads a promotion layout, wires its page view, buttons and dots, and keeps a repeating timer
 * that turns the pages. currentPage_ ties the parts together: updatePoint sets it from the page
 * view's index, turn computes the next page from it, and refresh restores it. A tapped button goes
 * through openApp, which reports the app and then opens its link.
 */
#include "ads.h"

#include <random>
#include <string>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Widget.h"

#include "Command.h"
#include "InfoHelper.h"
#include "SDKManager.h"
#include "StoreLinks.h"

namespace {
constexpr int kTurnTag = 0x4144;  // the action that waits for the next automatic turn
}

ads* ads::create() {
  auto* layer = new ads();
  if (layer->init()) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

ads::ads() { Command::getInstance()->setADS(this); }

// Another instance may have registered itself since, so the pointer is cleared only while it still
// names this layer.
ads::~ads() {
  if (Command::getInstance()->getADS() == this) Command::getInstance()->setADS(nullptr);
}

bool ads::init() {
  if (!eng::Layer::init()) return false;
  const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
  eng::Node* root = eng::LayoutLoader::load("UI/ads.lyt", visible);
  if (root == nullptr) {
    eng::log("ads: the promotion layout is missing");
    return false;
  }
  addChild(root);
  page_ = dynamic_cast<eng::ui::PageView*>(root->findChild("page"));
  if (page_ == nullptr) {
    eng::log("ads: the promotion layout has no page view \"page\"");
    // The layer stays usable without a page view: page_ is null, no timer starts, and startTurning
    // and refresh return without effect.
    return true;
  }
  const float height = page_->getContentSize().height;
  page_->setContentSize({visible.width, height});
  for (int i = 1; i <= kPages; ++i) {
    eng::Node* panel = page_->findChild("Panel_" + std::to_string(i));
    if (panel == nullptr) continue;
    panel->setContentSize({visible.width, height});
    eng::Node* button = panel->findChild("ad_" + std::to_string(i));
    if (button == nullptr) continue;
    button->setPositionX(visible.width / 2);
    // Layout names count panels and buttons from 1 but dots from 0, so button ad_1 opens app 0.
    if (auto* widget = dynamic_cast<eng::ui::Widget*>(button))
      widget->addClickEventListener([this, i](eng::Ref*) { openApp(i - 1); });
  }
  for (int i = 0; i < kPages; ++i)
    points_[i] = dynamic_cast<eng::Sprite*>(root->findChild("point_" + std::to_string(i)));
  page_->addEventListener([this](eng::Ref*, eng::ui::PageView::EventType) {
    updatePoint(static_cast<int>(page_->getCurrentPageIndex()));
    // Page events raised inside turn's own scroll must not restart the timer.
    if (!autoTurning_) startTurning();  // a swiped page is shown for the full time too
  });
  // Its own generator: the shared one belongs to the deals and is seeded for them.
  std::random_device seed;
  const int first = static_cast<int>(std::uniform_int_distribution<int>(0, kPages - 1)(seed));
  page_->setCurrentPageIndex(first);
  updatePoint(static_cast<int>(page_->getCurrentPageIndex()));
  startTurning();
  return true;
}

void ads::startTurning() {
  if (page_ == nullptr) return;
  // Removing the earlier action first keeps a single timer on the page, however often this is
  // called.
  page_->stopActionByTag(kTurnTag);
  auto* turning = eng::RepeatForever::create(
      eng::Sequence::create(eng::DelayTime::create(kTurnSeconds), eng::CallFunc::create([this] { turn(); }), nullptr));
  turning->setTag(kTurnTag);
  page_->runAction(turning);
}

void ads::turn() {
  // The remainder wraps the turn: from page 3, (3 + 1) % 4 gives 0.
  const int next = (currentPage_ + 1) % kPages;
  autoTurning_ = true;
  page_->scrollToPage(next);
  autoTurning_ = false;
  updatePoint(static_cast<int>(page_->getCurrentPageIndex()));
}

void ads::openApp(int i) {
  const auto& apps = StoreLinks::promotedApps();
  // The list of apps can be shorter than the number of pages; a page without an entry only logs
  // its number, counted from 1.
  if (i < 0 || i >= static_cast<int>(apps.size())) {
    eng::log("ads: the build names no promoted app for page %d", i + 1);
    return;
  }
  InfoHelper::getInstance()->clickMoreapp(apps[i].id);
  gotoURL(apps[i].link);
}

void ads::gotoURL(const std::string& url) { SDKManager::getInstance()->gotoURL(url); }

void ads::updatePoint(int i) {
  if (i < 0 || i > 3) return;
  for (int k = 0; k < 4; ++k) {
    if (points_[k] != nullptr) points_[k]->setSpriteFrame(k == i ? "10-shixin.png" : "10-kongxin.png");
  }
  currentPage_ = i;
}

void ads::refresh() {
  if (page_ != nullptr) page_->setCurrentPageIndex(currentPage_);
}
