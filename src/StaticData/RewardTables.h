#pragma once

#include "StaticData/Table.h"

namespace paddock {

/// The gift of one sign-in day.
struct Static_SignIn_t {
    int DayIndex = 0;
    int GoodsType = 0;
    std::string GoodsID;
    int GoodsCount = 0;

    COLUMNS(Static_SignIn_t, DayIndex, GoodsType, GoodsID, GoodsCount)
};

/// The sign-in calendar, which starts again after its last day.
class StaticSignIn final : public MapTable<Static_SignIn_t, &Static_SignIn_t::DayIndex> {
public:
    StaticSignIn() : MapTable("SignIn") {}

    const Static_SignIn_t* GetSignInData(int dayIndex) const { return Find(dayIndex); }
};

/// A gift for having played `Time` seconds today.
struct Static_DailyOnline_t {
    std::string RewardID;
    int Time = 0;
    std::string GoodsType;
    std::string GoodsID;
    std::string GoodsCount;

    COLUMNS(Static_DailyOnline_t, RewardID, Time, GoodsType, GoodsID, GoodsCount)
};

/// The gifts for a day's playing time.
class StaticDailyOnline final : public MapTable<Static_DailyOnline_t, &Static_DailyOnline_t::RewardID> {
public:
    StaticDailyOnline() : MapTable("DailyOnline") {}

    const Static_DailyOnline_t* GetDailyOnline(std::string_view id) const { return Find(id); }
    const Rows& GetAllData() const { return mDatas; }
};

/// A number of training adverts that earns a horse.
struct Static_AdsCountReward_t {
    int Count = 0;

    COLUMNS(Static_AdsCountReward_t, Count)
};

/// The advert milestones, ascending.
class StaticAdsCountReward final : public MapTable<Static_AdsCountReward_t, &Static_AdsCountReward_t::Count> {
public:
    StaticAdsCountReward() : MapTable("AdsCountReward") {}

    /// The next milestone after `count`; 0 when there is none.
    int GetAdsCount(int count) const;
    bool IsHasReward(int count) const { return Find(count) != nullptr; }
};

/// A prize of the lottery.
struct Static_LuckDraw_t {
    std::string GroupId;
    std::string PropTypes;
    std::string PropIds;
    std::string PropCount;
    std::string Describe;

    COLUMNS(Static_LuckDraw_t, GroupId, PropTypes, PropIds, PropCount, Describe)
};

/// The prizes of the lottery. They are the same for every test group.
class StaticLuckDraw final : public MapTable<Static_LuckDraw_t, &Static_LuckDraw_t::GroupId> {
public:
    StaticLuckDraw() : MapTable("LuckDraw") {}

    const Static_LuckDraw_t* GetRandomData() const;
    const Static_LuckDraw_t* GetData(std::string_view id) const { return Find(id); }
    TableSource ReadResource() const override;
};

} // namespace paddock
