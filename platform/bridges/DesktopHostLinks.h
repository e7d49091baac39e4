#pragma once
// Opening links in the player's browser, the desktop's answer to the phone's "gotoURL".
#include <string>

namespace desktop {

// True for an absolute http or https link with a host and no spaces or control characters:
// anything else could be taken by the opener as a file, an option or another kind of handler.
bool isOpenableLink(const std::string& url);

// Starts the desktop's link opener (xdg-open) for an openable link, without a shell, and does not
// wait for it. Returns false with a log line when the link is refused or the opener cannot start.
bool openLinkInBrowser(const std::string& url);

}  // namespace desktop
