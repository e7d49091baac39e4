// The analytics bucket file "info.json".
#include "FuzzSupport.h"
#include "InfoHelper.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InfoHelper* info = InfoHelper::getInstance();
  if (info->readDataFromText(fuzz::text(data, size))) {
    // Buckets that read are used at once: every balance must find its bucket or the error tag.
    for (long long balance : {0LL, 1LL, 999LL, 2000LL, 123456789LL, 9223372036854775807LL})
      (void)info->format_coin(balance), (void)info->format_diamond(balance);
  }
  return 0;
}
