#pragma once
// The real game at a given window width (the visible width at the fixed height of 1136), with what the
// screen tests need: every button a player can press on the screen shown, and the nodes claiming a touch.
#include <functional>
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/TouchDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Widget.h"
#include "tests/dialogs/DialogFixture.h"

#include "BackKey.h"
#include "IButton.h"
#include "Prop.h"
#include "gift.h"

namespace screens_test {

// One pressable thing: the node that must claim a touch, and the picture the player sees for it.
struct Pressable {
  eng::Node* claimer;
  eng::Node* picture;
  std::string name;
};

inline std::string pathOf(eng::Node* n) {
  std::string path;
  for (; n != nullptr && n->getParent() != nullptr; n = n->getParent()) {
    path = "/" + (n->getName().empty() ? std::string("?") : n->getName()) + path;
  }
  return path;
}

inline void collectPressables(eng::Node* node, std::vector<Pressable>& out) {
  if (!node->isVisible()) return;
  if (auto* b = dynamic_cast<IButton*>(node)) {
    if (b->getVisi() && b->getSprite()->isVisible()) out.push_back({b, b->getSprite(), pathOf(b->getSprite())});
  } else if (auto* p = dynamic_cast<Prop*>(node)) {
    if (p->isEnable() && p->getPicture() != nullptr) out.push_back({p, p->getPicture(), pathOf(p->getPicture())});
  } else if (auto* g = dynamic_cast<gift*>(node)) {
    out.push_back({g, g->getShownBox(), pathOf(g->getShownBox())});
  } else if (auto* w = dynamic_cast<eng::ui::Widget*>(node)) {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const eng::Rect box = eng::ui::visiblePictureBounds(w);
    // A full-screen backdrop closes its dialog from anywhere: it is no button with a picture of its own.
    const bool backdrop = w->getContentSize().width * w->getScaleX() >= visible.width * 0.9f;
    if (w->hasClickEventListener() && w->isTouchEnabled() && w->isEnabled() && !backdrop && box.size.width > 0)
      out.push_back({w, w, pathOf(w)});
  }
  for (eng::Node* child : node->getChildren()) collectPressables(child, out);
}

// The world centres of a picture and of each visible piece drawn on it that lies on screen and, inside a
// page view, on the page shown.
inline std::vector<eng::Vec2> pictureCentres(eng::Node* picture) {
  std::vector<eng::Vec2> centres;
  const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
  eng::ui::PageView* page = nullptr;
  for (eng::Node* n = picture; n != nullptr; n = n->getParent()) {
    if ((page = dynamic_cast<eng::ui::PageView*>(n)) != nullptr) break;
  }
  std::function<void(eng::Node*)> walk = [&](eng::Node* n) {
    const eng::Rect own = n == picture ? eng::ui::visiblePictureBounds(n) : eng::Rect(eng::Vec2(), n->getContentSize());
    if (own.size.width > 1 && own.size.height > 1) {
      const eng::Vec2 c = n->convertToWorldSpace({own.getMidX(), own.getMidY()});
      bool shown = c.x > 0 && c.y > 0 && c.x < visible.width && c.y < visible.height;
      if (page != nullptr) {
        const eng::Vec2 local = page->convertToNodeSpace(c);
        shown = shown && eng::Rect(eng::Vec2(), page->getContentSize()).containsPoint(local);
      }
      if (shown) centres.push_back(c);
    }
    for (eng::Node* child : n->getChildren()) {
      auto* w = dynamic_cast<eng::ui::Widget*>(child);
      const bool pressable = dynamic_cast<eng::ui::Button*>(child) != nullptr || (w && w->hasClickEventListener());
      if (child->isVisible() && !pressable) walk(child);
    }
  };
  walk(picture);
  return centres;
}

class ScreenTest : public dialogs_test::DialogTest {
 protected:
  eng::TouchDispatcher* touches() { return eng::Director::getInstance()->getTouchDispatcher(); }

  // The pressables a player can reach now: those of the dialog on top, or of the whole screen.
  std::vector<Pressable> pressables() {
    std::vector<Pressable> out;
    eng::Node* top = BackKey::topmostDialog();
    collectPressables(top != nullptr ? top : static_cast<eng::Node*>(scene()), out);
    return out;
  }

  // Presses the centre of every pressable's picture and of each piece drawn on it; the pressable must be the
  // first to claim the touch. The touch is cancelled, so nothing is clicked. Returns what went wrong.
  std::vector<std::string> pressEveryCentre(const std::string& screen) {
    std::vector<std::string> faults;
    for (const Pressable& p : pressables()) {
      for (eng::Vec2 c : pictureCentres(p.picture)) {
        app().press(c);
        const std::vector<eng::Node*> claims = touches()->claimantsOf(0);
        if (claims.empty() || claims.front() != p.claimer) {
          char where[64];
          std::snprintf(where, sizeof where, " at (%.0f, %.0f) ", c.x, c.y);
          faults.push_back(screen + ": " + p.name + where +
                           (claims.empty() ? std::string("reaches nothing") : "reaches " + pathOf(claims.front())));
        }
        app().cancel();
        app().advance(0.2f);  // any press animation settles before the next press
      }
    }
    return faults;
  }
};

}  // namespace screens_test
