#include <fstream>

#include <nlohmann/json.hpp>

#include "ScreenFixture.h"
#include "framework/settings/GameSettings.h"
#include "services/server/StandInServer.h"

namespace paddock {
namespace {

constexpr char kThanks[] = "提交成功，感谢您的宝贵意见~";

class FeedbackTest : public ScreenFixture {
protected:
    /// Adds to the open form's text, submits it and answers what the player is told.
    std::string Submit(const std::string& text = {}) {
        // Old tips are cleared so that the answer belongs to this submission. Called without text,
        // it sends what the form still holds.
        mSeen.tips.clear();
        if (!text.empty())
            Drive("tap Report\ntype " + text);
        Drive("tap commit\nwait 0.6");
        return mSeen.LastTip();
    }

    std::vector<std::string> Delivered() const {
        std::vector<std::string> reports;
        // The file has one JSON object per line; if it does not exist, the list is simply empty.
        std::ifstream file(DataFolder() / StandInServer::kFeedbackFile);
        for (std::string line; std::getline(file, line);)
            reports.push_back(nlohmann::json::parse(line).at("content"));
        return reports;
    }
};

TEST_F(FeedbackTest, AReportArrivesUnlessItIsEmptyLongOrTooSoon) {
    // A horse's face is two UTF-16 units.
    std::string longest = "🐴";
    // Two units for the face and 198 for the rest make 200, which is accepted; one more character
    // makes 201 and is refused.
    for (int i = 0; i < 198; ++i)
        longest += "马";

    Drive("tap questionTip");
    EXPECT_EQ(Submit(), "请填写您的意见和建议");
    EXPECT_EQ(Submit(longest + "！"), "字数过长，请适当精简");
    Drive("tap AppraiseDialog/close\nwait 0.6\ntap questionTip");
    EXPECT_EQ(Submit(longest), kThanks);

    // At 55 seconds the next report is too soon; five more bring it past the minute, and the
    // refused text is still there to send.
    Drive("absent AppraiseDialog\nwait 55\ntap questionTip");
    EXPECT_EQ(Submit("想要更多赛道"), "请勿频繁提交");
    Drive("wait 5");
    EXPECT_EQ(Submit(), kThanks);
    EXPECT_THAT(Delivered(), testing::ElementsAre(longest, "想要更多赛道"));
}

TEST_F(FeedbackTest, AReportThatDoesNotArriveSaysSoAndCanBeSentAgain) {
    Drive("tap questionTip");
    GameSettings::Instance().NetEnable = false;
    EXPECT_EQ(Submit("马很可爱"), "提交失败，请稍后再试");

    GameSettings::Instance().NetEnable = true;
    const auto blocked = DataFolder() / StandInServer::kFeedbackFile;
    // A folder in the file's place makes the server's write fail, even though the network is on
    // again.
    std::filesystem::create_directory(blocked);
    EXPECT_EQ(Submit(), "提交失败，请稍后再试");
    EXPECT_EQ(TakeErrors().size(), 1u);

    std::filesystem::remove(blocked);
    EXPECT_EQ(Submit(), kThanks);
    EXPECT_THAT(Delivered(), testing::ElementsAre("马很可爱"));
}

TEST_F(FeedbackTest, TheRatingIsAskedForOnceADayUntilItIsGiven) {
    const auto askTomorrow = [this] {
        GetDriver().Away(kDay);
        Running().IsOpenFiveStar = true;
        Drive("wait 63");
    };
    Enter();
    Running().IsOpenFiveStar = true;
    Drive("until FiveStarAppraiseDialog\ntap next");
    // Asking again on the same day must open nothing, although the flag is set.
    Running().IsOpenFiveStar = true;
    Drive("wait 3\nabsent FiveStarAppraiseDialog");

    askTomorrow();
    Drive("tap roast\ntap AppraiseDialog/close");
    askTomorrow();
    Drive("tap five");
    askTomorrow();
    // The first day, the day of the complaint and the day of the five stars make three; the day
    // after the rating adds none.
    EXPECT_EQ(TimesOpened(Constant::FiveStarAppraiseDialog), 3);
}

} // namespace
} // namespace paddock
