/*
 * Draws a chapter's box from its claim status and passes a tap on to `Chapters::ClaimBox`, which
 * has `Init` draw it again once the claim succeeds.
 */
#include "ui/competition/chapter/ChapterBoxReward.h"

#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "ui/competition/chapter/Chapters.h"

namespace paddock {

REGISTER_CLASS(ChapterBoxReward)

void ChapterBoxReward::Init(int chapterID) {
    mChapterId = chapterID;
    if (!Chapters::CheckExists(chapterID))
        return;
    const Static_ChapterReward_t* row = StaticDataInterface::ChapterReward.GetDataByChapterID(chapterID);
    if (!row)
        return GetNode().SetActive(false);

    const TaskStatus status = Chapters::BoxStatus(chapterID);
    mBoxImg->SetSprite(mBoxSprites.at(Chapters::BoxPicture(status)));
    // The backing has two pictures to the box's three: 0 while locked, and 1 both when it can be
    // claimed and when it is opened.
    mBoxBgImg->SetSprite(mBoxBgSprites.at(status == TaskStatus::Pending ? 0 : 1));
    mBoxLightObj->SetActive(status == TaskStatus::Completed);
    mRedObj->SetActive(status == TaskStatus::Completed);
}

void ChapterBoxReward::ChapterBoxClick() {
    Chapters::ClaimBox(mChapterId, WhileAlive([this] { Init(mChapterId); }));
}

} // namespace paddock
