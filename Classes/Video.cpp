#include "Video.h"

#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"

#include "AudioEngine.h"
#include "Command.h"
#include "DataManager.h"
#include "DateUtils.h"
#include "IButton.h"
#include "InfoHelper.h"
#include "Store.h"
#include "GameConstants.h"

namespace {
constexpr int kStoreZ = 20;
constexpr int kTickTag = 0x71d3;    // the minute tick on the panel, stopped when the widget goes
constexpr int kLightsTag = 0x71d4;  // the blinking lights of the sale sprite
}  // namespace

Video* Video::create(eng::Node* panel) {
  auto* widget = new Video();
  if (widget->init(panel)) {
    widget->autorelease();
    return widget;
  }
  delete widget;
  return nullptr;
}

Video::Video() { Command::getInstance()->setVideo(this); }

Video::~Video() {
  save();
  // The next home screen's entry may have registered already.
  if (Command::getInstance()->getVideo() == this) Command::getInstance()->setVideo(nullptr);
  if (panel_ != nullptr) {
    // The tick calls into this widget, while the panel may live on in the layout, so it has to be
    // stopped here. The tag leaves the panel's other actions running.
    panel_->stopAllActionsByTag(kTickTag);
    panel_->release();
  }
  // Null when init() failed before finding the sprite. Nothing returns between finding and
  // retaining it, so a non-null pointer here has a reference to give back.
  if (sale_ != nullptr) sale_->release();
}

bool Video::init(eng::Node* panel) {
  if (panel == nullptr) {
    eng::log("Video: the home layout has no \"video\" panel");
    return false;
  }
  if (!eng::Sprite::init()) return false;
  sale_ = dynamic_cast<eng::Sprite*>(panel->getChildByName("sale"));
  if (sale_ == nullptr) {
    eng::log("Video: the \"video\" panel has no sprite \"sale\"");
    return false;
  }
  sale_->retain();
  panel_ = panel;
  panel_->retain();
  setContentSize(sale_->getContentSize());
  setPosition(panel->getPosition());

  if (auto* button = dynamic_cast<eng::ui::Widget*>(panel->getChildByName("Button_1"))) {
    button->setTouchEnabled(true);
    button->addClickEventListener([this](eng::Ref*) {
      sale_->runAction(eng::Sequence::create(eng::ScaleTo::create(timing::kPressStep, 1.0f),
                                             eng::ScaleTo::create(timing::kPressStep, 1.1f),
                                             eng::ScaleTo::create(timing::kPressStep, 1.0f), nullptr));
      clickEvent();
    });
  }
  // The whole entry a player sees (the lit sign, the play badge and the caption) opens the store, not only the
  // small badge: one sprite button over the panel takes the touches, and the badge keeps its click for code.
  if (IButton* entry = IButton::create(panel)) {
    addChild(entry);
    entry->addClickEvent([this] { clickEvent(); });
    if (auto* button = dynamic_cast<eng::ui::Widget*>(panel->getChildByName("Button_1")))
      button->setTouchEnabled(false);
  } else {
    eng::log("Video: the \"video\" panel cannot be made a button; the store entry cannot be tapped");
  }

  eng::Action* tick = eng::RepeatForever::create(eng::Sequence::create(
      eng::DelayTime::create(kTickSeconds), eng::CallFunc::create([this] { losevideotime(); }), nullptr));
  tick->setTag(kTickTag);
  panel_->runAction(tick);
  update();
  return true;
}

void Video::clickEvent() {
  AudioEngine::getInstance()->button_ok();
  InfoHelper::getInstance()->ShopEnter(ShopEnterType::diamon);
  eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
  if (scene == nullptr) return;
  // The store goes on the running scene, not under this widget, so that it covers the whole home
  // screen.
  if (Store* store = Store::create()) scene->addChild(store, kStoreZ);
}

// Reloads everything from storage, so counters changed by an open store replace this copy once
// that store has saved them.
void Video::update() {
  DataManager* data = DataManager::getInstance();
  lastSaveTime_ = data->getVideosec();
  timer_.set(data->getVideonum(), data->getVideoTime());
  updatedata(RewardTimer::elapsedMinutes(DateUtils::getInstance()->getMillSecond(), lastSaveTime_));
}

void Video::save() {
  DataManager* data = DataManager::getInstance();
  data->setVideosec();
  data->setVideoTime(timer_.countdown());
  data->setVideonum(timer_.count());
}

void Video::losevideotime() {
  // When full there is no video to regain, so the minute passes without effect.
  if (timer_.full()) return;
  timer_.tick();
  updatedata();
}

void Video::updatedata() {
  format_videotime(timer_.countdown());
  format_videonum(timer_.count());
}

void Video::updatedata(int minutes) {
  // A full counter keeps no countdown; a fresh period begins only when a video is used.
  if (timer_.full()) {
    timer_.setCountdown(0);
    format_videotime(kPeriodMinutes);
    format_videonum(timer_.count());
    return;
  }
  timer_.credit(minutes);
  updatedata();
}

void Video::format_videonum(int n) {
  if (timer_.count() != 0) {
    // One loop however often this runs: a second one would blink out of step.
    if (sale_->getActionByTag(kLightsTag) == nullptr) {
      // If the animation is not in the cache the sprite just stays still, and the next refresh
      // looks for it again.
      if (eng::Animation* lights = eng::AnimationCache::getInstance().getAnimation("store")) {
        eng::Action* loop = eng::RepeatForever::create(eng::Animate::create(lights));
        loop->setTag(kLightsTag);
        sale_->runAction(loop);
      }
    }
  } else {
    // The loop must stop before the still frame is set, or its next step would replace that frame.
    // This also cuts short a tap's pulse.
    sale_->stopAllActions();
    sale_->setSpriteFrame("9-jingtai.png");
  }
  DataManager::getInstance()->setVideonum(n);
}

// The home entry shows no countdown.
void Video::format_videotime(int) {}

// The open store keeps the count of a watched video; this copy is refreshed from it when the store closes.
void Video::playEnd() {}
