#pragma once
// What the economy announces for the screens to act on: numManager opens no dialog and calls no screen
// itself. The home screen listens while it exists (numManager::setEvents).

class EconomyEvents {
 public:
  virtual ~EconomyEvents() = default;
  // The coin balance changed (the home screen greys a stake it no longer covers).
  virtual void onCoinsChanged() = 0;
  // An experience award ended having gained levels worth these rewards. True when the level-up dialog
  // took them; otherwise they stay pending for the next award's end.
  virtual bool onLevelUp(int coins, int diamonds) = 0;
  // The rate-the-game prompt is due. True when it was shown (it then never comes again in this run).
  virtual bool onRatePromptDue() = 0;
};
