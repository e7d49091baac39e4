#pragma once
// The first game's guide over the table: three short steps point at the stock, a move between columns
// and the foundations. It blocks nothing: doing what a step shows moves it on (a draw, then a move,
// then any play), as do "Next" and "Got it"; "Skip" ends it. Once ended it is never shown again.
#include <string>

#include "engine/Layer.h"
#include "engine/Types.h"

class guide : public eng::Layer {
 public:
  static constexpr int kSteps = 3;

  // Null when the player has already dismissed it, or it cannot be built.
  static guide* createIfNeeded();
  bool init() override;

  int getStep() const { return step_; }
  void next();
  void dismiss();
  // What the player did on the table: a draw or redeal, or another move.
  void onPlayerAction(bool draw);

 protected:
  guide() = default;

 private:
  void showStep(int step);
  // Where the step points on the table, and whether the arrow points up at it from below.
  eng::Vec2 target(int step, bool& fromBelow) const;

  eng::Node* title_ = nullptr;
  eng::Node* text_ = nullptr;
  eng::Node* counter_ = nullptr;
  eng::Node* nextButton_ = nullptr;
  eng::Node* pointer_ = nullptr;
  int step_ = 0;
  bool dismissed_ = false;
};
