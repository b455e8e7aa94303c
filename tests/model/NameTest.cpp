/*
 * Checks which typed names are accepted as a nickname and as a horse's name. One table of samples
 * drives a parameterised test that sends each text through both commands and expects the same
 * verdict from both. A last test covers the two length limits, which differ and so cannot share
 * the table. A refusal must leave the stored name as it was and show exactly one tip.
 */
#include "model/horses/Stable.h"
#include "model/ladder/Ladder.h"
#include "support/FarmTest.h"

namespace paddock {
namespace {

/// A typed name, and what becomes of it: kept as `kept`, or refused with the tip `tip`.
struct Typed {
    // Describes the sample and also becomes part of the test's name once everything but letters
    // and digits is removed, so it must stay unique without its spaces and hyphens.
    const char* what;
    std::string text;
    // Left empty for a refused name. An empty `tip` is what marks a sample as accepted.
    std::string kept;
    std::string tip;
};

// The two tips say that a name may not be empty, and that it holds characters that cannot be
// displayed. Blank characters around a name are removed before the characters are checked, so
// zero-width spaces alone count as blank, while one between two letters is undrawable.
constexpr char kBlank[] = "名字不能为空";
constexpr char kUndrawable[] = "名字里有显示不出的字符，请换一个";

/// Each is tried as the ladder's nickname (at most eight characters) and as a horse's name (six).
const Typed kTyped[] = {
    {"two horses", "🐎🐎", "", kUndrawable},
    {"a family joined by zero-width joiners", "小\U0001F468\u200D\U0001F469\u200D\U0001F467", "", kUndrawable},
    {"a heart with its emoji selector", "追风\u2764\uFE0F", "", kUndrawable},
    {"only zero-width spaces", "\u200B\u200B\u200B", "", kBlank},
    {"a zero-width space inside", "追\u200B风", "", kUndrawable},
    {"a right-to-left override", "\u202E风追", "", kUndrawable},
    {"a letter the typeface lacks", "追\U00013000", "", kUndrawable},
    {"three ideographic spaces", "\u3000\u3000\u3000", "", kBlank},
    {"spaces of every width", " \u00A0\u2003\t\u3000\uFEFF", "", kBlank},
    {"empty", "", "", kBlank},
    {"a broken byte", "追\xff风", "", kUndrawable},
    {"a combining accent", "追e\u0301", "", kUndrawable},
    {"a plain name in spaces", "\u3000 追风\u3000\u200B", "追风", ""},
    {"a name with a space inside", "Li Ma", "Li Ma", ""},
    {"six characters", "青原追风小马", "青原追风小马", ""},
};

class NameTest : public FarmTest, public testing::WithParamInterface<Typed> {
protected:
    /// The tips of one command, which must be the verdict's alone.
    void ExpectVerdict(const Reply& reply, const std::string& stored, const std::string& before, size_t tipsBefore) {
        // `stored` is a reference to the live name, so it is read after the command has run.
        // `before` and `tipsBefore` must be taken by the caller beforehand, as copies.
        const Typed& typed = GetParam();
        if (typed.tip.empty()) {
            EXPECT_EQ(reply.code, ResultCode::kDone);
            EXPECT_EQ(stored, typed.kept);
            EXPECT_EQ(mSeen.tips.size(), tipsBefore);
        } else {
            EXPECT_EQ(reply.code, ResultCode::kRefused);
            EXPECT_EQ(stored, before);
            // An assertion, because reading the last tip makes no sense if none was added.
            ASSERT_EQ(mSeen.tips.size(), tipsBefore + 1);
            EXPECT_EQ(mSeen.tips.back(), typed.tip);
        }
    }
};

TEST_P(NameTest, IsCheckedAlikeAsANicknameAndAsAHorsesName) {
    const std::string& text = GetParam().text;
    const std::string nickname = Player().mNickName;
    size_t tips = mSeen.tips.size();
    ExpectVerdict(Ask(ApiHelper::SetNickName, text), Player().mNickName, nickname, tips);

    const MyHorsePtr horse = GiveHorse();
    const std::string name = horse->name;
    // Counted again, since the nickname may have added a tip of its own.
    tips = mSeen.tips.size();
    ExpectVerdict(Ask(ApiHelper::SetHorseName, horse->UID, text), horse->name, name, tips);
}

INSTANTIATE_TEST_SUITE_P(Names, NameTest, testing::ValuesIn(kTyped), [](const auto& test) {
    std::string name = test.param.what;
    // The framework does not accept spaces or punctuation in test names. The cast is needed
    // because isalnum is undefined for negative values, which a plain char can hold.
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

TEST_F(FarmTest, ANameLongerThanItsPlaceIsRefusedWithItsLength) {
    // Eight characters is the longest nickname, so this one passes and the same name with a ninth
    // is refused. The limit counts characters, not bytes: each of these takes three bytes in
    // UTF-8.
    EXPECT_EQ(Ask(ApiHelper::SetNickName, std::string("青原马场追风小马")).code, ResultCode::kDone);
    EXPECT_EQ(Player().mNickName, "青原马场追风小马");
    const int changes = Player().mChangeNickNameTimes;
    EXPECT_EQ(Ask(ApiHelper::SetNickName, std::string("青原马场追风小马儿")).code, ResultCode::kRefused);
    EXPECT_EQ(mSeen.tips.back(), "名字最多八个字");
    // A refused name must not use up a change, so the counter stays where the accepted one left
    // it.
    EXPECT_EQ(Player().mChangeNickNameTimes, changes);

    const MyHorsePtr horse = GiveHorse();
    // Seven characters, one more than a horse's name may have, although a nickname could still be
    // this long.
    EXPECT_EQ(Ask(ApiHelper::SetHorseName, horse->UID, std::string("青原追风小马儿")).code, ResultCode::kRefused);
    EXPECT_EQ(mSeen.tips.back(), "名字最多六个字");
    // The spaces around a name do not count against it.
    EXPECT_EQ(Ask(ApiHelper::SetHorseName, horse->UID, std::string("\u3000青原追风小马\u3000")).code,
              ResultCode::kDone);
    EXPECT_EQ(horse->name, "青原追风小马");
}

} // namespace
} // namespace paddock
