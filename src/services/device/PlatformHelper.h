#pragma once

#include <string>
#include <string_view>

/// Small services of the machine that the game runs on. Without a window, no link or page is really opened.
namespace paddock::PlatformHelper {

/// Whether part of the screen's height is cut out.
bool IsNotch();

/// A desktop asks for no permissions, so this only says so in the log.
void GotoAppPermissionSettings();

/// Opens a link with whichever program takes it. A page under the embedded server's address is a local page.
void GotoOtherApp(const std::string& url);

/// Shows a file of content/pages/, such as "privacy.html", in the browser.
void OpenLocalPage(std::string_view page);

/// The settings' link for joining the player group, with the key encoded into it.
std::string QQClubLink(const std::string& qqkey);

/// Opens the chat application's page for joining the player group. Only the key is needed.
void AddQQClub(const std::string& qqNum, const std::string& qqkey);

void CopyText(const std::string& text);

/// Called at the very end of start-up.
inline void OnAfterGameInited() {}

/// Deletes the advert packages (".apk") anywhere in the game's own data folder, which also holds its cache.
void ClearAdCache();

} // namespace paddock::PlatformHelper
