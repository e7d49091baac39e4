// The country lookup's reply: its text becomes the analytics channel, written into the analytics log.
//
// Input: the first byte is the HTTP status class and the success flag, the rest the reply's body.
#include <map>

#include "FuzzSupport.h"
#include "InfoHelper.h"
#include "engine/HttpClient.h"
#include "platform/bridges/AnalyticsRecorder.h"
#include "platform/bridges/MobClickCpp.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  eng::HttpResponse reply;
  reply.tag = "country";
  reply.succeeded = data[0] & 1;
  reply.statusCode = reply.succeeded ? 200 : 100 * (data[0] >> 5);
  reply.body = fuzz::text(data + 1, size - 1);
  if (!reply.succeeded) reply.error = reply.body;
  InfoHelper::getInstance()->onCountryResponse(reply);
  // The same text as an event attribute, as the analytics writer gets it.
  std::map<std::string, std::string> attributes{{"channel", reply.body}};
  MobClickCpp::event("fuzz", &attributes);
  AnalyticsRecorder::getInstance().clear();
  return 0;
}
