#include "Daily.h"

#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/ui/Widget.h"

#include "DialogHelpers.h"

Daily* Daily::create() {
  auto* layer = new Daily();
  if (layer->init()) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

bool Daily::init() {
  if (!eng::Layer::init()) return false;
  eng::Node* root = eng::LayoutLoader::load("Daily/daily.lyt", eng::Director::getInstance()->getVisibleSize());
  if (root == nullptr) {
    eng::log("Daily: the calendar layout is missing");
    return false;
  }
  addChild(root);
  for (const char* name : {"XX", "close"}) {
    if (auto* closer = dynamic_cast<eng::ui::Widget*>(root->findChild(name))) {
      closer->setTouchEnabled(true);
      closer->addClickEventListener([this](eng::Ref*) { close(); });
    }
  }
  return true;
}

void Daily::close() { dialogs::closeDialog(this); }
