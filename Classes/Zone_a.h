#pragma once
// A pile of the deal generator's in-memory table: no sprites, no reference counting.

#include <vector>

class Solitaire_a;

class Zone_a {
public:
    virtual ~Zone_a();
    virtual std::vector<Solitaire_a*>* getVector() = 0;
    virtual int getArea() = 0;
};
