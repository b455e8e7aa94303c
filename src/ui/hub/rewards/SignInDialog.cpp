/*
 * Shows one week of the sign-in calendar and signs the day that is due. SignInDialog works out the
 * first day of the week and hands consecutive days to its items; each item loads its own row and
 * compares its day with Today(). Signing changes the player's state in UserModel, from which
 * ShowMarks redraws the item.
 */
#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/BaseDialog.h"
#include "model/UserModel.h"
#include "model/player/Unlocks.h"
#include "model/rewards/Rewards.h"
#include "ui/hub/rewards/Payout.h"
#include "widgets/Answers.h"
#include "widgets/GoodsItem.h"

namespace paddock {
namespace {

constexpr int kDaysPerWeek = 7;

/// The day of the calendar that was signed today, or that waits to be.
int Today() {
    const UserModel& player = UserModel::Instance();
    // The index is taken back by one once today is signed, so Today() names the same day before
    // and after signing, and the dialog does not jump ahead.
    return GameFunction::GetSignInDay(player.mSignInDayIndex - (player.mIsSignIn ? 1 : 0));
}

} // namespace

/// One day of the sign-in calendar. A tap signs it if it is due, and otherwise shows what it pays.
class SignInItem final : public Component {
public:
    void Init(int day) {
        mDayCount = day;
        const Static_SignIn_t* row = StaticDataInterface::SignIn.GetSignInData(day);
        // Hides the cell when the table has no such day, as may happen in a last week that is not
        // full. A later Init with a valid day shows it again.
        GetNode().SetActive(row != nullptr);
        if (!row)
            return;
        mCurrentInfo = {static_cast<GoodsType>(row->GoodsType), row->GoodsID, row->GoodsCount};
        mDayTxt->SetText(fmt::format("第{}天", day));
        // A tap on the goods and a tap on the cell both end in SignOrPreview.
        mGoodItem->Init(mCurrentInfo, [this](const GoodsInfo&) { SignOrPreview(); });
        ShowMarks();
    }

private:
    bool IsDue() const { return mDayCount == Today() && !UserModel::Instance().mIsSignIn; }

    void ShowMarks() {
        // Past days count as received, and today does once signed. If day 10 is due, days 8 and 9
        // carry the received mark, day 10 the line and the red mark, and day 11 none of them.
        mHaveRecievedObj->SetActive(mDayCount <= Today() && !IsDue());
        mLineObj->SetActive(IsDue());
        mRedObj->SetActive(IsDue());
    }

    void Click() {
        AudioManager::PlayDefaultClickSound();
        SignOrPreview();
    }

    void SignOrPreview() {
        if (!IsDue())
            return PreviewReward(mCurrentInfo);
        // Checked before the request, so that a horse is not claimed without a free stable slot.
        // The day then stays due.
        if (mCurrentInfo.type == GoodsType::Horse && !GameFunction::StableSlotIsEnough(true))
            return;
        ApiHelper::SignIn(IfDone([this](const GoodsList& goods) {
            // The marks must be redrawn here: Today() is unchanged by signing, so the dialog's
            // scheduler sees no reason to do it.
            ShowMarks();
            CelebratePayout(goods, mHost);
        }));
    }

    Ref<Text> mDayTxt;
    Ref<Node> mHaveRecievedObj;
    Ref<Node> mLineObj;
    Ref<Node> mRedObj;
    Ref<GoodsItem> mGoodItem;
    Ref<Animator> mHost;

    int mDayCount = 0;
    GoodsInfo mCurrentInfo;

    DESCRIBE(SignInItem, Component, mDayTxt, mHaveRecievedObj, mLineObj, mRedObj, mGoodItem, mHost, Click)
};

/// The week of the sign-in calendar that holds today. Left open over midnight, it moves on.
class SignInDialog final : public BaseDialog {
    void Start() override {
        ShowWeek();
        StartScheduler(
            [this] {
                if (mShownDay != Today())
                    ShowWeek();
            },
            1);
    }

    void ShowWeek() {
        mShownDay = Today();
        // Integer division finds the week's first day: for day 10, 9 / 7 = 1, and 1 * 7 + 1 = 8.
        // Day 7 still gives 1, and day 14 gives 8.
        int day = (mShownDay - 1) / kDaysPerWeek * kDaysPerWeek + 1;
        for (const Ref<SignInItem>& item : inItem)
            item->Init(day++);
    }

    void ButtonClick() { CloseClick(); }

    std::vector<Ref<SignInItem>> inItem;
    // Today() at the last ShowWeek; the scheduler redraws the week when the two differ.
    int mShownDay = 0;

    DESCRIBE(SignInDialog, BaseDialog, inItem, ButtonClick)
};

REGISTER_CLASS(SignInItem)
REGISTER_CLASS(SignInDialog)

} // namespace paddock
