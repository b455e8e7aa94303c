/*
 * Passes links, pages, clipboard text and the clean-up of adverts to the desktop and file layers.
 * GotoOtherApp sorts the links: one under StandInServer::kAddress becomes a page name for
 * OpenLocalPage, and the rest go to Desktop::OpenLink. AddQQClub builds its link with QQClubLink
 * and takes the same route.
 */
#include "services/device/PlatformHelper.h"

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/ScreenSetup.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/FileHelper.h"
#include "framework/settings/GameSettings.h"
#include "services/server/StandInServer.h"

namespace paddock::PlatformHelper {
namespace {

constexpr char kNoBrowserTip[] = "打不开页面：没有能打开网页的程序";

} // namespace

bool IsNotch() {
    return ScreenSetup::Instance().HasCutOut();
}

void GotoAppPermissionSettings() {
    Log::Info("当前平台不支持：权限设置");
}

void GotoOtherApp(const std::string& url) {
    // What follows the address is the page name: kAddress followed by "privacy.html" opens
    // "privacy.html".
    if (url.starts_with(StandInServer::kAddress))
        return OpenLocalPage(url.substr(StandInServer::kAddress.size()));
    Log::Info("打开链接：{}", url.substr(0, url.find('?'))); // the query may hold the group's key
    Desktop::OpenLink(url);
}

void OpenLocalPage(std::string_view page) {
    // A name with a slash is refused before any lookup, so "a/b.html" ends in the same error as a
    // page that does not exist.
    const auto file = page.find('/') == std::string_view::npos ? Assets::Get().Find(page, ".html") : std::nullopt;
    if (!file)
        return Log::Error("页面不存在：{}", page);
    Log::Info("打开页面：{}", page);
    // The desktop's own handler opens it; a desktop with none set up must not look as though it had.
    if (!Desktop::OpenPage(*file)) {
        Log::Warning("没有程序能打开页面：{}", file->string());
        DialogManager::AddTipDialog(kNoBrowserTip);
    }
}

std::string QQClubLink(const std::string& qqkey) {
    // Encoding keeps a character such as "&" in the key from being read as part of the link's own
    // syntax.
    return GameSettings::Instance().QQJoinLink + PercentEncode(qqkey);
}

void AddQQClub(const std::string&, const std::string& qqkey) {
    GotoOtherApp(QQClubLink(qqkey));
}

void CopyText(const std::string& text) {
    Desktop::SetClipboard(text);
}

void ClearAdCache() {
    // A folder that does not exist yet fails this test, and then there is nothing to delete.
    if (const std::filesystem::path& folder = Engine::Get().Options().dataFolder; is_directory(folder))
        FileHelper::DeleteFile(folder, ".apk");
}

} // namespace paddock::PlatformHelper
