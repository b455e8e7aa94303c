/*
 * Lays out a row of scenery for the side race and, while RacingManager reports Racing, carries
 * pieces from the list's front to its far end as the player's runner passes a mark, and swaps the
 * start gate's two nodes when the manager calls for it.
 */
#include "scenes/racing/RacingScenery.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "framework/helpers/RandomHelper.h"
#include "scenes/racing/RacingHorseCtrl.h"
#include "scenes/racing/RacingManager.h"

namespace paddock {

REGISTER_CLASS(OrnamentCtrl)
REGISTER_CLASS(RacingStartPoint)

void OrnamentCtrl::Start() {
    if (mOrnaments.empty())
        return;
    for (int i = 0; i < mInitNum; ++i) {
        const Ref<Node> item = Instantiate(*RandomHelper::RandomItem(mOrnaments), &GetNode());
        item->SetActive(true);
        item->SetLocalPosition(Vec3(mOffX * static_cast<float>(i), mOffY * static_cast<float>(i), 0));
        item->SetRotation(Vec3(0));
        item->SetScale(Vec3(1));
        mOrnamentItems.push_back(item);
    }
}

void OrnamentCtrl::LateUpdate() {
    const Ref<RacingManager> race = RacingManager::Instance();
    if (!race || race->Progress() != RacingProgress::Racing || mInitNum <= mDownIndex ||
        static_cast<int>(mOrnamentItems.size()) < mInitNum)
        return;
    const Ref<RacingHorseCtrl> mine = race->MyRunner();
    if (!mine || mine->mIsArrived)
        return;
    // With the defaults the mark is item 10 - 3 = 7 and 10 - 5 = 5 pieces move on at once, so the
    // next mark stands five steps further along.
    const Node& mark = *mOrnamentItems[static_cast<std::size_t>(mInitNum - mDownIndex)];
    if (mine->GetNode().Position().x < mark.Position().x)
        return;
    // The first few go round to the far end, in order, each a step beyond the last.
    for (int i = 0; i < mInitNum - mCloneCount; ++i) {
        const Ref<Node> item = mOrnamentItems.front();
        // Taken out before back() is read, so the piece lands one step past the far end and the
        // list stays in row order.
        mOrnamentItems.erase(mOrnamentItems.begin());
        item->SetLocalPosition(mOrnamentItems.back()->LocalPosition() + Vec3(mOffX, mOffY, 0));
        mOrnamentItems.push_back(item);
    }
}

void RacingStartPoint::ShowReady() {
    mReayRoot->SetActive(true);
    mStarRoot->SetActive(false);
}

void RacingStartPoint::ShowStarted() {
    mReayRoot->SetActive(false);
    mStarRoot->SetActive(true);
}

} // namespace paddock
