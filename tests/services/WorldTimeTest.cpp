/*
 * Checks how time packets are built and read, then how the running services use them against a
 * server on this machine. Answer() makes the server's packet from a request, and LocalServer sends
 * it from its own thread, so what a test shares with its handler is an atomic or a latch. The
 * fixture writes the settings, starts the services and plays frames until a state or log line
 * appears.
 */
#include "engine/core/Clock.h"
#include "framework/Constant.h"
#include "framework/saving/PlayerPrefsEx.h"
#include "framework/saving/ReflashDataManager.h"
#include "services/time/Sntp.h"
#include "services/time/WorldTimeManager.h"
#include "support/LocalServer.h"
#include "support/ServicesTest.h"

#include <gmock/gmock.h>

#include <latch>

namespace paddock {
namespace {

/// A time server's answer to a request.
std::string Answer(const std::string& request, std::int64_t timeMs) {
    // NTP counts seconds from 1900, not 1970. The shift below keeps only the low 32 bits, so
    // 2'300'000'000 s becomes 4'508'988'800 and wraps to 214'021'504, a moment past the turn of
    // 2036.
    const auto seconds = static_cast<uint64_t>(timeMs / 1000 + 2'208'988'800);
    // Rounded up so that truncating on the way back loses nothing: 1 ms gives 4'294'968, which
    // reads as 1 again, while 4'294'967 would read as 0.
    const auto fraction = static_cast<uint64_t>(((timeMs % 1000 << 32) + 999) / 1000);
    std::string packet = Sntp::Request(seconds << 32 | fraction);
    packet[0] = 0x1C;
    packet[1] = 2;
    // The request's last 8 bytes come back in bytes 24 to 31, which ties the answer to its
    // request.
    return packet.replace(24, 8, request.substr(40));
}

TEST(SntpTest, ReadsTheTimeOnBothSidesOf2036) {
    const std::string request = Sntp::Request(0x0123456789ABCDEF);
    EXPECT_EQ(request, '\x1B' + std::string(39, '\0') + "\x01\x23\x45\x67\x89\xAB\xCD\xEF");
    for (const std::int64_t time : {kTestNowMs + 500, kTestNowMs + 999, std::int64_t{2'300'000'000'001}})
        EXPECT_EQ(Sntp::ReadTime(Answer(request, time), request), time);
}

TEST(SntpTest, RefusesWhatIsNoTrueAnswer) {
    const std::string request = Sntp::Request(77);
    const auto altered = [&](size_t at, size_t count, char byte) {
        return Answer(request, kTestNowMs).replace(at, count, count, byte);
    };
    // In turn: a byte short, all zeros, the client's mode, stratum 0 and 16, an echo of 78 where
    // the request held 77, and no transmit time.
    const std::string packets[] = {
        Answer(request, kTestNowMs).substr(0, 47),
        std::string(48, '\0'),
        altered(0, 1, 0x1B),
        altered(1, 1, 0),
        altered(1, 1, 16),
        altered(31, 1, 78),
        altered(40, 8, 0),
    };
    for (const std::string& packet : packets)
        EXPECT_THROW(Sntp::ReadTime(packet, request), std::runtime_error);
}

class WorldTimeTest : public ServicesTest {
protected:
    void StartChecking(uint16_t port, size_t servers = 1) {
        Settings().NTP_CHECK_ENABLE = true;
        Settings().NTP_SERVER_URL_LIST.assign(servers, "127.0.0.1");
        Settings().NTP_PORT = port;
        StartServices();
    }

    static WorldTimeManager& Time() { return *WorldTimeManager::Instance(); }
    static std::int64_t Offset() { return Time().TimestampNow() - Clock::Get().NowMs(); }

    bool Logs(std::string_view text) {
        bool seen = false;
        const Log::Listener listener([&](Log::Level, std::string_view line) { seen |= line.starts_with(text); });
        return PlayUntil([&] { return seen; });
    }
};

TEST_F(WorldTimeTest, TheOffsetMovesOnlyByMoreThanThirtySecondsAndEachReturnAsksAgain) {
    // Declared before the server, whose destructor joins the thread that reads it.
    std::atomic<std::int64_t> serverTime = kTestNowMs;
    const LocalServer server([&](const std::string& request) { return Answer(request, serverTime); });
    StartChecking(server.Port(), 3);
    ASSERT_TRUE(PlayUntil([] { return Time().IsWorldTimeSafe(); }));

    // The device's clock is put back before every frame, so that it reads the same whenever the answer is taken.
    const auto offsetAfterServerSays = [&](std::int64_t ahead) {
        serverTime = kTestNowMs + ahead;
        MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW);
        // The return makes the time unsafe at once, so the wait below cannot end on the previous
        // answer.
        EXPECT_FALSE(Time().IsWorldTimeSafe());
        EXPECT_TRUE(PlayUntil([] {
            Clock::Get().Skip(kTestNowMs - Clock::Get().NowMs());
            return Time().IsWorldTimeSafe();
        }));
        return Offset();
    };
    constexpr double kFrameMs = 17;
    // Each step starts from the offset that the last one left: 100'000 is only 20'000 from 120'000
    // and changes nothing, while 89'900 is 30'100 away and moves it.
    EXPECT_EQ(offsetAfterServerSays(29'900), 0);
    EXPECT_NEAR(offsetAfterServerSays(120'000), 120'000, kFrameMs);
    EXPECT_NEAR(offsetAfterServerSays(100'000), 120'000, kFrameMs);
    EXPECT_NEAR(offsetAfterServerSays(89'900), 89'900, kFrameMs);
}

TEST_F(WorldTimeTest, AZeroedPacketIsNotTrustedAndTheNextBatchFollows) {
    std::atomic<bool> sound = false;
    const LocalServer server(
        [&](const std::string& request) { return sound ? Answer(request, kTestNowMs) : std::string(48, '\0'); });
    StartChecking(server.Port());
    ASSERT_TRUE(Logs("获取时间失败"));
    EXPECT_FALSE(Time().IsWorldTimeSafe());
    EXPECT_EQ(Offset(), 0);
    ReflashDataManager::Instance()->Init();
    EXPECT_FALSE(PlayerPrefsEx::HasKey(ReflashDataManager::LASH_LOGIN_TIME_KYE));

    sound = true;
    EXPECT_TRUE(Logs("获取时间成功："));
}

TEST_F(WorldTimeTest, AnAnswerAfterTheTimeOutIsDiscarded) {
    std::latch late(1);
    std::atomic<int> requests = 0;
    const LocalServer server([&](const std::string& request) {
        const bool isFirst = ++requests == 1;
        requests.notify_one();
        late.wait();
        return isFirst ? Answer(request, kTestNowMs + 3'600'000) : "";
    });
    StartChecking(server.Port());
    // Blocks until the first request has reached the server, so that the time played next counts
    // against a request already under way.
    requests.wait(0);
    mEngine->Play(10.5f);
    late.count_down();
    // The server handles one datagram at a time, so a second request means that the late answer
    // has already been sent.
    EXPECT_TRUE(PlayUntil([&] { return requests == 2; }));
    mEngine->Play(1);
    EXPECT_FALSE(Time().IsWorldTimeSafe());
    EXPECT_EQ(Offset(), 0);
}

TEST_F(WorldTimeTest, ARefusalIsPutToThePlayerWhoAskedToWait) {
    StartChecking(LocalServer::ClosedPort());
    ASSERT_TRUE(Logs("获取时间失败"));
    Begin(Time().UpdateWorldTime());
    ASSERT_TRUE(PlayUntil([&] { return !mSeen.boxes.empty(); }));
    EXPECT_EQ(mSeen.boxes[0].text, "连接超时，请检查网络后重试");
    EXPECT_FALSE(mSeen.boxes[0].cancel);
    // Confirming tries again, and the port that is still closed brings a second box.
    mSeen.boxes[0].ok();
    EXPECT_TRUE(PlayUntil([&] { return mSeen.boxes.size() == 2; }));
}

TEST_F(WorldTimeTest, WithTheCheckOffTheDevicesClockIsAlwaysSafe) {
    StartServices();
    MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW);
    EXPECT_TRUE(Time().IsWorldTimeSafe());
    EXPECT_EQ(Offset(), 0);
}

} // namespace
} // namespace paddock
