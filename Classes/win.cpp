#include "win.h"

#include <cstdio>

#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "engine/ui/Widget.h"

#include "AudioEngine.h"
#include "DailyControl.h"
#include "DataManager.h"
#include "InfoHelper.h"
#include "DialogHelpers.h"
#include "PopIn.h"
#include "Start.h"

namespace {

// "+1,234" and the icon that follows the number, 60 past its end.
void showAmount(eng::Node* panel, const char* textName, const char* iconName, long long amount) {
  eng::Node* text = panel->findChild(textName);
  if (text == nullptr) {
    eng::log("win: the panel has no \"%s\"", textName);
    return;
  }
  numManager::setNodeText(text, "+" + numManager::format_thousands_separator(amount));
  // The icon is a child of the text, so its position counts from the text's own origin: a number
  // 140 wide puts it at 200. The width must be read after the new text is set.
  if (eng::Node* icon = text->getChildByName(iconName)) icon->setPositionX(text->getContentSize().width + 60);
}

}  // namespace

win* win::create(const wininfo& info) {
  auto* dialog = new win();
  if (dialog->init(info)) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

win* win::createPending(const SavedGame::Result& result) {
  auto* dialog = new win();
  if (dialog->initPending(result)) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

bool win::init(const wininfo& info) {
  if (!eng::Layer::init()) return false;
  info_ = info;
  homeCount_ = numManager::getInstance()->getfoundationSolitaireNum();
  if (!show()) return false;
  // Decided: the result outlives the app from now on, and the table it came from is over. A first win of a
  // day marks the day solved in the same transaction, so a kill never leaves it solved with its diamonds lost.
  DataManager::getInstance()->transaction([this] {
    if (solvesDay_) {
      DailyControl* daily = DailyControl::getInstance();
      DataManager::getInstance()->setDayData(daily->getCurSelYMD(), DayData{true, daily->getSelDayIsToday()});
    }
    SavedGame::keepResult(SavedGame::Result{info_, homeCount_});
  });
  return true;
}

bool win::initPending(const SavedGame::Result& result) {
  if (!eng::Layer::init()) return false;
  info_ = result.record;
  homeCount_ = result.homeCount;
  pending_ = true;
  return show();
}

bool win::show() {
  setName("win");
  AudioEngine::getInstance()->stopMusic();
  // The last automatic move may have left the table locked; the dialog must take its taps.
  eng::Director::getInstance()->getTouchDispatcher()->setEnabled(true);
  InfoHelper::getInstance()->setUserInfo();
  switch (info_.mode) {
    case GameMode_Bet:
      return betmode();
    case GameMode_Daily:
      return dailymode();
    default:
      eng::log("win: a record of mode %d has nothing to show", static_cast<int>(info_.mode));
      return false;
  }
}

// Null covers both a layout that does not load and one without the panel; the callers treat the
// two alike and give up the dialog.
eng::Node* win::loadForm(const char* file) {
  eng::Node* root = eng::LayoutLoader::load(file, eng::Director::getInstance()->getVisibleSize());
  if (root == nullptr) return nullptr;
  addChild(root);
  eng::Node* panel = root->findChild("win");
  if (panel == nullptr) {
    eng::log("win: %s lacks the panel \"win\"", file);
    return nullptr;
  }
  popIn(panel);
  return panel;
}

bool win::betmode() {
  eng::Node* panel = loadForm("UI/win_bet.lyt");
  if (panel == nullptr) return false;
  const int home = homeCount_;
  auto* title = dynamic_cast<eng::Sprite*>(panel->findChild("title"));
  eng::Node* logo = panel->findChild("logo");
  if (home >= 52) {
    AudioEngine::getInstance()->mega_win();
    if (title != nullptr) title->setSpriteFrame("2-megawin.png");
    if (auto* badge = dynamic_cast<eng::Sprite*>(logo)) {
      // The badge takes the logo's place at the logo's size, whatever the size of its own picture.
      const float shown = badge->getContentSize().width * badge->getScaleX();
      if (badge->setSpriteFrame("2-150.png") && badge->getContentSize().width > 0)
        badge->setScale(shown / badge->getContentSize().width);
    }
    if (logo != nullptr) logo->setVisible(true);
    if (eng::Node* sparkle = panel->findChild("Particle")) sparkle->setVisible(true);
  } else {
    AudioEngine::getInstance()->small_win();
    if (home >= kBigWinCards) {
      if (title != nullptr) title->setSpriteFrame("2-bigwin.png");
      if (logo != nullptr) logo->setVisible(true);
    } else if (auto* coins = dynamic_cast<eng::Sprite*>(logo)) {
      // A game left early still pays for its cards: the glow holds the coins instead of the trophy.
      const float shown = coins->getContentSize().width * coins->getScaleX();
      if (coins->setSpriteFrame("ui/coins_3.png") && coins->getContentSize().width > 0)
        coins->setScale(shown * 0.8f / coins->getContentSize().width);
      coins->setVisible(true);
    }
  }
  // The plain ribbon carries its words; the big-win and mega-win titles have theirs drawn in.
  if (eng::Node* words = panel->findChild("title_text")) words->setVisible(home < kBigWinCards);
  if (home < 52) {
    char line[40];
    std::snprintf(line, sizeof line, home == 1 ? "%d card home" : "%d cards home", home);
    numManager::setNodeText(panel->findChild("result_text"), line);
  }
  showAmount(panel, "coin_text", "win_jinbi", info_.coin);
  showAmount(panel, "exp_text", "win_jinyan", info_.exp);
  bindCollect(panel, true);
  return true;
}

bool win::dailymode() {
  if (pending_) {
    // Decided before: the form follows the diamonds the record carries.
    eng::Node* panel = loadForm(info_.diamond > 0 ? "UI/win_daily.lyt" : "UI/win_daily_nodiamond.lyt");
    if (panel == nullptr) return false;
    if (info_.diamond > 0) {
      char buf[24];
      std::snprintf(buf, sizeof buf, "+ %d", info_.diamond);
      numManager::setNodeText(panel->findChild("diamond_text"), buf);
    }
    bindCollect(panel, info_.diamond > 0);
    return true;
  }
  DailyControl* daily = DailyControl::getInstance();
  // The store is asked too: a second dialog for the same game must not find the day unpaid.
  if (daily->getSelDayData().solved || DataManager::getInstance()->getDayData(daily->getCurSelYMD()).solved) {
    info_.diamond = 0;  // a day pays its diamonds once
    eng::Node* panel = loadForm("UI/win_daily_nodiamond.lyt");
    if (panel == nullptr) return false;
    bindCollect(panel, false);
    return true;
  }
  // The day counts as won from the moment the dialog shows (init stores it with the result); its diamonds
  // wait for "collect".
  solvesDay_ = true;
  eng::Node* panel = loadForm("UI/win_daily.lyt");
  if (panel == nullptr) return false;
  char buf[24];
  std::snprintf(buf, sizeof buf, "+ %d", kDailyDiamonds);
  numManager::setNodeText(panel->findChild("diamond_text"), buf);
  info_.diamond = kDailyDiamonds;
  bindCollect(panel, true);
  return true;
}

void win::bindCollect(eng::Node* panel, bool withSound) {
  auto* button = dynamic_cast<eng::ui::Widget*>(eng::ui::findWidget(panel, "collect"));
  if (button == nullptr) {
    eng::log("win: the panel has no \"collect\" button");
    return;
  }
  // The sound choice is copied into the listener, which runs long after this call has returned.
  button->addClickEventListener([this, withSound](eng::Ref*) { collect(withSound); });
}

void win::collect(bool withSound) {
  if (collected_) return;
  collected_ = true;
  if (withSound) AudioEngine::getInstance()->button_ok();
  dialogs::holdTapsBeneath();  // the new home screen's buttons lie where the dialog was
  if (eng::Scene* home = Start::createScene(info_)) eng::Director::getInstance()->replaceScene(home);
}
