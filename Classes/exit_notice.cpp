#include "exit_notice.h"

#include "DialogHelpers.h"
#include "PopIn.h"

exit_notice* exit_notice::create() {
  auto* dialog = new exit_notice();
  if (dialog->init()) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

bool exit_notice::init() {
  if (!eng::Layer::init()) return false;
  eng::Node* root = dialogs::loadInto(this, "UI/exit_notice.lyt", "exit_notice");
  if (root == nullptr) return false;
  eng::Node* panel = dialogs::child(root, "exit", "exit_notice");
  if (panel == nullptr || !dialogs::onClick(panel, "ok", "exit_notice", [this] { close(); })) {
    // Without its button the notice could never be closed: it is not shown at all.
    return false;
  }
  popIn(panel);
  return true;
}

void exit_notice::close() { dialogs::closeDialog(this); }
