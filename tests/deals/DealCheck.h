#pragma once
// Small checks shared by the deal tests.

#include <array>
#include <string>

namespace dealcheck {

// Empty when the 52 entries are each card index 1..52 exactly once, else what is wrong.
inline std::string permutationError(const int* deal) {
  std::array<bool, 53> seen{};
  for (int i = 0; i < 52; ++i) {
    const int card = deal[i];
    if (card < 1 || card > 52) return "entry " + std::to_string(i) + " is " + std::to_string(card);
    if (seen[static_cast<size_t>(card)]) return "card " + std::to_string(card) + " twice";
    seen[static_cast<size_t>(card)] = true;
  }
  return {};
}

}  // namespace dealcheck
