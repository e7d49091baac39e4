/*
 * Loads the page from its layout, pops the panel in and ties both buttons to close; a layout that
 * can't be loaded fails create, while a missing panel only skips its own button and the pop-in.
 */
#include "howto.h"

#include "DialogHelpers.h"
#include "PopIn.h"

howto* howto::create() {
  auto* dialog = new howto();
  if (dialog->init()) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

bool howto::init() {
  if (!eng::Layer::init()) return false;
  eng::Node* root = dialogs::loadInto(this, "UI/howto.lyt", "howto");
  if (root == nullptr) return false;
  eng::Node* panel = dialogs::child(root, "howto", "howto");
  dialogs::onClick(root, "XX", "howto", [this] { close(); });
  if (panel != nullptr) {
    dialogs::onClick(panel, "close", "howto", [this] { close(); });
    popIn(panel);
  }
  return true;
}

void howto::close() { dialogs::closeDialog(this); }
