#pragma once
// What the economy announces for the screens to act on: numManager opens no dialog and calls no screen
// itself. The home screen listens while it exists (numManager::setEvents).

class EconomyEvents {
 public:
  virtual ~EconomyEvents() = default;
  // The coin balance changed (the home screen greys a stake it no longer covers).
  virtual void onCoinsChanged() = 0;
  // Level rewards are owed (an experience award ended having gained levels, or a home screen opens with
  // rewards an earlier one had no time to offer). They stay owed until the level-up dialog pays them; true
  // when the dialog is shown (or is open already).
  virtual bool onLevelUp(int coins, int diamonds) = 0;
  // The rate-the-game prompt is due. True when it was shown (it then never comes again in this run).
  virtual bool onRatePromptDue() = 0;
};
