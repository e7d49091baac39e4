#include "Waste.h"

#include "Solitaire.h"

Waste::Waste(eng::Vec2 anchor, int startZoder)
    : anchor_(anchor), cards_(new eng::RefVector<Solitaire>()), area_(AreaWaste), startZoder_(startZoder) {}

Waste::~Waste() {
  cards_->clear();
  delete cards_;
}

void Waste::setZone(eng::Vec2 position) { anchor_ = position; }
eng::Vec2 Waste::getZone() { return anchor_; }
eng::RefVector<Solitaire>* Waste::getVector() { return cards_; }
int Waste::getArea() { return area_; }
int Waste::getStartZoder() { return startZoder_; }
