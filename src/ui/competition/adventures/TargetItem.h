#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/CustomBehaviour.h"

namespace paddock {

class GoodsItem;
class Image;
class Text;

/// One of the day's adventure tasks: what to do, how far the player has got, its rewards, and the claim, which is
/// free for the day's first few, costs an advert for the next few, and is refused after that.
class TargetItem final : public CustomBehaviour {
public:
    void Init(const std::string& taskId, std::function<void()> refresh);
    void ButtonClick(std::string_view name);

    /// The claim button's look, by how many claims today has left.
    void RefreshBgGet();
    /// The claim plays an advert: the free claims of the day are spent, and those for an advert are not.
    bool JudgeIsAds() const;

    const std::string& TaskId() const { return mPartTaskId; }

private:
    void ShowState();
    void Claim();

    Ref<Image> mGetBgImg;
    /// 0 when today's claims are spent, 1 while one may be claimed.
    std::vector<std::string> mBgSprites;
    Ref<Node> mAdsObj;
    Ref<Text> mJinDuTxt;
    Ref<Image> mDesBgImg;
    /// The task's backing, less its quality.
    std::string mQualityBgPath;
    Ref<Text> mDesTxt;
    std::vector<Ref<GoodsItem>> mGoodItems;
    Ref<Node> mNoHaveFinishedObj;
    Ref<Node> mGetRewardObj;
    Ref<Node> mHadGetRewardObj;

    std::function<void()> mUpLayerRefreshAction;
    std::string mPartTaskId;
    /// Set once the claim is asked for, and again clear only if it was refused.
    bool mIsClaiming = false;

    DESCRIBE(TargetItem, CustomBehaviour, mGetBgImg, mBgSprites, mAdsObj, mJinDuTxt, mDesBgImg, mQualityBgPath, mDesTxt,
             mGoodItems, mNoHaveFinishedObj, mGetRewardObj, mHadGetRewardObj, ButtonClick)
};

} // namespace paddock
