#pragma once
// The deal generator's copy of the stock: face-down cards, drawn from the top.
// Holds references only: the generator owns the card records.

#include "Solitaire_a.h"
#include "Zone_a.h"

#include <vector>

class Waste_a final : public Zone_a {
public:
    Waste_a();
    ~Waste_a() override;
    Waste_a(const Waste_a&) = delete;
    Waste_a& operator=(const Waste_a&) = delete;

    std::vector<Solitaire_a*>* getVector() override { return vector_; }
    int getArea() override { return area_; }
    void clear() { vector_->clear(); }

private:
    std::vector<Solitaire_a*>* vector_;
    int area_;
};
