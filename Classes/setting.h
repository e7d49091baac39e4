#pragma once
// The settings dialog of the table: sound, music, the left-handed table, notifications and, once
// unlocked in a bet game, automatic collection. Every switch applies and persists at once. The card
// style carousels and the contact and how-to pages are still to come.
#include "engine/Layer.h"

class setting : public eng::Layer {
 public:
  static setting* create(bool withAutoCollect);
  virtual bool init(bool withAutoCollect);
  void initUI(bool withAutoCollect);

  void close();
  eng::Node* getPanel() const { return panel_; }

 protected:
  setting() = default;

 private:
  eng::Node* panel_ = nullptr;  // the child "setting" of the layout
};
