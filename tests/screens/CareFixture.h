#pragma once

#include <fmt/format.h>

#include <algorithm>

#include "ScreenFixture.h"
#include "StaticData/HoofCareTables.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "model/care/HoofCareVisit.h"
#include "ui/training/care/MaintainDialog.h"

namespace paddock {

/// A farm on which hoof care is open, with a tired horse to care for, and the gestures that play each tool.
class CareFixture : public ScreenFixture {
protected:
    /// Where the hoof lies, in the driver's units from the top left.
    static constexpr float kHoofX = 540;
    static constexpr float kHoofY = 990;

    void SetUp() override {
        mHorse = TestFarm::GiveHorse();
        mHorse->tiredValue = 40;
        mHorse->maintainValue = 3;
        TestFarm::SetAccountLevel(10);
    }

    static Ref<MaintainDialog> Screen() {
        const Ref<Node> node = World::Get().Find("MaintainDialog");
        return node ? node->Get<MaintainDialog>() : nullptr;
    }

    static std::vector<MaintainType>& Steps() { return HoofCareVisit::Current().mMaintainNeedExcutes; }

    void OpenCare() { Open(Constant::MaintainDialog, {{"uid", mHorse->UID}}); }

    /// Opens treatments until one plans the step: the planner draws afresh each time.
    void OpenCareWith(MaintainType step) {
        for (int attempt = 0; attempt < 60; ++attempt) {
            OpenCare();
            if (std::ranges::count(Steps(), step))
                return;
            DialogManager::DestroyDialog(Constant::MaintainDialog);
            Drive("wait 0.5");
        }
        FAIL() << "no treatment planned the step " << static_cast<int>(step);
    }

    /// Plays the steps before this one.
    void PlayUntil(MaintainType step) {
        while (Screen() && Screen()->Current() != step && Screen()->Current() != MaintainType::Finially)
            PlayStep();
    }

    /// The tap area of a tool, shown as if the template exposed it outside the tool's step.
    void TapExposed(std::string_view tool) {
        std::vector<std::pair<Ref<Node>, bool>> helps;
        for (const Ref<Node>& node : Screen()->GetNode().FindBelow("Tools")->ChildRefs()) {
            // The drag tools take the pointer on their whole node.
            const bool drags = node->Name() == "Slender" || node->Name() == "Paring" || node->Name() == "Filing";
            const Ref<Node> help = drags ? node : node->Find("Help");
            if (!help)
                continue;
            helps.emplace_back(help, help->IsActive());
            help->SetActive(node->Name() == tool);
        }
        Drive("wait 0.1");
        GetDriver().Tap(std::string(tool) + "/TapArea");
        for (const auto& [help, shown] : helps)
            help->SetActive(shown);
    }

    /// Plays the step that runs now to its end, as a player would.
    void PlayStep() {
        const MaintainType step = Screen()->Current();
        for (int attempt = 0; attempt < 30 && Screen() && Screen()->Current() == step; ++attempt) {
            switch (step) {
            case MaintainType::SlenderHorseShoe:
                Tap("Slender");
                break;
            case MaintainType::Knife:
                Pare();
                break;
            case MaintainType::PolishingHorseShoe:
                Drive(fmt::format("drag 790 800 790 1300 4.2"));
                break;
            default:
                Tap("TapArea");
                break;
            }
            Drive("wait 0.6");
        }
        ASSERT_TRUE(!Screen() || Screen()->Current() != step)
            << "the step " << static_cast<int>(step) << " never ended";
    }

    /// Draws the knife down each slice that is left.
    void Pare() {
        constexpr float kSliceX[] = {-225, -135, -45, 45, 135, 225};
        for (int i = 0; i < 6; ++i) {
            const Ref<Node> slice = Screen()->GetNode().FindBelow(fmt::format("Slice{}", i));
            if (!slice || !slice->IsActive())
                continue;
            const float top = kHoofY - slice->Size().y / 2 + 20;
            Drive(fmt::format("drag {} {} {} {} 1.2\nwait 0.2", kHoofX + kSliceX[i], top, kHoofX + kSliceX[i],
                              top + 560));
        }
        Drive("wait 1.6");
    }

    void Tap(std::string_view target) {
        if (GetDriver().CanTap(target))
            GetDriver().Tap(target);
    }

    /// Plays every step until the finishing show begins.
    void PlayTreatment() {
        while (Screen() && Screen()->Current() != MaintainType::Finially)
            PlayStep();
    }

    MyHorsePtr mHorse;
};

} // namespace paddock
