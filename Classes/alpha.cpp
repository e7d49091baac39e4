#include "alpha.h"

#include <cstdlib>

namespace {

constexpr int kStockSize = 24;
constexpr int kKing = 13;

inline int rankOf(int index) { return (index - 1) / 4 + 1; }

}  // namespace

alpha::alpha() {
    for (int i = 0; i < 52; ++i) data[i] = i + 1;
}

int alpha::init(FlipMode mode) {
    GeneratorData();
    return replay(mode);
}

int alpha::replay(FlipMode mode) {
    flipMode = mode;
    flipnum = mode == DrawThree ? 2 : 0;
    layOut();
    while (start()) {
    }
    const int count = foundationCount();
    clear();
    return count;
}

void alpha::setData(const int* deal) {
    for (int i = 0; i < 52; ++i) data[i] = deal[i];
}

void alpha::GeneratorData() {
    for (int i = 0; i < 52; ++i) {
        const int j = i + static_cast<int>(lrand48() % (52 - i));
        if (j != i) std::swap(data[i], data[j]);
    }
}

void alpha::layOut() {
    for (int i = 0; i < kStockSize; ++i) {
        Solitaire_a& card = solitaires[i];
        card.init(data[i], FaceDown, &waste, i);
        waste.getVector()->push_back(&card);
        byIndex[data[i]] = &card;
    }
    int pos = kStockSize;
    for (int column = 0; column < 7; ++column) {
        std::vector<Solitaire_a*>* pile = tables[column].getVector();
        for (int k = 0; k <= column; ++k, ++pos) {
            Solitaire_a& card = solitaires[pos];
            card.init(data[pos], k == column ? FaceUp : FaceDown, &tables[column], k);
            pile->push_back(&card);
            byIndex[data[pos]] = &card;
        }
    }
}

void alpha::clear() {
    for (Table_a& t : tables) t.clear();
    for (Foundation_a& f : foundations) f.clear();
    hand.clear();
    waste.clear();
}

int alpha::foundationCount() {
    int count = 0;
    for (Foundation_a& f : foundations) count += static_cast<int>(f.getVector()->size());
    return count;
}

bool alpha::start() {
    if (check_a() || check_b() || check_c() || check_d() || check_e() || check_f()) {
        doSomething();
        return true;
    }
    if (check_g()) {
        deal();
        return true;
    }
    if (flipnum < 1) return false;
    // Redeal: the drawn pile goes back face down, its top card first, so the stock keeps its former order.
    std::vector<Solitaire_a*>* drawn = hand.getVector();
    std::vector<Solitaire_a*>* stock = waste.getVector();
    for (auto it = drawn->rbegin(); it != drawn->rend(); ++it) {
        Solitaire_a* card = *it;
        card->setStatus(FaceDown);
        card->setZone(&waste);
        card->setZoder(static_cast<int>(stock->size()));
        stock->push_back(card);
    }
    drawn->clear();
    flipnum -= 1;
    return true;
}

void alpha::reset() {
    moveCard = nullptr;
    moveTarget = nullptr;
}

void alpha::doSomething() {
    if (moveCard == nullptr || moveTarget == nullptr) return;
    Zone_a* source = moveCard->getZone();
    std::vector<Solitaire_a*>* from = source->getVector();
    std::vector<Solitaire_a*>* to = moveTarget->getVector();
    const size_t first = static_cast<size_t>(moveCard->getZoder());
    for (size_t k = first; k < from->size(); ++k) {
        Solitaire_a* card = (*from)[k];
        card->setZone(moveTarget);
        card->setZoder(static_cast<int>(to->size()));
        to->push_back(card);
    }
    from->resize(first);
    if (source->getArea() == AreaTable && !from->empty() && from->back()->getStatus() == FaceDown) {
        from->back()->setStatus(FaceUp);
    }
}

void alpha::deal() {
    if (moveCard == nullptr || moveTarget == nullptr) return;
    std::vector<Solitaire_a*>* stock = waste.getVector();
    std::vector<Solitaire_a*>* drawn = hand.getVector();
    const int z = moveCard->getZoder();
    const int last = flipMode == DrawThree ? z - 2 : z;
    int k = z;
    for (; k >= last && k >= 0; --k) {
        Solitaire_a* card = (*stock)[static_cast<size_t>(k)];
        card->setStatus(FaceUp);
        card->setZone(&hand);
        card->setZoder(static_cast<int>(drawn->size()));
        drawn->push_back(card);
    }
    stock->resize(static_cast<size_t>(k + 1));
}

// ---- move searches: columns 1 to 7, each scanned from its top card down over the face-up cards ----

bool alpha::check_a() {
    reset();
    std::vector<Solitaire_a*>* drawn = hand.getVector();
    if (drawn->empty() || !canGoFoundation(drawn->back()->getIndex())) return false;
    moveCard = drawn->back();
    return true;
}

bool alpha::check_b() {
    reset();
    for (Table_a& t : tables) {
        if (check_b(&t)) return true;
    }
    return false;
}

bool alpha::check_b(Table_a* table) {
    std::vector<Solitaire_a*>* pile = table->getVector();
    if (pile->empty() || !canGoFoundation(pile->back()->getIndex())) return false;
    moveCard = pile->back();
    return true;
}

bool alpha::check_c() {
    reset();
    for (Table_a& t : tables) {
        if (check_c(&t)) return true;
    }
    return false;
}

bool alpha::check_c(Table_a* table) {
    std::vector<Solitaire_a*>& pile = *table->getVector();
    for (size_t k = pile.size(); k-- > 0 && pile[k]->getStatus() == FaceUp;) {
        if (k > 0 && pile[k - 1]->getStatus() == FaceDown && canGoTable(pile[k]->getIndex())) {
            moveCard = pile[k];
            return true;
        }
    }
    return false;
}

bool alpha::check_d() {
    reset();
    for (Table_a& t : tables) {
        if (check_d(&t)) return true;
    }
    return false;
}

bool alpha::check_d(Table_a* table) {
    std::vector<Solitaire_a*>& pile = *table->getVector();
    for (size_t k = pile.size(); k-- > 0 && pile[k]->getStatus() == FaceUp;) {
        // A king at the bottom of a column would only move to another empty column.
        if (k == 0 && pile[k]->getIndex() <= 48 && canGoTable(pile[k]->getIndex())) {
            moveCard = pile[k];
            return true;
        }
    }
    return false;
}

bool alpha::check_e() {
    reset();
    for (Table_a& t : tables) {
        if (check_e(&t)) return true;
    }
    return false;
}

bool alpha::check_e(Table_a* table) {
    std::vector<Solitaire_a*>& pile = *table->getVector();
    for (size_t k = pile.size(); k-- > 0 && pile[k]->getStatus() == FaceUp;) {
        if (k > 0 && canGoFoundation_2(pile[k - 1]->getIndex()) && canGoTable(pile[k]->getIndex())) {
            moveCard = pile[k];
            return true;
        }
    }
    return false;
}

bool alpha::check_f() {
    reset();
    // Every column asks the same question about the same card, so one answer stands for all seven.
    return check_f(&tables[0]);
}

bool alpha::check_f(Table_a*) {
    std::vector<Solitaire_a*>* drawn = hand.getVector();
    if (drawn->empty() || !canGoTable(drawn->back()->getIndex())) return false;
    moveCard = drawn->back();
    return true;
}

bool alpha::check_g() {
    reset();
    return check_g(nullptr);
}

// The stock does not depend on any column; the parameter only keeps the searches alike.
bool alpha::check_g(Table_a*) {
    std::vector<Solitaire_a*>* stock = waste.getVector();
    if (stock->empty()) return false;
    moveCard = stock->back();
    moveTarget = &hand;
    return true;
}

// ---- targets ----

Foundation_a* alpha::foundationFor(int index) {
    if (rankOf(index) == 1) {
        for (Foundation_a& f : foundations) {
            if (f.getVector()->empty()) return &f;
        }
        return nullptr;
    }
    // Only the foundation holding the card one rank lower of the same suit can take it.
    Solitaire_a* below = byIndex[static_cast<size_t>(calculateToFoundation(index))];
    Zone_a* zone = below->getZone();
    if (zone->getArea() != AreaFoundation) return nullptr;
    auto* f = static_cast<Foundation_a*>(zone);
    return below->getZoder() + 1 == static_cast<int>(f->getVector()->size()) ? f : nullptr;
}

Table_a* alpha::tableTopped(int index) {
    Solitaire_a* card = byIndex[static_cast<size_t>(index)];
    if (card == nullptr) return nullptr;
    Zone_a* zone = card->getZone();
    if (zone->getArea() != AreaTable) return nullptr;
    auto* t = static_cast<Table_a*>(zone);
    return card->getZoder() + 1 == static_cast<int>(t->getVector()->size()) ? t : nullptr;
}

Table_a* alpha::tableFor(int index) {
    if (rankOf(index) == kKing) {
        for (Table_a& t : tables) {
            if (t.getVector()->empty()) return &t;
        }
        return nullptr;
    }
    // Each of the two possible cards tops at most one column; the lower-numbered column wins.
    const auto [first, second] = calculateToTable(index);
    Table_a* a = tableTopped(first);
    Table_a* b = tableTopped(second);
    if (a == nullptr) return b;
    if (b == nullptr) return a;
    return a - tables < b - tables ? a : b;
}

bool alpha::canGoFoundation(int index) {
    Foundation_a* f = foundationFor(index);
    if (f == nullptr) return false;
    moveTarget = f;
    return true;
}

bool alpha::canGoFoundation_2(int index) { return foundationFor(index) != nullptr; }

bool alpha::canGoTable(int index) {
    Table_a* t = tableFor(index);
    if (t == nullptr) return false;
    moveTarget = t;
    return true;
}

// ---- card arithmetic ----

SolitaireID alpha::calculateToID(int index) {
    if (index < 1 || index > 52) return {};
    return {rankOf(index), (index - 1) % 4 + 1};
}

int alpha::calculateToIndex(SolitaireID id) { return id.suit + 4 * id.rank - 4; }

int alpha::calculateToFoundation(int index) { return index - 4; }

std::pair<int, int> alpha::calculateToTable(int index) {
    if (index < 1 || index > 52) return {0, 0};
    const int rank = rankOf(index);
    const int suit = (index - 1) % 4 + 1;
    if (suit % 2 == 1) return {4 * rank + 2, 4 * rank + 4};
    return {4 * rank + 1, 4 * rank + 3};
}
