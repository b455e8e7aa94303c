#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/CustomBehaviour.h"
#include "framework/SingleInstance.h"
#include "model/screens/Navigation.h"

namespace paddock {

class Image;

/// The hub's bottom bar. It makes the page of the chosen tab and slides it in as the old one slides out; the training
/// page is no page at all, but the ground behind them. `Instance()` is the hub's while the hub exists.
class DownWeight final : public CustomBehaviour, public SingleInstance<DownWeight> {
public:
    bool IsTrainUI() const { return mCurUIName == UIName::Train; }

    /// An empty path is no page. While a page loads or slides, the last request waits for its turn.
    void OpenUI(UIName page, std::string path = {});

    void ButtonClick(std::string_view name);
    /// Shows the page of that tab, or the training ground for a page without a tab.
    void ReturnTo(UIName page);

private:
    struct Request {
        UIName page;
        std::string path;
    };

    void Wake() override { BecomeInstance(); }
    void Start() override;
    void OnDestroy() override;
    void SetCurrent(UIName page);
    void RefreshLock();
    Task<> ServeRequests();
    Task<> SwitchTo(Request request);
    Task<Ref<Node>> MakePage(std::string path);
    Task<> Slide(Ref<Node> oldPage, Ref<Node> newPage, float direction);

    Ref<Node> mDialogRoot;
    std::vector<Ref<Image>> mDownImgs;
    std::vector<SpritePtr> mDownNormalSprites;
    std::vector<SpritePtr> mDownLightSprites;
    std::vector<Ref<Node>> mDownLockObjs;

    UIName mCurUIName = UIName::Train;
    Ref<Node> mPage;
    std::optional<Request> mWaiting;
    Routine mSwitching;
    bool mIsRacetrackLocked = true;

    DESCRIBE(DownWeight, CustomBehaviour, mDialogRoot, mDownImgs, mDownNormalSprites, mDownLightSprites, mDownLockObjs,
             ButtonClick)
};

} // namespace paddock
