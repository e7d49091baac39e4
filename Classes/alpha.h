#pragma once
// The bet game's deal generator: deals a random deck onto an in-memory table, plays it out with a fixed
// greedy strategy and reports how many cards that strategy brings home (0..52). The home screen keeps
// drawing deals until that count falls into the band its stake drew.
//
// The shuffle uses the C library's lrand48(), so a seeded generator always yields the same deals.

#include "CardTypes.h"
#include "Foundation_a.h"
#include "Hand_a.h"
#include "Solitaire_a.h"
#include "Table_a.h"
#include "Waste_a.h"

#include <array>
#include <utility>

class alpha {
public:
    alpha();
    alpha(const alpha&) = delete;
    alpha& operator=(const alpha&) = delete;

    // One attempt: reshuffles the deal left by the previous attempt, plays it out and returns the count.
    int init(FlipMode flipMode);
    // The deal of the last attempt: 52 card indices, stock first (bottom first), then columns 1 to 7.
    int* getData() { return data.data(); }

    // Plays the current deal as it stands, without reshuffling (replaying a stored or accepted deal).
    int replay(FlipMode flipMode);
    // Replaces the current deal; the caller hands 52 distinct indices 1..52.
    void setData(const int* deal);

    bool start();
    void doSomething();
    void deal();
    void reset();

    bool check_a();
    bool check_b();
    bool check_c();
    bool check_d();
    bool check_e();
    bool check_f();
    bool check_g();
    bool check_b(Table_a* table);
    bool check_c(Table_a* table);
    bool check_d(Table_a* table);
    bool check_e(Table_a* table);
    bool check_f(Table_a* table);
    bool check_g(Table_a* table);

    bool canGoFoundation(int index);    // sets moveTarget
    bool canGoFoundation_2(int index);  // the same test, leaves moveTarget alone
    bool canGoTable(int index);         // sets moveTarget

    static SolitaireID calculateToID(int index);
    static int calculateToIndex(SolitaireID id);
    static int calculateToFoundation(int index);
    static std::pair<int, int> calculateToTable(int index);

    void GeneratorData();
    void clear();

private:
    void layOut();
    int foundationCount();
    Foundation_a* foundationFor(int index);
    Table_a* tableFor(int index);
    Table_a* tableTopped(int index);

    Table_a tables[7];
    Foundation_a foundations[4];
    Hand_a hand;
    Waste_a waste;
    std::array<Solitaire_a, 52> solitaires;
    int flipnum = 2;  // redeals left in this playout
    FlipMode flipMode = DrawThree;
    Zone_a* moveTarget = nullptr;
    Solitaire_a* moveCard = nullptr;
    std::array<int, 52> data;

    // The record of every card index, so that "is this card the top of a pile" is one look-up.
    // Indices 53..56 (above a king) stay empty and so match nothing.
    std::array<Solitaire_a*, 57> byIndex{};
};
