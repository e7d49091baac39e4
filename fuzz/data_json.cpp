// The balance file "data.json": level and bet tables.
#include "FuzzSupport.h"
#include "numManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  numManager::getInstance()->readFromText(fuzz::text(data, size));
  return 0;
}
