#pragma once
// Where the game sends the player in the platform's app store: its own page (to rate it) and the pages of
// the four apps on the promotion page. All of them are settings of the build.
#include <string>
#include <vector>

namespace StoreLinks {

struct PromotedApp {
  std::string id;    // reported when its panel is tapped
  std::string link;  // its store page
};

std::string ownStorePage();
// The promoted apps in page order, as the build lists them (empty ids skipped).
const std::vector<PromotedApp>& promotedApps();
// Splits a comma-separated list of store ids and makes each one's link from the prefix; blanks around an
// id are dropped.
std::vector<PromotedApp> parsePromotedApps(const std::string& ids, const std::string& linkPrefix);

}  // namespace StoreLinks
