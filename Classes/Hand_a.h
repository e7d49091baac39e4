#pragma once
// The deal generator's copy of the face-up drawn cards; only the top one plays.
// Holds references only: the generator owns the card records.

#include "Solitaire_a.h"
#include "Zone_a.h"

#include <vector>

class Hand_a final : public Zone_a {
public:
    Hand_a();
    ~Hand_a() override;
    Hand_a(const Hand_a&) = delete;
    Hand_a& operator=(const Hand_a&) = delete;

    std::vector<Solitaire_a*>* getVector() override { return vector_; }
    int getArea() override { return area_; }
    void clear() { vector_->clear(); }

private:
    std::vector<Solitaire_a*>* vector_;
    int area_;
};
