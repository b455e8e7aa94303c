/*
 * Builds one handbook cell for each listed horse that has a table row, in the order of the
 * course's semicolon-separated list. It all happens once, in Start, and an unknown course is
 * logged and gets no cells.
 */
#include "StaticData/StaticDataInterface.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/dialogs/BaseDialog.h"
#include "widgets/Cells.h"
#include "widgets/HorseDisplay.h"
#include "widgets/HorseHandbookItem.h"

namespace paddock {

/// Shows the rare kinds of horse that the course "racecourseId" can offer.
class HorseFramDialog final : public BaseDialog {
public:
    void CloseBtnClick() { Close(); }

private:
    void Start() override;

    Ref<Node> mContentTran;
    Ref<Node> mHandbookItem;

    DESCRIBE(HorseFramDialog, BaseDialog, mContentTran, mHandbookItem, CloseBtnClick)
};

void HorseFramDialog::Start() {
    const auto courseID = GetParameter<std::string>("racecourseId");
    const Static_Racecourse_t* course = StaticDataInterface::RaceCourse.GetSingleDataByID(courseID);
    if (!course)
        return Log::Error("RaceCourse表中不存在ID为{}的", courseID);

    std::vector<std::string> kinds;
    // A list of three IDs, one of them without a row, gives two cells: the bad ID is logged and
    // the rest go on. Two horses of the same type give two cells, as duplicates aren't removed.
    for (const std::string_view horseID : Split(course->HorseBreed, ';')) {
        if (const Static_Horse_t* horse = HorseRowOf(horseID))
            kinds.push_back(horse->HorseType);
        else
            Log::Error("Horse表中不存在{}", horseID);
    }
    FillWithCells<HorseHandbookItem>(
        mContentTran, mHandbookItem, kinds,
        [](HorseHandbookItem& cell, const std::string& kind) { cell.InitByRaceCourse(kind); });
}

REGISTER_CLASS(HorseFramDialog)

} // namespace paddock
