/*
 * Creates a layer named "rate" with no content of its own and passes RateType::popup to
 * InfoHelper.
 */
#include "rate.h"

#include "InfoHelper.h"

rate* rate::create() {
  auto* dialog = new rate();
  if (dialog->init()) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

bool rate::init() {
  if (!eng::Layer::init()) return false;
  setName("rate");
  InfoHelper::getInstance()->Rate(RateType::popup);
  return true;
}
