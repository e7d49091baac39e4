#pragma once
// The deal generator's copy of a tableau column.
// Holds references only: the generator owns the card records.

#include "Solitaire_a.h"
#include "Zone_a.h"

#include <vector>

class Table_a final : public Zone_a {
public:
    Table_a();
    ~Table_a() override;
    Table_a(const Table_a&) = delete;
    Table_a& operator=(const Table_a&) = delete;

    std::vector<Solitaire_a*>* getVector() override { return vector_; }
    int getArea() override { return area_; }
    void clear() { vector_->clear(); }

private:
    std::vector<Solitaire_a*>* vector_;
    int area_;
};
