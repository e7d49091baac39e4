#pragma once
// One card of the deal generator's in-memory table.

#include "CardTypes.h"

class Zone_a;

class Solitaire_a {
 public:
  Solitaire_a();  // index 0, face down, no pile, position 0

  void init(int index, Status status, Zone_a* zone, int zoder) {
    index_ = index;
    status_ = status;
    zone_ = zone;
    zoder_ = zoder;
  }

  int getIndex() const { return index_; }
  Status getStatus() const { return status_; }
  Zone_a* getZone() const { return zone_; }
  int getZoder() const { return zoder_; }

  void setIndex(int index) { index_ = index; }
  void setStatus(Status status) { status_ = status; }
  void setZone(Zone_a* zone) { zone_ = zone; }
  void setZoder(int zoder) { zoder_ = zoder; }

 private:
  int index_;
  Status status_;
  Zone_a* zone_;
  int zoder_;  // position in the pile, 0 = bottom
};
