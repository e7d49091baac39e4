#pragma once
// The settings dialog of the table: sound, music, the left-handed table, notifications and, once
// unlocked in a bet game, automatic collection; the card fronts and backs chosen on two carousels;
// and the contact and how-to pages. Every switch applies and persists the moment it is tapped.
#include "engine/Layer.h"
#include "GameConstants.h"

class SelectStyle;

class setting : public eng::Layer {
 public:
  static constexpr int kFrontStyles = 6;
  static constexpr int kBackStyles = 8;
  static constexpr int kPageZ = zorder::kScreenPage;  // the contact and how-to pages over the settings

  static setting* create(bool withAutoCollect);
  virtual bool init(bool withAutoCollect);
  void initUI(bool withAutoCollect);
  void initSel();

  void close();
  eng::Node* getPanel() const { return panel_; }
  SelectStyle* getFrontCarousel() const { return front_; }
  SelectStyle* getBackCarousel() const { return back_; }

 protected:
  setting() = default;

 private:
  SelectStyle* addCarousel(const char* holder, bool isBack, const char* framePattern, int count, int chosen);

  eng::Node* panel_ = nullptr;  // the child "setting" of the layout, under which every option lies
  SelectStyle* front_ = nullptr;
  SelectStyle* back_ = nullptr;
};
