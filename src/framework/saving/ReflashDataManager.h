#pragma once

#include "framework/CustomBehaviour.h"
#include "framework/SingleInstance.h"

namespace paddock {

/// Remembers what the player has already done today. When it sees a new day at UTC+8 it forgets everything and then
/// emits COMMON_EVENT_REFLASH_DATA. Changes reach the disk with the next save, together with the player's.
///
/// The time of the latest check moves back only with a clock more than a day behind it, which is taken as set right
/// after it ran ahead: the check goes on from it and begins no day. Otherwise a day that has been seen stays seen, so a
/// clock set back and forward again begins no second day.
class ReflashDataManager final : public CustomBehaviour, public SingleInstance<ReflashDataManager> {
public:
    static constexpr char LASH_LOGIN_TIME_KYE[] = "LASH_LOGIN_TIME_KYE";
    static constexpr char REFLASH_DATA_KEY[] = "REFLASH_DATA_KEY";
    /// An entry of the flags: until the next day, every flag not set counts as used.
    static constexpr char DAY_TAKEN_AS_USED_KEY[] = "DAY_TAKEN_AS_USED";
    /// How far behind the latest check a clock must be to be taken as set right, in milliseconds.
    static constexpr int64_t kClockSetRightWhenBehindMs = 86'400'000;

    /// Loads the flags, and checks for a new day now and once a minute. Flags that cannot be read are set aside with
    /// the store's file, and the rest of the day is taken as used, so that nothing can be claimed twice.
    void Init();
    /// Does nothing while the time is not trusted, or while the clock is behind the latest check by a day or less.
    void CkeckReflash();
    void ResetData();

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

    OrderedMap<std::string, std::string> datas;

    DESCRIBE(ReflashDataManager, CustomBehaviour)
};

} // namespace paddock
