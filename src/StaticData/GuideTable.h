#pragma once

#include "StaticData/Table.h"

namespace paddock {

/// A step of the tutorial.
struct Static_Guide_t {
    std::string GuideID;
    /// The group.
    int ID = 0;
    int Index = 0;
    /// Whether the step may open its group although it is not the first.
    bool IsBegin = false;
    int ReleaseOperation = 0;
    std::string Remark;
    std::string Tip;
    int RequireStage = 0;
    std::string OpenMod;
    int RequireGuideGroupID = 0;
    /// A group that counts as finished once this step ends.
    int SkipGuideGroupID = 0;
    int SkipStageID = 0;
    int RequireLevel = 0;

    COLUMNS(Static_Guide_t, GuideID, ID, Index, IsBegin, ReleaseOperation, Remark, Tip, RequireStage, OpenMod,
            RequireGuideGroupID, SkipGuideGroupID, SkipStageID, RequireLevel)
};

/// The steps of the tutorial, in groups.
class StaticGuide final : public MapTable<Static_Guide_t, &Static_Guide_t::GuideID> {
public:
    StaticGuide() : MapTable("Guide") {}

    const Static_Guide_t* GetGuideData(std::string_view guideID) const { return Find(guideID); }
    const Static_Guide_t* GetGuideData(int guideID, int guideIndex) const;
    Selection GetGuideGroup(int guideID) const;
    /// Whether no step of the group comes after that one.
    bool IsFinishGuide(int guideID, int guideIndex) const;
    /// The smallest group, at most 999.
    int GetStartGuideGroupID() const;

    // The authoring operations, which have nothing to offer in a running game.
    int GetNextGuideID(int) const { return -1; }
    const Rows* GetAllGuideData() const { return mDatasEditor(); }
    const Static_Guide_t* GetGuideDataEditor(std::string_view) const { return nullptr; }
    std::vector<int> GetGroupList() const { return {}; }
    std::vector<int> GetIndexList(int) const { return {}; }
    void ReloadData() {}
    static const Rows* mDatasEditor() { return nullptr; }
};

} // namespace paddock
