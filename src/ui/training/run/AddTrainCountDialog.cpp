#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/screens/Navigation.h"
#include "services/ads/DataConstant.h"
#include "widgets/Tickets.h"

namespace paddock {

/// Offers one more training run for a ticket or, without one, for an advert.
/// "callBack": `std::function<bool(bool isAds)>`, which asks for the run and answers whether it was granted.
class AddTrainCountDialog final : public BaseDialog {
public:
    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "Close")
            Close();
        else if (name == "AddTicket")
            AddRun();
    }

private:
    /// Below 1 there is no limit.
    static int DailyAdverts() { return StaticDataInterface::Configs.GetIntDataById("AdsTrainCount"); }
    static int AdvertsLeft() { return DailyAdverts() - UserModel::Instance().mTrainAdsAddTimes; }

    void Start() override {
        const bool hasTicket = HoldsTicket(Constant::Ticket_Xunlian);
        mAdsObj->SetActive(!hasTicket);
        ShowTickets(mTicketCountTxt, Constant::Ticket_Xunlian);
        mAdsTimes->SetText(fmt::format("剩余次数:{}", AdvertsLeft()));
        mAdsTimes->GetNode().Parent()->SetActive(!hasTicket && DailyAdverts() > 0);
    }

    void AddRun() {
        if (HoldsTicket(Constant::Ticket_Xunlian))
            Finish(false);
        else if (DailyAdverts() < 1 || AdvertsLeft() > 0)
            GameFunction::ShowRewardAd(DataConstant::AdPosition_Add_Train_Times, WhileAlive([this] { Finish(true); }));
        else
            DialogManager::AddTipDialog("今日次数已用完");
    }

    void Finish(bool isAds) {
        const auto askForRun = GetParameter<std::function<bool(bool)>>("callBack");
        if (askForRun && askForRun(isAds) && !isAds)
            ApiHelper::UpdateProps(Constant::Ticket_Xunlian, -1);
        Close();
    }

    Ref<Node> mAdsObj;
    Ref<Text> mTicketCountTxt;
    Ref<Text> mAdsTimes;

    DESCRIBE(AddTrainCountDialog, BaseDialog, mAdsObj, mTicketCountTxt, mAdsTimes, ButtonClick)
};

REGISTER_CLASS(AddTrainCountDialog)

} // namespace paddock
