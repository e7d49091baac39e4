/*
 * Shows the shop, sells coins for diamonds and looks after the rewarded-video counter while it is
 * open. The constructor registers the store with Command, init wires the buttons and the tick and
 * then restores the counter through update, and the destructor saves it and has Command refresh
 * the home entry. Tapping the watch button only asks SDKManager for a video; the count drops in
 * playEnd. The update, tick and playEnd paths all end in the two format methods, which set the
 * labels and store the count.
 */
#include "Store.h"

#include <algorithm>
#include <cstdio>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"

#include "AudioEngine.h"
#include "Command.h"
#include "DataManager.h"
#include "DateUtils.h"
#include "DialogHelpers.h"
#include "IButton.h"
#include "InfoHelper.h"
#include "SDKManager.h"
#include "Video.h"
#include "numManager.h"
#include "bonus.h"
#include "paycoin.h"

Store* Store::create() {
  auto* layer = new Store();
  if (layer->init()) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

// The home entry's latest counters are written first, so that this store reads them.
Store::Store() : timer_(Video::kPeriodMinutes, Video::kMostVideos) {
  Command::getInstance()->saveData();
  Command::getInstance()->setStore(this);
}

Store::~Store() {
  // A newer store may have registered by now, and its entry must stay.
  if (Command::getInstance()->getStore() == this) Command::getInstance()->setStore(nullptr);
  // Saving comes before updateVideo, so the home entry finds the new counters in the store.
  save();
  Command::getInstance()->updateVideo();
}

bool Store::init() {
  if (!eng::Layer::init()) return false;
  eng::Node* root = eng::LayoutLoader::load("UI/store.lyt", eng::Director::getInstance()->getVisibleSize());
  if (root == nullptr) {
    eng::log("Store: the store layout is missing");
    return false;
  }
  addChild(root);
  eng::Node* panel = root->findChild("store");
  if (panel == nullptr) {
    eng::log("Store: UI/store.lyt has no panel \"store\"");
    return false;
  }
  // The backdrop "XX" and the panel's "close" both close the store.
  auto* backdrop = dynamic_cast<eng::ui::Widget*>(root->findChild("XX"));
  auto* closeButton = dynamic_cast<eng::ui::Widget*>(panel->findChild("close"));
  for (eng::ui::Widget* closer : {backdrop, closeButton}) {
    if (closer == nullptr) continue;
    closer->setTouchEnabled(true);
    closer->addClickEventListener([this](eng::Ref*) { close(); });
  }

  if (IButton* watch = IButton::create(panel->getChildByName("watch"))) {
    addChild(watch);
    watch->addClickEvent([this] { VideoclickEvent(); });
    time_text_ = watch->getSprite()->getChildByName("time_text");
    free_ = watch->getSprite()->getChildByName("free");
  } else {
    eng::log("Store: the panel has no \"watch\"; no videos can be watched here");
  }
  for (const CoinOffer& offer : kOffers) {
    IButton* button = IButton::create(panel->getChildByName(offer.button));
    if (button == nullptr) {
      eng::log("Store: the panel has no offer \"%s\"", offer.button);
      continue;
    }
    addChild(button);
    button->addClickEvent([this, offer] {
      AudioEngine::getInstance()->button_ok();
      buycoin(offer.price, offer.coins);
    });
  }

  panel->runAction(eng::RepeatForever::create(eng::Sequence::create(
      eng::DelayTime::create(kTickSeconds), eng::CallFunc::create([this] { loseVideotime(); }), nullptr)));
  // Runs last because it writes to time_text_ and free_, which are set with the watch button
  // above.
  update();
  return true;
}

void Store::close() { dialogs::closeDialog(this); }

void Store::buycoin(int price, int coins) {
  eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
  if (scene == nullptr) {
    eng::log("Store: no scene to show the purchase on; nothing bought");
    return;
  }
  numManager* economy = numManager::getInstance();
  // The diamonds go at once; the coins come when the player confirms in the coin dialog, and are owed till then
  // (a killed app offers them again).
  bool covered = false;
  DataManager::getInstance()->transaction([&] {
    // The coins are owed only if the diamonds were really taken: with 850 diamonds the offer for
    // 900 takes nothing and owes nothing.
    covered = economy->getdiamon_num() >= price && economy->loseDiamon(price);
    if (covered) bonus::owe(bonus_coin, coins);
  });
  // An uncovered purchase opens the same dialog with 0 coins.
  paycoin* dialog = paycoin::create(covered ? coins : 0);
  if (dialog == nullptr) return;
  // Over everything on the scene, this store included (which may itself stand high over a table).
  int z = 0;
  // One above the highest child: children at 0, 20 and 1000 put the dialog at 1001.
  for (eng::Node* child : scene->getChildren()) z = std::max(z, child->getLocalZOrder() + 1);
  scene->addChild(dialog, z);
}

void Store::VideoclickEvent() {
  AudioEngine::getInstance()->button_ok();
  // With no video left the tap gives just the click sound.
  if (timer_.count() > 0) SDKManager::getInstance()->showVideo();
}

void Store::update() {
  DataManager* data = DataManager::getInstance();
  lastSaveTime_ = data->getVideosec();
  // The saved count and countdown must be in the timer before the minutes away are credited, since
  // the credit builds on them.
  timer_.set(data->getVideonum(), data->getVideoTime());
  updatedata(RewardTimer::elapsedMinutes(DateUtils::getInstance()->getMillSecond(), lastSaveTime_));
}

void Store::save() {
  DataManager* data = DataManager::getInstance();
  // The time stamp goes with the counters; update measures the time away from it.
  data->setVideosec();
  data->setVideoTime(timer_.countdown());
  data->setVideonum(timer_.count());
}

void Store::playEnd() {
  if (timer_.count() < 1) {
    eng::log("Store: a watched video arrived with no video left; the count stays at 0");
    return;
  }
  // Read before the count drops. Going from 5 to 4 starts a new 180-minute countdown, while going
  // from 4 to 3 leaves the running one alone, so the minutes already waited are kept.
  const bool wasFull = timer_.full();
  timer_.setCount(timer_.count() - 1);
  // The countdown starts only when a full counter is used.
  if (wasFull) {
    if (free_ != nullptr) free_->setVisible(false);
    if (time_text_ != nullptr) time_text_->setVisible(true);
    timer_.setCountdown(Video::kPeriodMinutes);
    format_videotime(timer_.countdown());
  }
  format_videonum(timer_.count());
  InfoHelper::getInstance()->adsVedio(AdsStatus::request, VedioSource::unity);
}

void Store::loseVideotime() {
  if (timer_.full()) return;
  timer_.tick();
  updatedata();
}

void Store::updatedata() {
  format_videotime(timer_.countdown());
  format_videonum(timer_.count());
}

void Store::updatedata(int minutes) {
  // A full counter gains nothing from the time away: the countdown is held at 0 and the label is
  // given the whole period, "3h 0m".
  if (timer_.full()) {
    timer_.setCountdown(0);
    format_videotime(Video::kPeriodMinutes);
    format_videonum(timer_.count());
    return;
  }
  timer_.credit(minutes);
  updatedata();
}

void Store::format_videotime(int minutes) {
  // Minutes are split for display: 125 becomes "2h 5m".
  char text[32];
  std::snprintf(text, sizeof text, "%dh %dm", minutes / 60, minutes % 60);
  numManager::setNodeText(time_text_, text);
}

void Store::format_videonum(int n) {
  // The two labels exclude each other: "free" while a video is left, the time when none is.
  // Visibility follows the timer and n is what gets stored, so callers must pass the timer's own
  // count, as those here do.
  if (free_ != nullptr) free_->setVisible(timer_.count() != 0);
  if (time_text_ != nullptr) time_text_->setVisible(timer_.count() == 0);
  DataManager::getInstance()->setVideonum(n);
}
