/*
 * Fills one panel with the figures of the chosen page, writing to the same text nodes whichever
 * page it is. Tabs, the opening choice and a confirmed reset all go through showPage, which reads
 * Statistics afresh and remembers the page in page_. The dialog can open with only its backdrop,
 * so showPage checks for the panel before it draws.
 */
#include "stats.h"

#include "engine/Log.h"
#include "engine/ui/Button.h"

#include "AudioEngine.h"
#include "Command.h"
#include "DataManager.h"
#include "DateUtils.h"
#include "DialogHelpers.h"
#include "GameRecord.h"
#include "PopIn.h"
#include "numManager.h"

namespace {
constexpr const char* kWho = "stats";
struct Tab {
  const char* name;
  StatKind kind;
};
// This one table both binds the taps in init and picks the lit tab in showPage, so the two cannot
// drift apart.
constexpr Tab kTabs[] = {
    {"tab_1", StatKind::BetDrawOne}, {"tab_3", StatKind::BetDrawThree}, {"tab_daily", StatKind::Daily}};
}  // namespace

stats* stats::create() {
  auto* dialog = new stats();
  if (dialog->init()) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

bool stats::init() {
  if (!eng::Layer::init()) return false;
  setName("stats");
  eng::Node* root = dialogs::loadInto(this, "UI/stats.lyt", kWho);
  if (root == nullptr) return false;
  dialogs::onClick(root, "XX", kWho, [this] { close(); });
  panel_ = dialogs::child(root, "stats", kWho);
  if (panel_ == nullptr) return true;  // the backdrop still closes it
  // May be null: askReset then shows nothing.
  confirm_ = dialogs::child(panel_, "confirm", kWho);
  dialogs::onClick(panel_, "close", kWho, [this] { close(); });
  for (const Tab& tab : kTabs) {
    const StatKind kind = tab.kind;
    dialogs::onClick(panel_, tab.name, kWho, [this, kind] {
      AudioEngine::getInstance()->button_ok();
      showPage(kind);
    });
  }
  dialogs::onClick(panel_, "reset", kWho, [this] {
    AudioEngine::getInstance()->button_ok();
    askReset(true);
  });
  dialogs::onClick(panel_, "confirm_no", kWho, [this] {
    AudioEngine::getInstance()->button_close();
    askReset(false);
  });
  dialogs::onClick(panel_, "confirm_yes", kWho, [this] {
    AudioEngine::getInstance()->button_ok();
    Statistics::getInstance()->reset();
    askReset(false);
    // The texts on screen are copies, so the page is drawn again after the reset; page_ keeps the
    // player on the same tab.
    showPage(page_);
  });
  // The page of the game the player last chose on the home screen.
  showPage(DataManager::getInstance()->getisFlip_1() ? StatKind::BetDrawOne : StatKind::BetDrawThree);
  popIn(panel_);
  return true;
}

// The row "played" writes to the node "played_value"; a row the layout lacks is skipped. panel_
// must not be null here, which showPage makes sure of.
void stats::setValue(const char* row, const std::string& text) {
  const std::string name = std::string(row) + "_value";
  if (eng::Node* value = panel_->findChild(name)) numManager::setNodeText(value, text);
}

void stats::showPage(StatKind kind) {
  page_ = kind;
  if (panel_ == nullptr) return;
  for (const Tab& tab : kTabs) {
    if (auto* button = dynamic_cast<eng::ui::Button*>(panel_->findChild(tab.name))) {
      button->loadTextureNormal(tab.kind == kind ? "ui/tab_on.png" : "ui/tab_off.png");
    }
  }
  const StatLine l = Statistics::getInstance()->line(kind);
  setValue("played", std::to_string(l.played));
  setValue("won", std::to_string(l.won));
  // With no games played there is no percentage to show, so a dash takes its place; a zero best
  // time or fewest moves below is likewise shown as no record.
  setValue("rate", l.played > 0 ? std::to_string(l.winPercent()) + " %" : "-");
  setValue("streak", std::to_string(l.streak));
  setValue("best_streak", std::to_string(l.bestStreak));
  setValue("best_time", l.bestSeconds > 0 ? GameRecord::formatTime(l.bestSeconds) : "-");
  setValue("fewest", l.fewestMoves > 0 ? std::to_string(l.fewestMoves) : "-");

  const bool daily = kind == StatKind::Daily;
  for (const char* row : {"month", "last_month"}) {
    for (const char* part : {"_label", "_value"}) {
      if (eng::Node* n = panel_->findChild(std::string(row) + part)) n->setVisible(daily);
    }
  }
  if (daily) {
    const YMD today = DateUtils::getInstance()->getCurrentYMD();
    // January steps back into the year before: month 1 of 2024 gives month 12 of 2023. The day is
    // a filler, as only year and month are read.
    const YMD last = today.month == 1 ? YMD{today.year - 1, 12, 1} : YMD{today.year, today.month - 1, 1};
    setValue("month", std::to_string(Statistics::dailyWonInMonth(today.year, today.month)));
    setValue("last_month", std::to_string(Statistics::dailyWonInMonth(last.year, last.month)));
  }
}

void stats::askReset(bool open) {
  if (confirm_ != nullptr) confirm_->setVisible(open);
  if (open && confirm_ != nullptr) popIn(confirm_);
}

void stats::close() { dialogs::closeDialog(this); }
