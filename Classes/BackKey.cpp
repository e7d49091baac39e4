#include "BackKey.h"

#include <vector>

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"

#include "GameScene.h"

namespace {

// What a dialog's own way out is called, the most specific first: the panel's close button, the backdrop, a
// "no" or "later" answer, and the single button of a dialog that only confirms or collects.
const char* const kClosingNames[] = {"close", "XX", "no", "later", "ok", "collect"};

// Depth-first below `node`, through visible nodes only and not into nested layers (another dialog).
eng::ui::Widget* findUsable(eng::Node* node, const char* name) {
  for (eng::Node* child : node->getChildren()) {
    if (!child->isVisible() || dynamic_cast<eng::Layer*>(child) != nullptr) continue;
    if (child->getName() == name) {
      auto* widget = dynamic_cast<eng::ui::Widget*>(child);
      if (widget != nullptr && widget->isEnabled() && widget->isTouchEnabled()) return widget;
    }
    if (eng::ui::Widget* found = findUsable(child, name)) return found;
  }
  return nullptr;
}

// Layers in drawing order (lower z first, as they are drawn), through visible nodes.
void collectLayers(eng::Node* node, std::vector<eng::Node*>& out) {
  if (!node->isVisible()) return;
  if (dynamic_cast<eng::Layer*>(node) != nullptr) out.push_back(node);
  for (eng::Node* child : node->getChildren()) collectLayers(child, out);
}

GameScene* tableIn(eng::Scene* scene) {
  for (eng::Node* child : scene->getChildren()) {
    if (auto* table = dynamic_cast<GameScene*>(child)) return table;
  }
  return nullptr;
}

}  // namespace

eng::ui::Widget* BackKey::closingButton(eng::Node* dialog) {
  if (dialog == nullptr) return nullptr;
  for (const char* name : kClosingNames) {
    if (eng::ui::Widget* button = findUsable(dialog, name)) return button;
  }
  return nullptr;
}

eng::Node* BackKey::topmostDialog() {
  eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
  if (scene == nullptr) return nullptr;
  std::vector<eng::Node*> layers;
  collectLayers(scene, layers);
  for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
    if (closingButton(*it) != nullptr) return *it;
  }
  return nullptr;
}

bool BackKey::handle() {
  eng::Director* director = eng::Director::getInstance();
  eng::Scene* scene = director->getRunningScene();
  // A screen being replaced is on its way out: the key must not act on it twice.
  if (scene == nullptr || director->hasPendingScene()) return scene != nullptr;
  if (eng::ui::Widget* button = closingButton(topmostDialog())) {
    button->performClick();
    return true;
  }
  if (GameScene* table = tableIn(scene)) {
    table->openExitDialog();
    return true;
  }
  return false;
}
