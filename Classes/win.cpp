#include "win.h"

win* win::create(const wininfo& info) {
  auto* dialog = new win();
  if (dialog->init(info)) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

bool win::init(const wininfo& info) {
  if (!eng::Layer::init()) return false;
  setName("win");
  info_ = info;
  return true;
}
