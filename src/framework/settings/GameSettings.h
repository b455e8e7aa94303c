#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "framework/settings/ABTestManager.h"
#include "framework/settings/SettingsTypes.h"

namespace paddock {

/// The switches of a build, read from content/settings/ on first use. The values here are those of a settings file
/// that says nothing; the game never changes them.
class GameSettings {
public:
    static constexpr char GameSetingsObjectName[] = "GameSettingsObject";
    static constexpr char GameSetingsObjectNameAndroid[] = "GameSetingsObjectAndroid";
    static constexpr char GameSetingsObjectIOS[] = "GameSettingsObjectIOS";
    static constexpr char GameSetingsObjectWEBGL[] = "GameSetingsObjectWEBGL";

    /// Throws when there is no settings file, or it is broken; the next call tries again.
    static GameSettings& Instance();
    /// Where the settings were read from.
    static const std::filesystem::path& File();

    /// Applies the settings. It is the first step of starting up.
    void Init() const;

    bool LOG_ENALE = true;
    LogFilter LOG_TYPE = LogFilter::Log;
    bool DEBUGGER_ENALE = true; ///< The in-game console.
    bool GAME_GUIDE_OFF = false;
    bool SIMULATION_NOTCH = false;
    bool SHOW_FPS = false;
    bool GM_TOOL_ENBALE = true;
    SaveDataKey TestSaveDataKey = SaveDataKey::Default;
    int TestTimeOff = 0;

    AD_SHOW_TYPE AdShowType = AD_SHOW_TYPE::Real;
    bool CustomAdId = true;
    std::string AdId_Android;
    std::string AdId_IOS;

    bool NetEnable = true;
    std::string HttpUrl; ///< The game server's base address, ending in '/'.
    bool QQEnable = true;
    std::string QQNum;
    std::string QQKey;
    std::string QQJoinLink; ///< The group's key is appended to it.

    // The account that feedback is mailed from and to. Without a password no mail is sent.
    std::string SMTP_SERVER;
    int DEV_EMAIL_PORT = 587;
    std::string DEV_EMAIL;
    std::string DEV_EMAIL_PASSWORD;

    ABTestGroup DefaultABTestGroup = ABTestGroup::Default;
    bool ABTestEnable = false;

    bool LotteryEnable = true;
    std::string LotteryStartTime = "2023-06-16";
    std::string LotteryEndTime = "2023-06-22";

    RES_LOAD_MODE ResLoadMode = RES_LOAD_MODE::AssetAddress;
    bool SYNC_LOAD_RES = false;   ///< Loads by address are done inside the call too.
    int TIMEZONE_OFFSET_HOUR = 8; ///< For the log only: the game's calendar is fixed.
    bool NTP_CHECK_ENABLE = true;
    std::vector<std::string> NTP_SERVER_URL_LIST{"ntp.aliyun.com", "time.cloudflare.com", "pool.ntp.org"};
    int NTP_PORT = 123;
    int GAME_FRAME = 60;

    // Carried for packaging tools; the game does not read them.
    std::vector<std::string> mPreloadFileList{"Assets/Game/Scene/MainScene.xml"};
    std::vector<std::string> mPreloadFolderList{"Assets/Game/Common"};
    std::vector<std::string> mAutoCreateSpriteAltasFolderList{"Assets/Game/Dialog", "Assets/Game/Scene",
                                                              "Assets/Game/CommonImage"};
    std::string mTextureFormat = "ASTC 6x6";
    std::vector<FolderFormat> mFolderFormatList;
    bool ASSET_DATA_BASE_DISABLE = false;
    float RES_LOAD_DELAY = 0;
    std::vector<std::string> mWholeAddFolderList{"Assets/Game/Common", "Assets/Game/Sound"};
    std::vector<std::string> mSubAddFolderList{"Assets/Game/Dialog", "Assets/Game/Skeletons", "Assets/Game/SpriteAtlas",
                                               "Assets/Game/Scene"};
    std::vector<std::string> mMoveToResourcesFolderList{"Assets/Game/Common", "Assets/Game/Sound", "Assets/Game/Dialog",
                                                        "Assets/Game/Scene", "Assets/Game/SpriteAtlas"};

private:
    /// Whether the flags name the platform whose settings this build reads.
    static bool IsPlatfromEnable(TARGET_PLATFORM platforms);

    DESCRIBE(GameSettings, void, LOG_ENALE, LOG_TYPE, DEBUGGER_ENALE, GAME_GUIDE_OFF, SIMULATION_NOTCH, SHOW_FPS,
             GM_TOOL_ENBALE, TestSaveDataKey, TestTimeOff, AdShowType, CustomAdId, AdId_Android, AdId_IOS, NetEnable,
             HttpUrl, QQEnable, QQNum, QQKey, QQJoinLink, SMTP_SERVER, DEV_EMAIL_PORT, DEV_EMAIL, DEV_EMAIL_PASSWORD,
             NTP_SERVER_URL_LIST, NTP_PORT, DefaultABTestGroup, ABTestEnable, LotteryEnable, LotteryStartTime,
             LotteryEndTime, ResLoadMode, SYNC_LOAD_RES, TIMEZONE_OFFSET_HOUR, NTP_CHECK_ENABLE, GAME_FRAME,
             mPreloadFileList, mPreloadFolderList, mAutoCreateSpriteAltasFolderList, mTextureFormat, mFolderFormatList,
             ASSET_DATA_BASE_DISABLE, RES_LOAD_DELAY, mWholeAddFolderList, mSubAddFolderList,
             mMoveToResourcesFolderList)
};

} // namespace paddock
