#pragma once
// One entry of the undo history: what moved, from where, and what else the move changed.
#include <cstdint>

#include "engine/RefVector.h"

class Solitaire;
class Zone;

enum backType : int32_t {
  BackDraw = 10000,            // cards drawn from the stock
  BackFromHand = 10001,        // a card moved off the drawn pile
  BackRedeal = 10002,          // the drawn pile turned back into the stock
  BackFromTable = 10003,       // a run moved off a column
  BackFromFoundation = 10004,  // a card moved off a foundation
  BackShuffle = 10005,         // the face-down cards took new identities
  BackFreeCard = 10006,        // the free-card prop flew a card home
};

struct backinfo {
  eng::RefVector<Solitaire> cards;  // in the order they moved
  Zone* zone = nullptr;             // where they came from (the stock for a shuffle)
  backType type = BackDraw;
  bool flipUnder = false;  // the move turned up the card it uncovered
  bool flipSelf = false;   // the free card was face down and was turned up
  bool isAuto = false;     // made by the automatic foundation move
};
