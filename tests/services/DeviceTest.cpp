/*
 * Checks what the game asks of the device: opening links, clearing downloaded adverts and mailing
 * feedback. The tests change the settings or the data folder, make one call and judge it by the
 * log and by what is left behind.
 */
#include "engine/storage/Files.h"
#include "framework/saving/ReflashDataManager.h"
#include "services/device/EmailManager.h"
#include "services/device/PlatformHelper.h"
#include "services/sdk/SDKManager.h"
#include "support/MailServer.h"
#include "support/ServicesTest.h"

#include <gmock/gmock.h>

namespace paddock {
namespace {

using DeviceTest = ServicesTest;

TEST_F(DeviceTest, TheServersKeyCannotChangeTheJoinLink) {
    Settings().QQJoinLink = "chat://join?k=";
    // The ampersand becomes %26, so text in the key cannot start a parameter of its own. The last
    // character is encoded as its three UTF-8 bytes.
    EXPECT_EQ(PlatformHelper::QQClubLink("aZ9-_&next=$(x) 马"), "chat://join?k=aZ9-_%26next%3D%24%28x%29%20%E9%A9%AC");
}

TEST_F(DeviceTest, EveryPageThatTheGameLinksToExists) {
    StartServices();
    SDKManager::Instance()->OpenPersonalPrivacySettingWindow();
    SDKManager::Instance()->OpenUserProtocol();
    PlatformHelper::GotoOtherApp(Settings().HttpUrl + "rules.html");
    EXPECT_THAT(mLog.TakeErrors(), testing::IsEmpty());
    // A path that climbs with two dots is answered with an error, although it ends in a page name
    // that was accepted above.
    PlatformHelper::GotoOtherApp(Settings().HttpUrl + "../pages/rules.html");
    EXPECT_EQ(mLog.TakeErrors().size(), 1u);
}

TEST_F(DeviceTest, ClearingTheAdvertCacheStaysInsideTheDataFolder) {
    const TemporaryFolder elsewhere;
    create_directory(mData.Path() / "cache");
    create_directory_symlink(elsewhere.Path(), mData.Path() / "link");
    const std::filesystem::path advert = mData.Path() / "cache/advert.apk";
    // One file only contains ".apk" before another ending, and the other is reached only through
    // the link; neither may be deleted.
    const std::filesystem::path kept[] = {mData.Path() / "advert.apk.bak", elsewhere.Path() / "foreign.apk"};
    for (const auto& file : {advert, kept[0], kept[1]})
        WriteFile(file, "x");
    PlatformHelper::ClearAdCache();
    EXPECT_FALSE(exists(advert));
    EXPECT_TRUE(exists(kept[0]) && exists(kept[1]));

    remove_all(mData.Path());
    EXPECT_NO_THROW(PlatformHelper::ClearAdCache());
}

TEST_F(DeviceTest, FeedbackIsMailedOnlyWithAPasswordAndOnceADay) {
    const MailServer untrusted(mData.Path() / "server.pem");
    Settings().SMTP_SERVER = "127.0.0.1";
    Settings().DEV_EMAIL_PORT = untrusted.Port();
    Settings().DEV_EMAIL = "farm@paddock.invalid";
    StartServices();
    std::atomic<int> failures = 0;
    std::atomic<int> refusals = 0;
    const Log::Listener listener([&](Log::Level level, std::string_view line) {
        failures += level == Log::Level::Error;
        refusals += line == "今日已上报，不再重复上报";
    });

    EmailManager::SendEmail("subject", "no password");
    // An attempt without a password must not use up the day's mail, or "first" would be refused
    // below.
    EXPECT_FALSE(ReflashDataManager::Instance()->GetBool(EmailManager::SAVE_KEY_SEND_EMAIL_KEY));

    Settings().DEV_EMAIL_PASSWORD = "oats";
    EmailManager::SendEmail("subject", "first");
    EmailManager::SendEmail("subject", "second");
    // The second mail is refused before the first has failed, so the day is marked when sending
    // begins, not on delivery.
    EXPECT_EQ(refusals, 1);
    ASSERT_TRUE(PlayUntil([&] { return failures > 0; }));
    // "STARTTLS" and its line end are 10 characters, so this was the last thing sent: the password
    // never followed.
    EXPECT_EQ(untrusted.Heard().find("STARTTLS"), untrusted.Heard().size() - 10);
    EXPECT_EQ(mLog.TakeErrors().size(), 1u);
}

} // namespace
} // namespace paddock
