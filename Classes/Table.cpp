#include "Table.h"

#include "Solitaire.h"

Table::Table(eng::Vec2 anchor, int startZoder)
    : anchor_(anchor), cards_(new eng::RefVector<Solitaire>()), area_(AreaTable), startZoder_(startZoder) {}

Table::~Table() {
  cards_->clear();
  delete cards_;
}

void Table::setZone(eng::Vec2 position) { anchor_ = position; }
eng::Vec2 Table::getZone() { return anchor_; }
eng::RefVector<Solitaire>* Table::getVector() { return cards_; }
int Table::getArea() { return area_; }
int Table::getStartZoder() { return startZoder_; }
