/*
 * Checks the arithmetic and the write rules of the attribute table. A stat has a four-digit code,
 * and its parts have that code times ten plus 1 to 5. Setting a part recomputes the stat, which
 * may in turn move the hit points or the attack interval. Setup has to run once before values are
 * set, and Fresh does that for nearly every case.
 */
#include <gmock/gmock.h>

#include <climits>
#include <utility>
#include <vector>

#include "combat/attributes/AttributeComponent.h"

namespace paddock::inline Velmo::Combat {
namespace {

using enum AttributeType;

/// A fresh table with every code listed.
AttributeComponent Fresh() {
    AttributeComponent attributes;
    attributes.Setup({});
    return attributes;
}

using Writes = std::vector<std::pair<int32_t, int32_t>>;

// The result is ((p1 + p2) * (100 + p3) / 100 + p4) * (100 + p5) / 100 in integers. For the first
// case, 120 * 150 / 100 is 180, plus 10 is 190, and 190 * 110 / 100 is 209. In the first wrapping
// case, 5,000,000,000 becomes 705,032,704 in 32 bits, and a hundredth of that is 7,050,327.
TEST(AttributeTest, EveryStatsFinalIsComputedFromItsFiveParts) {
    struct Case {
        const char* what;
        Writes parts; // by part number 1 to 5
        int32_t final;
    };
    const Case cases[] = {
        {"all five parts", {{1, 100}, {2, 20}, {3, 50}, {4, 10}, {5, 10}}, 209},
        {"base alone", {{1, 37}}, 37},
        {"percent truncates toward zero", {{1, -5}, {3, 50}}, -7},
        {"final percent truncates toward zero", {{1, 3}, {5, 50}}, 4},
        {"a percent of -100 removes the stat", {{1, 80}, {4, 5}, {3, -100}}, 5},
        {"the percent's product wraps at 32 bits", {{1, 50'000'000}}, 7'050'327},
        {"the sum of the parts wraps at 32 bits", {{1, INT_MAX}, {2, 2}, {3, -99}}, -21'474'836},
    };
    for (int32_t stat = 1001; stat <= 1018; ++stat) {
        for (const Case& c : cases) {
            // A new table for each case keeps parts set by one case out of the next sum.
            AttributeComponent attributes = Fresh();
            for (auto [part, value] : c.parts)
                attributes.Set(stat * 10 + part, value);
            EXPECT_EQ(attributes[stat], c.final) << c.what << " of stat " << stat;
        }
    }
}

TEST(AttributeTest, TheAttackSpeedSetsTheAttackInterval) {
    // The interval is 100 divided by the speed, with the speed taken as at least 20, so it does
    // not exceed 5. Base 40 with 25 percent makes 50 and gives 2. With no write at all, the
    // starting value of 2 stands.
    const std::pair<Writes, float> cases[] = {
        {{}, 2.0f},
        {{{10051, 19}}, 5.0f},
        {{{10051, 20}}, 5.0f},
        {{{10051, 25}}, 4.0f},
        {{{10051, 25}, {10051, 0}}, 5.0f},
        {{{10051, -30}}, 5.0f},
        {{{10051, 40}, {10053, 25}}, 2.0f},
    };
    for (const auto& [writes, interval] : cases) {
        AttributeComponent attributes = Fresh();
        for (auto [code, value] : writes)
            attributes.Set(code, value);
        EXPECT_FLOAT_EQ(attributes.mAttackInterval, interval) << attributes[AttackSpeed];
    }
}

TEST(AttributeTest, AChangedMaximumCarriesTheHitPointsAlong) {
    struct Case {
        int32_t hp, from, to, expected;
    };
    // A rise adds its difference to the hit points, so 500 becomes 700 when the maximum goes from
    // 1000 to 1200. A fall just cuts them to the new maximum, or to 0 if that is negative. Even 0
    // hit points rise with the maximum, unlike under AddHP.
    const Case cases[] = {
        {500, 1000, 1200, 700}, {1000, 1200, 800, 800}, {300, 1200, 800, 300},
        {0, 1000, 1200, 200},   {400, 1000, -50, 0},
    };
    for (const Case& c : cases) {
        AttributeComponent attributes = Fresh();
        attributes.Set(MaxHPBase, c.from);
        EXPECT_EQ(attributes[Hp], c.from) << "a first maximum fills the hit points";
        attributes.Set(Hp, c.hp);
        attributes.Set(MaxHPBase, c.to);
        EXPECT_EQ(attributes[Hp], c.expected) << c.hp << " of " << c.from << " to " << c.to;
    }
}

TEST(AttributeTest, WritesReachOnlyWhatTheRulesSay) {
    AttributeComponent attributes = Fresh();
    attributes.Set(AttackPowerBase, 10);
    attributes.Set(AttackPower, 99);
    attributes.Set(AttackPowerBase, 10);
    EXPECT_EQ(attributes[AttackPower], 99) << "writing the current value recomputes nothing";
    attributes.Set(AttackPowerAdd, 1);
    EXPECT_EQ(attributes[AttackPower], 11) << "a part's next change overwrites a final written directly";

    attributes.Set(MaxHPBase, 100);
    // Code 10003 is a part of stat 1000, the current hit points. Setting it recomputes them from
    // parts that are otherwise 0, so the 100 given by the maximum are lost.
    attributes.Set(10003, 5);
    EXPECT_EQ(attributes[Hp], 0) << "codes 10000 to 10009 are the current hit points' parts";
    EXPECT_EQ(attributes[12345], 0) << "an absent code reads 0";
    // Codes beside those of the stats and their parts are kept too, and apart from their neighbours.
    const size_t listed = attributes.NumericDic.size();
    for (const int32_t code : {-1, 999, 1019, 9999})
        attributes.Set(code, code);
    for (const int32_t code : {-1, 999, 1019, 9999})
        EXPECT_EQ(attributes[code], code);
    EXPECT_EQ(attributes[Hp], 0);
    EXPECT_EQ(attributes[RepelLen], 0);
    EXPECT_EQ(attributes.NumericDic.size(), listed + 4);

    AttributeComponent bare;
    // The value is stored before the exception leaves, so a failed Set is not undone.
    EXPECT_THROW(bare.Set(MoveSpeedBase, 5), std::out_of_range);
    EXPECT_EQ(bare[MoveSpeedBase], 5);
    EXPECT_THROW(attributes.Setup({}), std::logic_error);
}

TEST(AttributeTest, HealingAndDamageStayWithinZeroAndTheMaximum) {
    struct Case {
        int32_t hp, change, expected;
    };
    // Healing does nothing at 0 hit points. Adding INT_MAX to 600 stops at the maximum instead of
    // wrapping to a negative number.
    const Case cases[] = {{600, 300, 900}, {600, 900, 1000}, {600, -900, 0}, {600, INT_MAX, 1000}, {0, 500, 0}};
    for (const Case& c : cases) {
        AttributeComponent attributes = Fresh();
        attributes.Set(MaxHPBase, 1000);
        attributes.Set(Hp, c.hp);
        attributes.AddHP(c.change);
        EXPECT_EQ(attributes[Hp], c.expected) << c.hp << " + " << c.change;
    }
}

TEST(AttributeTest, StartingValuesTakeOnlyCodesEndingInOne) {
    AttributeComponent attributes = Fresh();
    // The last digit of the code decides. MaxHPBase is taken and also fills MaxHP and Hp, while
    // AttackPowerAdd and AttackPower are passed over without an error.
    attributes.SetStartingValues({{MaxHPBase, 500}, {AttackPowerAdd, 7}, {AttackPower, 9}, {NormalAttackDamage, 4}},
                                 "footman");
    EXPECT_EQ(attributes[MaxHP], 500);
    EXPECT_EQ(attributes[Hp], 500);
    EXPECT_EQ(attributes[AttackPowerAdd], 0);
    EXPECT_EQ(attributes[AttackPower], 0);
    EXPECT_EQ(attributes[NormalAttackDamage], 4);
    EXPECT_EQ(attributes.NumericDic.size(), 110u);
}

} // namespace
} // namespace paddock::inline Velmo::Combat
