#pragma once

// What the shipped game takes from the desktop, and the driver and the tests do not.

#include <string>

namespace services::local {

/// The locale of the environment's messages, such as "tr_TR.UTF-8".
std::string DesktopLocale();

/// Starts the desktop's opener with the address as its one argument, and does not wait for it. False
/// when there is no desktop to show a browser on, or no opener.
bool OpenInBrowser(const std::string& address);

}  // namespace services::local
