#include <charconv>
#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/EngineHelper.h"
#include "model/UserModel.h"
#include "model/developer/SaveSlots.h"
#include "services/time/WorldTimeManager.h"
#include "widgets/Cells.h"
#include "widgets/GoodsItem.h"
#include "widgets/ShownNumbers.h"

namespace paddock {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;

struct TimeButton {
    std::string_view name;
    int seconds;
};

constexpr TimeButton kTimeButtons[] = {
    {"addTime1", kSecondsPerMinute},
    {"addTime10", 10 * kSecondsPerMinute},
    {"addTime60", kSecondsPerHour},
    {"addTimeDay", 24 * kSecondsPerHour},
};

constexpr char kEmptySlotTip[] = "该档位没有数据 ! ! !";

} // namespace

/// A kept copy of the farm, as the panel lists it.
struct SaveDataInfo {
    std::string key;
    /// The description that the farm was kept with.
    std::string des;
    std::shared_ptr<UserModel> userModel;
};

/// The developer's panel: any prop, one at a tap; a counter of test offline time; and nine numbered copies of the farm,
/// each kept, cleared or brought back into play, with the farm that the last restore replaced beside them.
class GMPropsListDialog final : public BaseDialog {
    void Start() override {
        ShowOfflineTime();
        FillWithCells<GoodsItem>(
            mPropsItemRoot, mPropsItem, StaticDataInterface::Props.GetAllDatas(),
            [this](GoodsItem& cell, const Static_Prop_t& prop) {
                // A bag of idle gold shows as the gold it holds, but the bag is what a tap gives.
                cell.Init(GameFunction::GetGoodsInfo(GoodsType::Props, prop.Id, 1),
                          [this, prop](const GoodsInfo&) { GiveProp(prop); });
            },
            "Prop");
        mkeyNames = SaveSlots::SlotNames();
        for (size_t slot = 0; slot < mkeyNames.size() && slot < mInputFields.size(); ++slot) {
            const std::string key = SaveSlots::SlotKey(mkeyNames[slot]);
            if (ReadSlot(key))
                mInputFields[slot]->SetText(mSaveDataInfos.At(key).des);
        }
        ShowReplacedFarm();
    }

    void GiveProp(const Static_Prop_t& prop) {
        ApiHelper::UpdateGoods(GoodsType::Props, prop.Id, 1);
        DialogManager::AddTipDialog(fmt::format("获得{}个{}", 1, prop.Name));
    }

    void AddGMTime(std::string_view name) {
        const auto button = std::ranges::find(kTimeButtons, name, &TimeButton::name);
        if (const Ref<WorldTimeManager> clock = WorldTimeManager::Instance())
            clock->AddGMOffLineTime(button == std::end(kTimeButtons) ? 0 : button->seconds);
        ShowOfflineTime();
    }

    void ShowOfflineTime() {
        const Ref<WorldTimeManager> clock = WorldTimeManager::Instance();
        const int seconds = clock ? clock->GetGMOffLineTime() : 0;
        mOffTimeText->SetText(fmt::format("{}:{:02}:{:02}", seconds / kSecondsPerHour,
                                          seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute));
    }

    void AddSaveKey(std::string_view number) {
        const auto slot = SlotOf(number);
        if (!slot)
            return;
        const std::string description = mInputFields[*slot]->GetText();
        if (description.empty())
            return DialogManager::AddTipDialog("请输入存档描述");
        const std::string key = SaveSlots::SlotKey(mkeyNames[*slot]);
        const auto save = WhileAlive([this, key, description] {
            if (!SaveSlots::Store(key, description))
                return;
            ReadSlot(key);
            DialogManager::AddTipDialog("存档成功");
        });
        if (mSaveDataInfos.Contains(key))
            DialogManager::AddPopDialog("确定要覆盖此档位吗?", save, [] {});
        else
            save();
    }

    void RemoveSaveKey(std::string_view number) {
        const auto slot = SlotOf(number);
        if (!slot)
            return;
        const std::string key = SaveSlots::SlotKey(mkeyNames[*slot]);
        if (!mSaveDataInfos.Contains(key))
            return DialogManager::AddTipDialog(kEmptySlotTip);
        DialogManager::AddPopDialog("确定要清除当前存档吗?", WhileAlive([this, key, slot] {
                                        if (!SaveSlots::Clear(key))
                                            return;
                                        mSaveDataInfos.Remove(key);
                                        mInputFields[*slot]->SetText("");
                                        DialogManager::AddTipDialog("当前存档已清除");
                                    }),
                                    [] {});
    }

    /// "1" to "9" for a numbered slot, or "Replaced" for the farm that the last restore replaced.
    void LoadSaveKey(std::string_view number) {
        const auto slot = SlotOf(number);
        const std::string key = slot ? SaveSlots::SlotKey(mkeyNames[*slot]) : SaveSlots::ReplacedFarmKey();
        if (!slot && number != "Replaced")
            return;
        if (!mSaveDataInfos.Contains(key))
            return DialogManager::AddTipDialog(kEmptySlotTip);
        // Only the panel's owner may go on: restoring replaces the farm beneath every screen.
        DialogManager::AddPopDialog(
            "确定要读取此档位吗?\n当前的农场会留在“读档前的农场”里。",
            [key] {
                if (!SaveSlots::Restore(key))
                    return DialogManager::AddTipDialog("读档失败");
                DialogManager::AddTipDialog("读档成功");
                EngineHelper::LoadSceneAsync(Constant::TrainScene);
            },
            [] {});
    }

    void ButtonClick(std::string_view /*name*/) { Close(); }

    /// The slot's place in the lists, for its number as the buttons give it.
    std::optional<size_t> SlotOf(std::string_view number) const {
        size_t value = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (error != std::errc() || end != number.data() + number.size() || value < 1 || value > mkeyNames.size() ||
            value > mInputFields.size())
            return std::nullopt;
        return value - 1;
    }

    /// Keeps the record of what the key holds, and answers whether it holds a farm.
    bool ReadSlot(const std::string& key) {
        std::shared_ptr<UserModel> farm = SaveSlots::Read(key);
        if (!farm) {
            mSaveDataInfos.Remove(key);
            return false;
        }
        mSaveDataInfos.Set(key, SaveDataInfo{key, farm->mSaveDataDes, std::move(farm)});
        return true;
    }

    void ShowReplacedFarm() {
        const std::string key = SaveSlots::ReplacedFarmKey();
        const bool isKept = ReadSlot(key);
        if (isKept) {
            const UserModel& farm = *mSaveDataInfos.At(key).userModel;
            mReplacedFarmText->SetText(
                fmt::format("{}级 · {}金币", farm.mAccountLevel,
                            GameFunction::GetScienceNumber(farm.GetPropCount(Constant::Gold_ID))));
        } else {
            mReplacedFarmText->SetText("还没有读过档");
        }
        mReplacedFarmButton->SetActive(isKept);
    }

    Ref<Node> mPropsItemRoot;
    Ref<Node> mPropsItem;
    Ref<Text> mOffTimeText;
    std::vector<Ref<InputField>> mInputFields;
    Ref<Text> mReplacedFarmText;
    Ref<Node> mReplacedFarmButton;

    OrderedMap<std::string, SaveDataInfo> mSaveDataInfos;
    std::vector<std::string> mkeyNames;

    DESCRIBE(GMPropsListDialog, BaseDialog, mPropsItemRoot, mPropsItem, mOffTimeText, mInputFields, mReplacedFarmText,
             mReplacedFarmButton, AddGMTime, AddSaveKey, RemoveSaveKey, LoadSaveKey, ButtonClick)
};

REGISTER_CLASS(GMPropsListDialog)

} // namespace paddock
