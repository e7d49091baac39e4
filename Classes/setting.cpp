#include "setting.h"

#include <cstdio>
#include <functional>

#include "engine/Log.h"
#include "engine/Sprite.h"

#include "AudioEngine.h"
#include "Command.h"
#include "DataManager.h"
#include "DialogHelpers.h"
#include "PopIn.h"
#include "SelectStyle.h"
#include "cont.h"
#include "howto.h"
#include "numManager.h"

namespace {
// The carousel sits a little below the middle of its holder, under the holder's title.
constexpr float kCarouselDrop = 12;
}  // namespace

setting* setting::create(bool withAutoCollect) {
  auto* dialog = new setting();
  if (dialog->init(withAutoCollect)) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

bool setting::init(bool withAutoCollect) {
  if (!eng::Layer::init()) return false;
  // The flag that picks the layout is also passed to initUI, so the "autocollect" row is looked up
  // only in the layout loaded for it.
  eng::Node* root = dialogs::loadInto(this, withAutoCollect ? "UI/set_1.lyt" : "UI/set_2.lyt", "setting");
  if (root == nullptr) return false;
  dialogs::onClick(root, "XX", "setting", [this] { close(); });
  panel_ = dialogs::child(root, "setting", "setting");
  if (panel_ == nullptr) return true;  // the backdrop still closes it
  dialogs::onClick(panel_, "close", "setting", [this] { close(); });
  popIn(panel_);
  initUI(withAutoCollect);
  initSel();
  return true;
}

void setting::initUI(bool withAutoCollect) {
  // A row holds the button "btn" and the tick "sel", whose visibility is the switch. `shown` is the
  // state at opening; rows whose layout already shows the right state are left alone.
  auto row = [this](const char* name, bool force, bool shown, std::function<void(bool)> apply) {
    eng::Node* node = dialogs::child(panel_, name, "setting");
    eng::Node* sel = node != nullptr ? dialogs::child(node, "sel", "setting") : nullptr;
    if (sel == nullptr) return;
    if (force) sel->setVisible(shown);
    dialogs::onClick(node, "btn", "setting", [sel, apply = std::move(apply)] {
      const bool on = !sel->isVisible();
      sel->setVisible(on);
      apply(on);
    });
  };
  AudioEngine* sound = AudioEngine::getInstance();
  DataManager* store = DataManager::getInstance();
  row("sound", !sound->getEffectEnable(), false, [sound](bool on) { sound->setEffectEnable(on); });
  row("music", !sound->getMusicEnable(), false,
      [sound](bool on) { sound->setMusicEnable(on, numManager::getInstance()->getGameMode()); });
  row("lefthand", store->getisLeft(), true, [store](bool on) {
    // At the table the table turns round and keeps the choice; at home the next table reads it.
    if (Command::getInstance()->getGameScene() != nullptr) {
      Command::getInstance()->changHandMode();
    } else {
      store->setisLeft(on);
    }
  });
  row("messagepush", !store->getMessagePush(), false, [store](bool on) { store->setMessagePush(on); });
  if (withAutoCollect) {
    row("autocollect", store->getisAutoCollect(), true, [store](bool on) {
      store->setisAutoCollect(on);
      Command::getInstance()->setisautoFoundation(on);
    });
  }
  dialogs::onClick(panel_, "contact", "setting", [this] {
    AudioEngine::getInstance()->button_ok();
    if (cont* page = cont::create()) addChild(page, kPageZ);
  });
  dialogs::onClick(panel_, "howto", "setting", [this] {
    AudioEngine::getInstance()->button_ok();
    if (howto* page = howto::create()) addChild(page, kPageZ);
  });
}

// Fills the "Panel" inside a holder with numbered pictures, counted from 0: "0-z%d.png" with a
// count of 6 asks for "0-z0.png" to "0-z5.png". The pattern must take exactly one int. The result
// is null when the holder, its panel or the carousel is missing.
SelectStyle* setting::addCarousel(const char* holder, bool isBack, const char* framePattern, int count, int chosen) {
  eng::Node* box = dialogs::child(panel_, holder, "setting");
  eng::Node* area = box != nullptr ? dialogs::child(box, "Panel", "setting") : nullptr;
  if (area == nullptr) return nullptr;
  SelectStyle* carousel = SelectStyle::create(isBack);
  if (carousel == nullptr) return nullptr;
  const eng::Size size = area->getContentSize();
  // In an area of 200 by 100 the carousel lands at (100, 38).
  carousel->setPosition({size.width / 2, size.height / 2 - kCarouselDrop});
  area->addChild(carousel);
  for (int i = 0; i < count; ++i) {
    char frame[32];
    std::snprintf(frame, sizeof frame, framePattern, i);
    // A missing picture is logged by the sprite and skipped by the carousel.
    carousel->addMenuItem(eng::Sprite::createWithSpriteFrameName(frame));
  }
  // The limit is the number of items the carousel holds, not count: if one of six pictures is
  // missing, five items remain and a stored 5 falls back to 0.
  if (chosen < 0 || chosen >= static_cast<int>(carousel->getItems().size())) {
    eng::log("setting: stored style %d is not on the %s carousel; showing the first", chosen, holder);
    chosen = 0;
  }
  // The index refers to items already added, so it is set after the loop.
  carousel->initIndex(chosen);
  return carousel;
}

void setting::initSel() {
  DataManager* store = DataManager::getInstance();
  // Either pointer can stay null when the layout lacks its holder, and the getters then return
  // null.
  front_ = addCarousel("front", false, "0-z%d.png", kFrontStyles, store->getCardFront());
  back_ = addCarousel("back", true, "0-b%d.png", kBackStyles, store->getCardBack());
}

void setting::close() { dialogs::closeDialog(this); }
