#pragma once
// The daily challenge's calendar layer over the home screen: one month page, the share of its days won,
// arrows between the current and the previous month, and play or replay for the selected day.
#include <string>

#include "engine/Layer.h"

#include "DateUtils.h"

class Month;
namespace eng {
class Sprite;
namespace ui {
class Button;
class LoadingBar;
class Text;
}  // namespace ui
}  // namespace eng

class Daily : public eng::Layer {
 public:
  static constexpr float kBarLeft = 92;
  static constexpr float kBarWidth = 404;

  static Daily* create();
  ~Daily() override;
  bool init() override;

  void updateLoadbarAndDay();
  void checkEnable();
  void addMonth();
  void loseMonth();
  void setBtn_play(bool play);
  void play();
  void close();

  // Starts the selected day's deal in draw-three: the daily screen's play and the restart of a daily game.
  // False (and a log line) when no day is selected or the table cannot be built.
  static bool startSelectedDay();

  Month* getShownMonth() const { return month_; }
  int getShownYear() const { return year_; }
  int getShownMonthNumber() const { return monthNum_; }

 protected:
  Daily();

 private:
  void showPage();
  void page(bool forward);

  Month* month_ = nullptr;
  int year_ = 0;
  int monthNum_ = 0;
  YMD first_;
  YMD today_;
  eng::ui::Button* left_ = nullptr;
  eng::ui::Button* right_ = nullptr;
  eng::ui::Button* play_ = nullptr;
  eng::ui::Button* replay_ = nullptr;
  eng::ui::LoadingBar* bar_ = nullptr;
  eng::Node* marker10_ = nullptr;
  eng::Node* marker20_ = nullptr;
  eng::ui::Text* textEnd_ = nullptr;
  eng::Node* frame_ = nullptr;
};
