#pragma once
// The hint finder as the controller sees it: switched on or off, it marks one playable card.

class iNotice {
 public:
  virtual ~iNotice() = default;
  virtual void setSwitch(bool on) = 0;
  virtual void startNotice() = 0;
  virtual void stopNotice() = 0;
  virtual void initdata() = 0;
  virtual void update() = 0;
  // True when some card can move somewhere (the controller offers an extra stock pass only when none can).
  virtual bool checkCanGoAnyWhere() = 0;
};
