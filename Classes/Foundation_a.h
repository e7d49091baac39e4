#pragma once
// The deal generator's copy of a foundation, built up by suit.
// Holds references only: the generator owns the card records.

#include "Solitaire_a.h"
#include "Zone_a.h"

#include <vector>

class Foundation_a final : public Zone_a {
public:
    Foundation_a();
    ~Foundation_a() override;
    Foundation_a(const Foundation_a&) = delete;
    Foundation_a& operator=(const Foundation_a&) = delete;

    std::vector<Solitaire_a*>* getVector() override { return vector_; }
    int getArea() override { return area_; }
    void clear() { vector_->clear(); }

private:
    std::vector<Solitaire_a*>* vector_;
    int area_;
};
