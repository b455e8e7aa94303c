#pragma once

#include "StaticData/StaticDataInterface.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogRecorder.h"
#include "support/LogWatch.h"
#include "support/TestFarm.h"

#include <gtest/gtest.h>

namespace paddock {

/// Keeps what a command answered. Hand it over as `std::ref(reply)`.
struct Reply {
    static constexpr int kNoAnswer = -1;

    template <class... Results>
    void operator()(int answer, const Results&... results) {
        code = answer;
        (Keep(results), ...);
    }

    int code = kNoAnswer;
    GoodsList goods;
    std::int64_t number = 0;
    bool flag = false;

private:
    void Keep(const GoodsList& result) { goods = result; }
    void Keep(std::int64_t result) { number = result; }
    void Keep(bool result) { flag = result; }
    void Keep(const auto&) {}
};

/// Calls a command with the arguments and a callback, and gives back its answer: `Ask(ApiHelper::SignIn).code`.
template <class Command, class... Arguments>
Reply Ask(Command command, const Arguments&... arguments) {
    Reply reply;
    std::invoke(command, arguments..., std::ref(reply));
    return reply;
}

/// Watches the log and the dialogs from before the farm starts.
struct FarmWatch {
    LogWatch mLog;
    DialogRecorder mSeen;
};

/// A test on a fresh `TestFarm`. `mSeen` has the tips, boxes and dialogs that the rules asked for.
class FarmTest : public testing::Test, protected FarmWatch, public TestFarm {
protected:
    using Tables = StaticDataInterface;

    /// Lets a test set the numbers it depends on, so that balancing the game cannot break it. The next farm loads the
    /// tables anew.
    template <class Row>
    static Row& Edit(const Row* row) {
        if (!row)
            throw std::invalid_argument("the table has no such row");
        return const_cast<Row&>(*row);
    }

    static void SetConfig(std::string_view id, std::string value) {
        const auto& rows = Tables::Configs.GetRows();
        const auto row = std::ranges::find(rows, id, &Static_Config_t::Key);
        Edit(row == rows.end() ? nullptr : &*row).Value = std::move(value);
        Running().InitStaticData();
    }
};

} // namespace paddock
