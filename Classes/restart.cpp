/*
 * Puts up a picture of the daily table and, once a short delay has run, asks Daily to start the
 * day selected in DailyControl. No date is passed in, so the selection has to be made before
 * createScene is called. init only draws and schedules; start makes the switch and falls back to
 * the home scene.
 */
#include "restart.h"

#include <cstdio>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include "Daily.h"
#include "DailyControl.h"
#include "DateUtils.h"
#include "GameScene.h"
#include "DataManager.h"
#include "Start.h"
#include "numManager.h"

eng::Scene* restart::createScene() {
  eng::Scene* scene = eng::Scene::create();
  restart* layer = create();
  if (scene == nullptr || layer == nullptr) return nullptr;
  scene->addChild(layer);
  return scene;
}

restart* restart::create() {
  auto* layer = new restart();
  if (layer->init()) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

bool restart::init() {
  if (!eng::Layer::init()) return false;
  const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
  // What the player sees for the moment before the table is dealt again: the daily felt, header and piles.
  if (eng::Sprite* felt = eng::Sprite::createWithSpriteFrameName("8-beijing.png")) {
    felt->setPosition({visible.width / 2, visible.height / 2});
    addChild(felt);
  }
  // Each part of the picture is optional: a layout or node that is not found is left out and the
  // restart still goes ahead.
  if (eng::Node* ui = eng::LayoutLoader::load("UI/Game_ui.lyt", visible)) {
    addChild(ui);
    if (eng::Node* hint = ui->findChild("notice")) hint->setVisible(false);
    eng::Node* dateImage = ui->findChild("date_image");
    eng::Node* dateText = dateImage != nullptr ? dateImage->findChild("date_text") : nullptr;
    if (dateText != nullptr) {
      const YMD date = DailyControl::getInstance()->getCurSelYMD();
      numManager::setNodeText(dateText, DateUtils::getInstance()->YMD_toDisplay(date));
      dateImage->setVisible(true);
      dateText->setVisible(true);
    }
  }
  const char* piles = DataManager::getInstance()->getisLeft() ? "UI/Zone_l.lyt" : "UI/Zone_r.lyt";
  if (eng::Node* zones = eng::LayoutLoader::load(piles, visible)) {
    addChild(zones);
    GameScene::fitPileLayout(zones, visible);
  }
  // The wait lets init return and the caller show this scene before start may replace it; 0.06 s
  // is about four frames at 60 a second.
  runAction(eng::Sequence::create({eng::DelayTime::create(kStartDelay), eng::CallFunc::create([this] { start(); })}));
  return true;
}

void restart::start() {
  if (Daily::startSelectedDay()) return;
  // Nothing to deal: back home with the calendar open rather than a table that never comes.
  wininfo nothing;
  nothing.mode = GameMode_Daily;
  // If the home scene cannot be built either, nothing is replaced and this picture stays.
  if (eng::Scene* home = Start::createScene(nothing)) eng::Director::getInstance()->replaceScene(home);
}
