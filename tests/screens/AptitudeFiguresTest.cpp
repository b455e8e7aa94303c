// Wherever a horse's four aptitudes are shown, the total beside them is their sum as shown, and a foal's rise is the
// difference of the figures shown.
#include <array>
#include <charconv>
#include <cmath>

#include "MarketFixture.h"
#include "model/horses/Aptitude.h"
#include "model/screens/Navigation.h"

namespace paddock {
namespace {

constexpr std::array<std::string_view, 4> kStatWords{"速度", "加速", "耐力", "灵巧"};

/// The four aptitudes that a screen shows, each the first whole number after its stat's name, and the total, the first
/// after 总资质. Only what is shown counts: a page behind another is left out.
struct ShownAptitudes {
    std::array<std::int64_t, 4> stats{};
    std::int64_t total = -1;
};

void CollectShownTexts(const Node& node, std::vector<std::string>& texts) {
    if (!node.IsActive())
        return;
    if (const Text* text = node.TryGet<Text>())
        texts.push_back(text->PlainText());
    for (const auto& child : node.Children())
        CollectShownTexts(*child, texts);
}

std::optional<std::int64_t> WholeNumber(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::int64_t NumberAfter(const std::vector<std::string>& texts, std::string_view word) {
    const auto label = std::ranges::find(texts, word);
    for (auto text = label; text != texts.end(); ++text)
        if (const auto number = WholeNumber(*text))
            return *number;
    ADD_FAILURE() << "no number after " << word;
    return -1;
}

ShownAptitudes ReadAptitudes(const Node& screen) {
    std::vector<std::string> texts;
    CollectShownTexts(screen, texts);
    ShownAptitudes shown;
    for (size_t i = 0; i < kStatWords.size(); ++i)
        shown.stats[i] = NumberAfter(texts, kStatWords[i]);
    shown.total = NumberAfter(texts, "总资质");
    return shown;
}

class AptitudeFiguresTest : public MarketFixture {
protected:
    /// Leaves each aptitude of the horse nine tenths past a whole number, so that the four fractions add up to more
    /// than three: a total cut once from the unrounded sum is then three above the sum of the four shown.
    static void Fractions(const HorsePtr& horse, float fraction = 0.9f) {
        for (const AttributeType stat : kHorseStats) {
            const float aptitude = GameFunction::GetHorseZiZhi(horse, stat);
            const AttributeType part = PartOf(stat, AttributePart::FinalAdd);
            horse->attributes.Set(part, horse->attributes.Get(part) + fraction - (aptitude - std::floor(aptitude)));
        }
    }

    static void ExpectSumShown(const ShownAptitudes& shown, const HorsePtr& horse, std::string_view screen) {
        SCOPED_TRACE(screen);
        std::int64_t sum = 0;
        for (size_t i = 0; i < shown.stats.size(); ++i) {
            EXPECT_EQ(shown.stats[i], GameFunction::GetHorseZiZhiFigure(horse, kHorseStats[i])) << kStatWords[i];
            sum += shown.stats[i];
        }
        EXPECT_EQ(shown.total, sum);
    }

    ShownAptitudes ReadScreen(std::string_view screen) { return ReadAptitudes(GetDriver().Find(screen)); }
};

TEST_F(AptitudeFiguresTest, EveryScreenShowsTheTotalAsTheSumOfTheFourBesideIt) {
    OpenMarket();
    EnterCourse("2");
    const DealHorsePtr offered = Offered("2");
    Fractions(offered);
    ASSERT_GE(std::floor(GameFunction::GetHorseAllZiZhi(offered)) - GameFunction::GetHorseAllZiZhiFigure(offered), 3);
    Drive("tap Horse0\nwait 1\ntap Place0/HorsePanel/Evaluate\nwait 3");
    ExpectSumShown(ReadScreen("XiangMaChooseDialog/Place0/HorsePanel"), offered, "the market's choice");
    Drive("tap LookBtn\nuntil AskBtn\nwait 1");
    ExpectSumShown(ReadScreen("XiangMaDialog/Aptitudes"), offered, "judging");
    Drive("tap XiangMaDialog/CloseBtn\nwait 1");

    const MyHorsePtr owned = TestFarm::GiveHorse();
    Fractions(owned);
    GameFunction::OpenHorseInfoDialog(owned);
    Drive("wait 1\ntap HorseInfoDialog/ZiZhi\nwait 0.5");
    ExpectSumShown(ReadScreen("HorseInfoDialog"), owned, "the horse's card");
    Drive("tap HorseInfoDialog/close\nwait 1");

    Open(Constant::BuyHorseDialog, {{"title", std::string("Get")}, {"uid", owned->UID}});
    Drive("tap BuyHorseDialog/ZiZhi\nwait 0.5");
    ExpectSumShown(ReadScreen("BuyHorseDialog"), owned, "a horse gained");
    Drive("tap BuyHorseDialog/CloseBtn\nwait 1");

    for (const std::int64_t uid : Player().mMyHorseInfos.Keys())
        if (uid != owned->UID)
            Player().RemoveMyHorse(uid);
    Drive("tap Stable\nwait 1.5\ntap Card/Intelligence\nwait 0.5");
    ExpectSumShown(ReadScreen("Card"), owned, "the stable's card");
}

TEST_F(AptitudeFiguresTest, AFoalsRiseAddedToItsParentsFigureIsTheFoalsFigure) {
    Enter();
    const MyHorsePtr parent = TestFarm::GiveHorse();
    const MyHorsePtr foal = TestFarm::GiveHorse();
    Fractions(parent, 0.9f);
    Fractions(foal, 0.1f);
    // The parent's unrounded aptitudes: a rise cut from their difference would be one short of the figures'.
    AttributeMap parentAptitudes;
    for (const AttributeType stat : kHorseStats)
        parentAptitudes.Set(stat, GameFunction::GetHorseZiZhi(parent, stat));
    Open(Constant::BuyHorseDialog, {{"title", std::string("Get")}, {"uid", foal->UID}, {"FloatNum", parentAptitudes}});
    Drive("tap BuyHorseDialog/ZiZhi\nwait 0.5");

    std::vector<std::string> texts;
    CollectShownTexts(GetDriver().Find("BuyHorseDialog/Aptitudes"), texts);
    for (size_t i = 0; i < kHorseStats.size(); ++i) {
        SCOPED_TRACE(kStatWords[i]);
        const auto word = std::ranges::find(texts, kStatWords[i]);
        const auto arrow =
            std::find_if(word, texts.end(), [](const std::string& text) { return text == "▲" || text == "▼"; });
        ASSERT_NE(arrow, texts.end()) << "a rise is shown";
        // The rise carries its own sign.
        const std::optional<std::int64_t> rise = WholeNumber(*std::next(arrow));
        if (!rise)
            FAIL() << "the rise is a whole number";
        EXPECT_EQ(GameFunction::GetHorseZiZhiFigure(parent, kHorseStats[i]) + *rise,
                  NumberAfter(std::vector<std::string>(word, texts.end()), kStatWords[i]));
    }
}

} // namespace
} // namespace paddock
