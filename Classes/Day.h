#pragma once
// One cell of the daily calendar: the day's number, its result badge, and the selection look. Days after
// today are shown dim and cannot be picked.
#include "engine/Node.h"

#include "DateUtils.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class Day : public eng::Node {
 public:
  static Day* create(YMD date, YMD today);
  ~Day() override;

  virtual bool getSolved() { return solved_; }
  virtual bool getCrown_d() { return crown_d_; }
  virtual YMD getYMD() { return date_; }

  void initData(YMD date, YMD today);
  bool CanSel() const;
  bool dayIsToday() const { return equalYmd(date_, today_); }
  static bool equalYmd(const YMD& a, const YMD& b) { return a.year == b.year && a.month == b.month && a.day == b.day; }

  void setSel();
  void cancleSel();
  bool isSel() const { return selected_; }
  bool isSelectable() const { return selectable_; }

  static constexpr float kWidth = 62;
  static constexpr float kHeight = 37;

 protected:
  Day() = default;
  bool init(YMD date, YMD today);

 private:
  void listenForTaps();

  bool solved_ = false;
  bool crown_d_ = false;
  YMD date_;
  YMD today_;
  bool selected_ = false;
  bool selectable_ = false;
  eng::Label* number_ = nullptr;
  eng::Sprite* background_ = nullptr;
};
