#pragma once

#include <string>

#include "engine/core/Describe.h"

namespace paddock {

enum class ABTestGroup { Default, Test_1, Test_2, Test_3, Test_4, Test_5 };
DESCRIBE_ENUM(ABTestGroup, Default, Test_1, Test_2, Test_3, Test_4, Test_5)

/// Holds the player's test group, which chooses the folder that the tables are read from.
class ABTestManager {
public:
    static ABTestManager& Instance();

    void Init(ABTestGroup group);

    /// Does nothing unless the settings enable testing.
    void SetTestGroup(ABTestGroup group);

    /// "CSV", or "CSV_Test_1" and so on.
    std::string GetStaticDataPath() const;

private:
    ABTestGroup mABTestConfig = ABTestGroup::Default;
};

} // namespace paddock
