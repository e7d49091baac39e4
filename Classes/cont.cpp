/*
 * Loads the contact layout and wires its three buttons to the same close().
 */
#include "cont.h"

#include "DialogHelpers.h"
#include "PopIn.h"

cont* cont::create() {
  auto* dialog = new cont();
  if (dialog->init()) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

bool cont::init() {
  if (!eng::Layer::init()) return false;
  eng::Node* root = dialogs::loadInto(this, "UI/cont.lyt", "cont");
  if (root == nullptr) return false;
  eng::Node* panel = dialogs::child(root, "cont", "cont");
  // Hooked up on the root before the panel is checked, so it works even when the layout lacks the
  // panel.
  dialogs::onClick(root, "XX", "cont", [this] { close(); });
  if (panel != nullptr) {
    dialogs::onClick(panel, "close", "cont", [this] { close(); });
    dialogs::onClick(panel, "ok", "cont", [this] { close(); });
    popIn(panel);
  }
  return true;
}

void cont::close() { dialogs::closeDialog(this); }
