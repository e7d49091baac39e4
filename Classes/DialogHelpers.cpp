/*
 * Gives dialogs shared steps for loading a layout, wiring its buttons by name and closing. Closing
 * runs from closeDialog through dismiss to holdTapsBeneath, so a dialog can join at the step that
 * suits it.
 */
#include "DialogHelpers.h"

#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/TouchDispatcher.h"
#include "engine/ui/Widget.h"

#include "AudioEngine.h"

namespace dialogs {

eng::Node* loadInto(eng::Node* dialog, const char* layout, const char* who) {
  eng::Node* root = eng::LayoutLoader::load(layout, eng::Director::getInstance()->getVisibleSize());
  if (root == nullptr) {
    eng::log("%s: the layout %s cannot be read; the dialog is not shown", who, layout);
    return nullptr;
  }
  dialog->addChild(root);
  return root;
}

// A null root is accepted and reported like a missing name, so callers need not check loadInto's
// result first.
eng::Node* child(eng::Node* root, const char* name, const char* who) {
  eng::Node* node = root != nullptr ? root->findChild(name) : nullptr;
  if (node == nullptr) eng::log("%s: the layout has no node \"%s\"", who, name);
  return node;
}

bool onClick(eng::Node* root, const char* name, const char* who, std::function<void()> action) {
  auto* widget = dynamic_cast<eng::ui::Widget*>(child(root, name, who));
  if (widget == nullptr) return false;
  widget->setTouchEnabled(true);
  // The widget keeps the action, so whatever it captures must live as long as the widget can be
  // clicked.
  widget->addClickEventListener([action = std::move(action)](eng::Ref*) { action(); });
  return true;
}

void closeDialog(eng::Node* dialog) {
  AudioEngine::getInstance()->button_close();
  dismiss(dialog);
}

void dismiss(eng::Node* dialog) {
  holdTapsBeneath();
  // Removal may destroy the dialog, so nothing may use it after this line.
  dialog->removeFromParentAndCleanup(true);
}

void holdTapsBeneath() { eng::Director::getInstance()->getTouchDispatcher()->holdNewTouches(kCloseHoldSeconds); }

}  // namespace dialogs
