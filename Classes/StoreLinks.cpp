/*
 * Turns the build's comma-separated app ids into ids with store links, parsed on the first call of
 * promotedApps and kept for the run.
 */
#include "StoreLinks.h"

namespace StoreLinks {

std::string ownStorePage() { return SOLITAIRE_STORE_PAGE; }

const std::vector<PromotedApp>& promotedApps() {
  static const std::vector<PromotedApp> apps = parsePromotedApps(SOLITAIRE_PROMOTED_APPS, SOLITAIRE_PROMOTED_APP_LINK);
  return apps;
}

std::vector<PromotedApp> parsePromotedApps(const std::string& ids, const std::string& linkPrefix) {
  std::vector<PromotedApp> apps;
  size_t start = 0;
  while (start <= ids.size()) {
    size_t end = ids.find(',', start);
    if (end == std::string::npos) end = ids.size();
    std::string id = ids.substr(start, end - start);
    const size_t first = id.find_first_not_of(" \t");
    const size_t last = id.find_last_not_of(" \t");
    // An id of blanks alone becomes empty and is skipped, so "a, ,b" gives two apps.
    id = first == std::string::npos ? std::string() : id.substr(first, last - first + 1);
    if (!id.empty()) apps.push_back({id, linkPrefix + id});
    start = end + 1;
  }
  return apps;
}

}  // namespace StoreLinks
