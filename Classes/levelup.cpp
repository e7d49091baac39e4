#include "levelup.h"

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
  coins_ = coins;
  diamonds_ = diamonds;
  return true;
}
