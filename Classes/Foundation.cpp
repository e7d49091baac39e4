#include "Foundation.h"

#include "Solitaire.h"

Foundation::Foundation(eng::Vec2 anchor, int startZoder)
    : anchor_(anchor), cards_(new eng::RefVector<Solitaire>()), area_(AreaFoundation), startZoder_(startZoder) {}

Foundation::~Foundation() {
  cards_->clear();
  delete cards_;
}

void Foundation::setZone(eng::Vec2 position) { anchor_ = position; }
eng::Vec2 Foundation::getZone() { return anchor_; }
eng::RefVector<Solitaire>* Foundation::getVector() { return cards_; }
int Foundation::getArea() { return area_; }
int Foundation::getStartZoder() { return startZoder_; }
