#pragma once

#include "framework/CustomBehaviour.h"
#include "framework/SingleInstance.h"

namespace paddock {

/// Remembers what the player has already done today. When it sees a new day at UTC+8 it forgets everything and then
/// emits COMMON_EVENT_REFLASH_DATA. Changes reach the disk with the next save, together with the player's.
///
/// A day begins only when the date passes the latest day begun, so a clock set back and forward again, by whatever
/// amount, begins no day a second time. The time of the latest check moves back only with a clock more than a day
/// behind it, which is taken as set right: the check goes on from it. A day begun after a step of more than
/// `kDaysAheadTakenAsAMistake` days is forgotten once the clock comes back behind it, so that a clock that ran far
/// ahead by mistake leaves no day to wait for; until the next date the day begun ahead goes on. The forgotten day
/// stays begun for a clock that goes that far ahead again.
class ReflashDataManager final : public CustomBehaviour, public SingleInstance<ReflashDataManager> {
public:
    static constexpr char LASH_LOGIN_TIME_KYE[] = "LASH_LOGIN_TIME_KYE";
    static constexpr char REFLASH_DATA_KEY[] = "REFLASH_DATA_KEY";
    /// The time of the check that began the latest day, as the decimal text of milliseconds since 1970.
    static constexpr char LATEST_DAY_BEGUN_KEY[] = "LATEST_DAY_BEGUN";
    /// Present while the latest day was begun after a step of more than `kDaysAheadTakenAsAMistake` days.
    static constexpr char DAY_BEGUN_FAR_AHEAD_KEY[] = "DAY_BEGUN_FAR_AHEAD";
    /// The time of the latest day begun far ahead that was then forgotten. That date is never begun again, nor one
    /// before it by a step of more than `kDaysAheadTakenAsAMistake` days: the step that began it is forgiven once.
    static constexpr char DAY_BEGUN_AHEAD_FORGOTTEN_KEY[] = "DAY_BEGUN_AHEAD_FORGOTTEN";
    static constexpr int kDaysAheadTakenAsAMistake = 30;
    /// An entry of the flags: until the next day, every flag not set counts as used.
    static constexpr char DAY_TAKEN_AS_USED_KEY[] = "DAY_TAKEN_AS_USED";
    /// How far behind the latest check a clock must be to be taken as set right, in milliseconds.
    static constexpr int64_t kClockSetRightWhenBehindMs = 86'400'000;

    /// Loads the flags, and checks for a new day now and once a minute. Flags that cannot be read are kept in a copy
    /// of the store's file, the rest of the day is taken as used, so that nothing can be claimed twice, and the damage
    /// is reported to DamagedKeys, as is a time of the flags that cannot be read.
    void Init();
    /// Does nothing while the time is not trusted, while the clock is behind the latest check by a day or less, or
    /// while the latest day begun could not be read and the farm has not yet said how far it had lived.
    void CkeckReflash();
    /// Where the latest day begun or the forgotten day could not be read when the flags were loaded (a number, a NULL
    /// or a text that is no time), takes the first as the farm's latest lived time and the second as where the farm
    /// was when it forgave its step ahead; then checks for a new day. Until then no day begins.
    void RecoverDamagedTimes(int64_t farmLatest, int64_t forgivenAhead);
    /// Forgets today's flags and announces a new day.
    void ResetData();
    /// The time of the check that began the latest day; nothing before the first check, or while it is lost.
    std::optional<int64_t> LatestDayBegun() const;

    /// A flag never set is false, unless the day is taken as used.
    bool GetBool(std::string_view key) const;
    void SetBool(std::string_view key, bool value);
    std::optional<std::string> GetString(std::string_view key) const;
    void SetString(std::string_view key, std::string value);
    /// 0 when absent; throws for a value that is no integer.
    int GetInt(std::string_view key) const;
    void SetInt(std::string_view key, int value);

private:
    void Wake() override { BecomeLastingInstance(); }
    void SaveData() const;
    void TakeDamagedFlagsAsUsed();
    void FindDamagedTimes();

    OrderedMap<std::string, std::string> datas;
    bool mIsLatestDayBegunLost = false;
    bool mIsForgottenDayLost = false;

    DESCRIBE(ReflashDataManager, CustomBehaviour)
};

} // namespace paddock
