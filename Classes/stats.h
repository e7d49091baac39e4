#pragma once
// The statistics dialog opened from the home screen: a page for bet games in each draw mode and one for
// daily challenges (with the days won this month and last), and a reset that asks first.
#include "engine/Layer.h"

#include "Statistics.h"

class stats : public eng::Layer {
 public:
  static stats* create();
  bool init() override;

  void showPage(StatKind kind);
  StatKind getPage() const { return page_; }
  void close();

 protected:
  stats() = default;

 private:
  void setValue(const char* row, const std::string& text);
  void askReset(bool open);

  eng::Node* panel_ = nullptr;
  eng::Node* confirm_ = nullptr;
  StatKind page_ = StatKind::BetDrawThree;
};
