/*
 * Sends the game's commands to a local server and checks the request, the callback it ends in and
 * what is logged. Reply sets the answer, the server notes each request and returns that answer,
 * and Outcome plays the engine until a callback has written to mOutcome. The reply and the list of
 * requests are shared with the server's handler, so a mutex guards both.
 */
#include "drive/TemporaryFolder.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/storage/Files.h"
#include "services/sdk/SDKManager.h"
#include "services/server/NetAPI.h"
#include "services/server/NetConfigManager.h"
#include "services/server/NetManager.h"
#include "services/server/StandInServer.h"
#include "support/LocalServer.h"
#include "support/ServicesTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <mutex>

namespace paddock {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// The game against a server on a real socket, which gives every request the reply that was last set.
class ServerTest : public ServicesTest {
protected:
    ServerTest() { Restart(); }

    void Restart(std::int64_t nowMs = kTestNowMs) {
        Relaunch(nowMs);
        // The address must be set after the relaunch and before the services start, so that they
        // talk to this server from the beginning.
        Settings().HttpUrl = mServer.Url();
        StartServices();
    }

    void Reply(std::string body, int status = 200) {
        const std::scoped_lock lock(mMutex);
        // Status 0 sends the text just as it is, which lets a test answer with something that is
        // not HTTP.
        mReply = status == 0 ? body : HttpReply(status, body);
    }

    std::vector<std::string> Requests() {
        const std::scoped_lock lock(mMutex);
        // Returns a copy made under the lock, so the test can read it while the server adds more.
        return mRequests;
    }

    NetAPI::Callback Note(std::string word) {
        // Words are appended, not assigned, so two callbacks for one command would show up as
        // "successfailure".
        return [this, word] { mOutcome += word; };
    }

    /// All that the callbacks of the command in flight have noted.
    std::string Outcome() {
        EXPECT_TRUE(PlayUntil([&] { return !mOutcome.empty(); }));
        // Plays on a little after the first note, so that an unwanted second callback is caught as
        // well.
        mEngine->Play(0.1f);
        // Taking the text also empties it, ready for the next command.
        return std::exchange(mOutcome, {});
    }

    std::string CommitAddress() {
        NetAPI::CommitAddress("张三", "13800000000", "", "青原路1号", Note("success"), Note("failure"));
        return Outcome();
    }

    NetConfigManager& LoadConfig() {
        const Routine loading = Begin(NetConfigManager::Instance()->LoadNetConfig());
        EXPECT_TRUE(PlayUntil([&] { return !loading.IsRunning(); }));
        return *NetConfigManager::Instance();
    }

    std::string mOutcome;

private:
    std::mutex mMutex;
    std::string mReply;
    std::vector<std::string> mRequests;
    // Declared last, so that the server starts after the mutex, reply and list it uses and is
    // destroyed before them.
    LocalServer mServer{[this](int socket) {
        // The request is read before the lock is taken, so a slow sender does not hold up the
        // test's own calls.
        const std::string request = ReadHttpRequest(socket);
        const std::scoped_lock lock(mMutex);
        // Noted before the answer goes out, so a command that has ended is already in the list.
        mRequests.push_back(request);
        SendText(socket, mReply);
    }};
};

TEST_F(ServerTest, ACommandIsPostedInOrderAndNoPersonalDetailIsLogged) {
    std::string log;
    const Log::Listener listener([&](Log::Level, std::string_view line) { log += line; });
    Reply(R"({"code":0,"name":"张三"})");
    EXPECT_EQ(CommitAddress(), "success");
    const std::string request = Requests().at(0);
    EXPECT_THAT(request, StartsWith("POST /services/commitAddress "));
    EXPECT_THAT(request, HasSubstr("Content-Type: application/json;charset=utf-8"));
    // The whole body is compared, which fixes the order of its members too.
    EXPECT_THAT(request, EndsWith(R"({"did":")" + SDKManager::Instance()->GetDeviceId() +
                                  R"(","name":"张三","phone":"13800000000","qq":"","address":"青原路1号"})"));

    // Both replies are cut off in the middle of the name, one with a good status and one with a
    // bad one. Each must fail with an error that does not quote the reply.
    for (const int status : {200, 500}) {
        Reply(R"({"name":"张三)", status);
        EXPECT_EQ(CommitAddress(), "failure");
    }
    EXPECT_EQ(mLog.TakeErrors().size(), 2u);
    // Shows that the log did record the command, without which the absence of the details would
    // prove nothing.
    EXPECT_THAT(log, HasSubstr("services/commitAddress 200"));
    for (const char* detail : {"张三", "13800000000", "青原路"})
        EXPECT_THAT(log, Not(HasSubstr(detail)));
}

TEST_F(ServerTest, EveryReplyEndsInExactlyOneCallback) {
    // The code may be 0 as a number or as text. 4294967296 is 2 to the 32nd and would turn into 0,
    // a success, if cut to 32 bits. Refusals, empty replies and unusable codes fail without an
    // error, while an array, a failed status or something other than HTTP logs one.
    const struct {
        std::string body;
        int status;
        std::string outcome;
        size_t errors;
    } cases[] = {
        {R"({"code":"0"})", 200, "success", 0},
        {R"({"code":1})", 200, "failure", 0},
        {R"({"code":"soon"})", 200, "failure", 0},
        {R"({"code":4294967296})", 200, "failure", 0},
        {"{}", 200, "failure", 0},
        {"", 200, "failure", 0},
        {"null", 200, "failure", 0},
        {"[0]", 200, "failure", 1},
        {R"({"code":0})", 503, "failure", 1},
        {"\x01 not HTTP", 0, "failure", 1},
    };
    for (const auto& expected : cases) {
        Reply(expected.body, expected.status);
        EXPECT_EQ(CommitAddress(), expected.outcome) << expected.body;
        EXPECT_EQ(mLog.TakeErrors().size(), expected.errors) << expected.body;
    }
}

TEST_F(ServerTest, ASlowRequestTimesOutWithoutHoldingUpALaterOne) {
    const LocalServer silent(StaySilent);
    // The short time-out applies to the first request alone and is put back before the second is
    // made.
    const int usual = std::exchange(NetManager::Timeout, 2);
    NetManager::Instance()->Get(silent.Url(), nullptr, [&](const std::string&) { mOutcome += "timed out"; });
    NetManager::Timeout = usual;
    Reply("[7]");
    NetManager::Instance()->Get(Settings().HttpUrl, [&](const Json& reply) { mOutcome += reply.dump(); }, nullptr);
    EXPECT_TRUE(PlayUntil([&] { return mOutcome.ends_with("timed out"); }));
    // The order of the words shows that the later request was answered while the earlier one was
    // still waiting.
    EXPECT_EQ(mOutcome, "[7]timed out");
    EXPECT_EQ(mLog.TakeErrors().size(), 1u);
}

TEST_F(ServerTest, FeedbackThatIsNotDeliveredReachesTheFailureCallback) {
    Settings().NetEnable = false;
    NetAPI::commitIssue("off", Note("success"), Note("failure"));
    EXPECT_EQ(Outcome(), "failure");
    // With the network switched off the failure comes without any request; a refused connection
    // below also logs an error.
    EXPECT_TRUE(Requests().empty());

    Settings().NetEnable = true;
    Settings().HttpUrl = fmt::format("http://127.0.0.1:{}/", LocalServer::ClosedPort());
    NetAPI::commitIssue("refused", Note("success"), Note("failure"));
    EXPECT_EQ(Outcome(), "failure");
    EXPECT_EQ(mLog.TakeErrors().size(), 1u);
}

TEST_F(ServerTest, AGiftCodeAndItsBatchAreRedeemedOnce) {
    const auto redeem = [&](const char* code) {
        NetAPI::RequestGiftCode(
            code, [&](const std::string& type, const std::string& count) { mOutcome = type + "x" + count; },
            Note("failure"));
        return Outcome();
    };
    Reply(R"({"code":0,"PropType":"1001","PropParameter":50,"batchId":7})");
    EXPECT_EQ(redeem("OATS-1"), "1001x50");
    // A code already used is turned down on the spot, as is the malformed one after it: the count
    // of requests stays at 1.
    EXPECT_EQ(redeem("OATS-1"), "failure");
    EXPECT_EQ(redeem("no code"), "failure");
    EXPECT_EQ(Requests().size(), 1u);
    // This code is new and does go to the server, but the reply names batch 7, which the first
    // code has used up.
    EXPECT_EQ(redeem("OATS-2"), "failure");
    EXPECT_EQ(Requests().size(), 2u);
    // The refusal was due to the batch, so the same code is still good with batch 8.
    EXPECT_TRUE(NetAPI::CheckGiftCode("OATS-2", "8"));
}

TEST_F(ServerTest, ALotteryAnswerNeedsANumberOrNothing) {
    // A reply without the member means 0, while one that holds text instead of a number is a
    // failure.
    for (const auto& [member, outcome] : OrderedMap<std::string, std::string>{
             {R"("rewardType":3)", "3"}, {R"("other":3)", "0"}, {R"("rewardType":"big")", "failure"}}) {
        Reply(R"({"code":0,)" + member + "}");
        NetAPI::Lottery(1, [&](int type) { mOutcome = std::to_string(type); }, Note("failure"));
        EXPECT_EQ(Outcome(), outcome);
    }
}

TEST_F(ServerTest, TheLotteryIsOpenStrictlyInsideItsWindow) {
    constexpr std::int64_t kOpens = 1686844800000; // 2023-06-16 00:00 at UTC+8, the settings' first day
    // Seven days after opening less one second, which is 23:59:59 on 22 June at UTC+8.
    constexpr std::int64_t kCloses = kOpens + 7 * 86'400'000 - 1000;
    // Both ends are outside: closed at kOpens, open a millisecond later. A bare true does not open
    // it, since the setting must be text. A date with slashes or a 31st of June keeps it closed,
    // and an end on 30 June makes kCloses an open moment.
    const struct {
        std::string config;
        std::int64_t now;
        bool open;
    } cases[] = {
        {R"("true")", kOpens, false},
        {R"("true")", kOpens + 1, true},
        {R"("true")", kCloses - 1, true},
        {R"("true")", kCloses, false},
        {"true", kOpens + 1, false},
        {R"("true","lotteryStartTime":"2023/06/16")", kOpens + 1, false},
        {R"("true","lotteryEndTime":"2023-06-31")", kOpens + 1, false},
        {R"("true","lotteryEndTime":"2023-06-30")", kCloses, true},
    };
    for (const auto& expected : cases) {
        Restart();
        // The row's text is set into the JSON as it stands, so it can add further members after
        // lotteryEnable.
        Reply(R"({"code":0,"config":{"androidQQNum":12345,"lotteryEnable":)" + expected.config + "}}");
        NetConfigManager& config = LoadConfig();
        // Moved only after loading, because playing the engine moves the clock as well; the
        // difference lands exactly on the wanted moment.
        Clock::Get().Skip(expected.now - Clock::Get().NowMs());
        config.UpdateLotteryActiveOpenStatus();
        EXPECT_EQ(config.mIsLotteryActiveOpen, expected.open) << expected.config << " at " << expected.now;
        // The number arrives as text, and the key, which the reply leaves out, keeps the value
        // from the settings.
        EXPECT_EQ(config.GetQQNum(), "12345");
        EXPECT_EQ(config.GetQQKey(), Settings().QQKey);
    }
}

TEST_F(ServerTest, TheConfigurationIsGivenUpAfterThreeAttempts) {
    Reply(R"({"code":5})");
    const NetConfigManager& config = LoadConfig();
    EXPECT_EQ(Requests().size(), 3u);
    EXPECT_THAT(Requests().at(0), EndsWith("\r\n\r\n{}"));
    // At least two seconds have gone by, so the three attempts were not made back to back.
    EXPECT_GE(Clock::Get().Time(), 2);
    EXPECT_FALSE(config.mIsLotteryActiveOpen);
    EXPECT_EQ(config.GetLotteryActiveTime(), "0001年01月01日-0001年01月01日");
}

TEST_F(ServerTest, TheShippedStandInOpensTheLotteryKeepsFeedbackAndRefusesTheRest) {
    // Unlike Restart, this leaves the address in the settings alone, so the shipped server answers
    // instead of the local one.
    Relaunch();
    StartServices();
    NetConfigManager::Instance()->Init();
    mEngine->Play(0.1f);
    EXPECT_TRUE(NetConfigManager::Instance()->mIsLotteryActiveOpen);
    EXPECT_EQ(NetConfigManager::Instance()->GetLotteryActiveTime(), "2020年01月01日-2099年12月31日");

    NetAPI::commitIssue("第一行\n第二行", Note("success"), Note("failure"));
    EXPECT_EQ(Outcome(), "success");
    // The standing is supplied only before the second message, so level and chapter are expected
    // in that line alone.
    NetAPI::SetStandingSource([] { return NetAPI::PlayerStanding{.level = 4, .chapterId = 2}; });
    NetAPI::commitIssue("again", Note("success"), Note("failure"));
    EXPECT_EQ(Outcome(), "success");
    // Each message must take one line of the file, so the line break within the first one is
    // stored as an escape.
    EXPECT_THAT(
        ReadFile(mData.Path() / StandInServer::kFeedbackFile),
        testing::MatchesRegex(R"(."did":"\w{16}","content":"第一行\\n第二行","version":"[0-9.]+","platform":"Android",)"
                              R"("deviceKind":"[^"]+".)"
                              "\n"
                              R"(.*"again".*"level":4,"chapterId":2.)"
                              "\n"));

    // The address is turned down like any refusal, through the failure callback and without an
    // error.
    EXPECT_EQ(CommitAddress(), "failure");
    EXPECT_THAT(mLog.TakeErrors(), testing::IsEmpty());
}

TEST_F(ServerTest, AMalformedStandInConfigurationIsNamedWithItsFileAndLine) {
    Relaunch();
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "ServerConfig.json", "{\n  \"lotteryEnable\": true,\n  oops\n}\n");
    std::vector<std::filesystem::path> roots = Assets::InstalledRoots();
    // The folder goes in front of the installed roots, so its configuration is found before the
    // shipped one.
    roots.insert(roots.begin(), folder.Path());
    const Assets assets(roots);
    StartServices();
    NetConfigManager::Instance()->Init();
    mEngine->Play(3);
    // The word that is not JSON stands on the third line of the file written above, hence the 3
    // after its name.
    EXPECT_THAT(mLog.TakeErrors(),
                testing::Contains(HasSubstr((folder.Path() / "ServerConfig.json:3: the text is not JSON").string())));
}

} // namespace
} // namespace paddock
