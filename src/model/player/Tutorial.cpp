/*
 * Keeps the tutorial's position, the finished tutorial groups and the state of the rating prompt
 * on the player. The `ApiHelper` commands change the model first and then report success, so a
 * callback already sees the new state.
 */
#include "model/player/Tutorial.h"

#include "model/internal/Commands.h"
#include "model/internal/Numbers.h"

namespace paddock {

using namespace rules;

void UserModel::UpdateGuide(int groupID, int index) {
    mGuideGroupID = groupID;
    mGuideIndexID = index;
    mDataIsChanged = true;
}

// A group is stored once: finishing group 3 twice leaves one 3, and the second call doesn't mark
// the data as changed.
void UserModel::AddFinishedGuideGroupID(int groupID) {
    if (!Contains(mFinishedGuideGroupList, groupID)) {
        mFinishedGuideGroupList.push_back(groupID);
        mDataIsChanged = true;
    }
}

void UserModel::OpenFiveStar() {
    mIsCompleteFiveStar = true;
    mDataIsChanged = true;
}

void UserModel::ShowFiveStar() {
    mIsShowFiveStar = true;
    MarkUsedToday(Constant::KEY_SHOW_FIVE_STAR);
}

void ApiHelper::RefreshGuide(int groupID, int index, const CodeCallback& callback) {
    Player().UpdateGuide(groupID, index);
    Succeed(callback);
}

void ApiHelper::AddFinishedGuideGroupID(int groupID, const CodeCallback& callback) {
    Player().AddFinishedGuideGroupID(groupID);
    Succeed(callback);
}

void ApiHelper::ShowFiveStar() {
    Player().ShowFiveStar();
}

void ApiHelper::OpenFiveStar() {
    Player().OpenFiveStar();
}

} // namespace paddock
