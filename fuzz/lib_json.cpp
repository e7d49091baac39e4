// The daily deal library "lib.json".
#include "FuzzSupport.h"
#include "ReadData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string library = fuzz::text(data, size);
  for (const char* day : {"2020-01-01", "2020-01-02", "2027-01-01", ""}) {
    ReadData deal;
    if (deal.readFromText(library, day)) {
      // A deal taken from the library is a whole deck.
      bool seen[ReadData::kCards + 1] = {};
      for (int i = 0; i < ReadData::kCards; ++i) {
        const int card = deal.data()[i];
        if (card < 1 || card > ReadData::kCards || seen[card]) __builtin_trap();
        seen[card] = true;
      }
    }
  }
  return 0;
}
