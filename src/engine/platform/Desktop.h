#pragma once

#include <filesystem>
#include <string>

/// What the game asks of the desktop around its window. With no window open, as under the driver or in tests, the
/// clipboard is the program's own and no link is opened.
namespace paddock::Desktop {

void SetClipboard(const std::string& text);
std::string Clipboard();

/// Hands a link to the user's browser, or whichever program takes its scheme. False when that was not done.
bool OpenLink(const std::string& url);

/// Shows one of the game's own pages in the user's browser. False when that was not done.
bool OpenPage(const std::filesystem::path& file);

} // namespace paddock::Desktop
