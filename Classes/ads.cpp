#include "ads.h"

#include <string>

#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/ui/PageView.h"

#include "Command.h"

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
    return true;
  }
  const float height = page_->getContentSize().height;
  page_->setContentSize({visible.width, height});
  for (int i = 1; i <= 4; ++i) {
    eng::Node* panel = page_->findChild("Panel_" + std::to_string(i));
    if (panel == nullptr) continue;
    panel->setContentSize({visible.width, height});
    if (eng::Node* button = panel->findChild("ad_" + std::to_string(i))) button->setPositionX(visible.width / 2);
  }
  for (int i = 0; i < 4; ++i) points_[i] = dynamic_cast<eng::Sprite*>(root->findChild("point_" + std::to_string(i)));
  page_->addEventListener(
      [this](eng::Ref*, eng::ui::PageView::EventType) { updatePoint(static_cast<int>(page_->getCurrentPageIndex())); });
  updatePoint(0);
  return true;
}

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
