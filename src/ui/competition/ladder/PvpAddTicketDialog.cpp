#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/Utils.h"
#include "model/UserModel.h"
#include "model/ladder/Ladder.h"
#include "model/player/PaidExtras.h"
#include "model/screens/Navigation.h"
#include "services/ads/DataConstant.h"

namespace paddock {

/// The challenge tickets: how long until the next one comes by itself, and one more for an advert, a few times a
/// day. "refreshTicket": an action, run once an advert's ticket has been granted.
class PvpAddTicketDialog final : public BaseDialog {
public:
    void RefreshTxt() { mTicketTxt->SetText(fmt::format("{}/{}", Tickets(), Cap())); }

    void CloseBtnClick() {
        AudioManager::PlayDefaultClickSound();
        Close();
    }

    /// The dialog closes at once; the ticket reaches the home through the action, which outlives it.
    void AddTicketBtnClick() {
        AudioManager::PlayDefaultClickSound();
        if (GameFunction::GetExtraPayment(PaidExtra::LadderTicket) == ExtraPayment::None)
            return DialogManager::AddTipDialog("今日恢复次数已达上限");
        GameFunction::ShowRewardAd(DataConstant::AdPosition_PVP_Add_Ticket, [refresh = mRefreshTicket] {
            ApiHelper::AddPvpTicketByAds([refresh](int code) {
                if (code == ResultCode::kDone && refresh)
                    refresh();
            });
        });
        Close();
    }

private:
    static std::int64_t Tickets() { return UserModel::Instance().GetPropCount(Constant::Pvp_Ticket_ID); }
    static std::int64_t Cap() { return GameFunction::GetPvpTicketCap(); }

    void Start() override {
        mRefreshTicket = GetParameter<std::function<void()>>("refreshTicket");
        ShowCountdown();
        StartScheduler([this] { ShowCountdown(); }, 1);
    }

    void ShowCountdown() {
        const bool isFull = Tickets() >= Cap();
        mAddTicketTime->GetNode().Parent()->SetActive(!isFull);
        mTicketEnoughObj->SetActive(isFull);
        if (!isFull)
            mAddTicketTime->SetText(Utils::GetTimeMS(UserModel::Instance().mPvpTicketDownTime));
        RefreshTxt();
    }

    Ref<Text> mTicketTxt;
    Ref<Text> mAddTicketTime;
    Ref<Node> mTicketEnoughObj;
    std::function<void()> mRefreshTicket;

    DESCRIBE(PvpAddTicketDialog, BaseDialog, mTicketTxt, mAddTicketTime, mTicketEnoughObj, CloseBtnClick,
             AddTicketBtnClick)
};

REGISTER_CLASS(PvpAddTicketDialog)

} // namespace paddock
