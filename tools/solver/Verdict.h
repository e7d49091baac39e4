#pragma once

namespace klondike {

// Winnable and Unwinnable are proofs; GaveUp means the effort cap ran out first and nothing is known.
enum class Verdict { Winnable, Unwinnable, GaveUp };

inline const char* toText(Verdict v) {
  switch (v) {
    case Verdict::Winnable:
      return "winnable";
    case Verdict::Unwinnable:
      return "unwinnable";
    case Verdict::GaveUp:
      return "gave up";
  }
  return "?";
}

}  // namespace klondike
