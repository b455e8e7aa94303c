/*
 * Opens dialogs one at a time by resource key, keeps the open ones in createdDialogs and closes
 * them. CreateDialog checks a request and puts its key in mCreatingDialog; the routine waits until
 * that key is at the front, loads the template and lets Open place the dialog under this node. The
 * order of the children is the stacking order, by which full-screen dialogs hide and uncover what
 * lies beneath. Closing forgets the key at once, while a node with a closing animation lives on
 * until that is over. Tips, message boxes and the loading circle are passed to their own
 * components.
 */
#include "framework/dialogs/DialogManager.h"

#include <ranges>

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/dialogs/DialogActionComponent.h"
#include "framework/dialogs/DialogRecorder.h"
#include "framework/overlays/LoadingCricleComponent.h"
#include "framework/overlays/PopComponent.h"
#include "framework/overlays/TipComponent.h"
#include "framework/resources/ResourceManager.h"

namespace paddock {

REGISTER_CLASS(DialogManager)

namespace {

constexpr int kFramesBetweenWaitWarnings = 11;

std::string_view ClassNameOf(std::string_view key) {
    // "UI/Shop/ShopDialog.xml" gives "ShopDialog". Without a slash rfind yields npos, which plus 1
    // is 0, so the whole key is used.
    return Assets::WithoutExtension(key.substr(key.rfind('/') + 1));
}

void Answer(const std::function<void(bool)>& callback, bool opened) {
    if (callback)
        Guarded("a dialog's completion callback", [&] { callback(opened); });
}

void AnnounceChange() {
    MessageManager::Instance().EmitMessage(CommonEventType::COMMON_DIALOG_CHANGED);
}

} // namespace

void DialogManager::OnDestroy() {
    if (!mCreatingDialog.empty())
        RemoveLoadingCricle();
}

void DialogManager::CreateDialog(std::string_view dialogRes, Parameters parameters,
                                 std::function<void(bool)> completeCallback) {
    if (DialogRecorder::Exists())
        DialogRecorder::Get().requests.push_back({std::string(dialogRes), parameters});

    Request request{std::string(dialogRes), std::move(parameters), std::move(completeCallback)};
    const Ref<DialogManager> manager = Instance();
    if (manager && manager->Accept(request))
        manager->Run(manager->CheckCreateDialog(std::move(request)));
    else
        Answer(request.callback, false);
}

bool DialogManager::IsReleased(std::string_view dialogRes) {
    // Only a key that has no .xml asset and bears the label counts as unreleased. One with neither
    // passes here and fails on loading.
    return Assets::Get().Find(dialogRes, ".xml") ||
           std::ranges::count(Assets::Get().Labelled("unreleased"), Assets::WithoutExtension(dialogRes)) == 0;
}

bool DialogManager::Accept(Request& request) {
    if (request.key.empty()) {
        Log::Error("无效的界面：");
    } else if (!IsReleased(request.key)) {
        AddTipDialog("暂未开放，敬请期待");
    } else if (IsPending(request.key)) {
        Log::Error("界面已在创建中，请勿重复创建:{}", request.key);
    } else if (const Ref<BaseDialog> open = createdDialogs.Get(request.key)) {
        Log::Error("界面已存在，请勿重复创建:{}", request.key);
        // An open dialog is used again: it comes to the front and gets the new parameters, though
        // the caller is told false.
        open->GetNode().MoveToFront();
        open->Arrived();
        open->SetParameter(std::move(request.parameters));
    } else {
        mCreatingDialog.push_back(request.key);
        return true;
    }
    return false;
}

bool DialogManager::IsPending(std::string_view key) const {
    return std::ranges::count(mCreatingDialog, key) > 0;
}

Task<> DialogManager::CheckCreateDialog(Request request) {
    // With A, B and C queued, B waits until A is erased and C until B is. DestroyDialog can erase
    // a waiting key, which ends the loop and leaves nothing to create.
    for (int frames = 1; IsPending(request.key) && mCreatingDialog.front() != request.key; ++frames) {
        if (frames % kFramesBetweenWaitWarnings == 0)
            Log::Warning("正在等待上一个界面创建完成...");
        co_await NextFrame();
    }
    if (IsPending(request.key))
        co_await _createDialog(std::move(request));
}

Task<> DialogManager::_createDialog(Request request) {
    AddLoadingCricle();
    const std::shared_ptr<const Template> loaded = co_await ResourceManager::LoadResourceAsync(request.key);

    Ref<BaseDialog> dialog;
    Guarded(request.key, [&] { dialog = Open(request, loaded ? &loaded->Root() : nullptr); });
    if (dialog) {
        Answer(request.callback, true);
        AnnounceChange();
    }
    RemoveLoadingCricle();
    std::erase(mCreatingDialog, request.key);
    // A failure is answered only after the key has left the queue, so the callback can ask for the
    // same dialog again. Success is answered while the key is still queued.
    if (!dialog)
        Answer(request.callback, false);
}

Ref<BaseDialog> DialogManager::Open(Request& request, const Node* original) {
    if (!IsPending(request.key)) {
        Log::Warning("界面已被删除，取消创建:{}", request.key);
        return nullptr;
    }
    if (!original) {
        Log::Error("界面预制体加载失败:{}", request.key);
        return nullptr;
    }
    // The class is looked for on the template, so that a wrong one leaves no node behind.
    if (!original->Get(ClassNameOf(request.key)).As<BaseDialog>()) {
        Log::Error("界面控制脚本获取失败:{}", request.key);
        return nullptr;
    }

    const auto dialog = Instantiate(*original, &GetNode())->Get(ClassNameOf(request.key)).As<BaseDialog>();
    dialog->SetParameter(std::move(request.parameters));
    dialog->Arrived();
    createdDialogs.Set(request.key, dialog);
    if (dialog->mHideLowerDialog)
        HideDialogsBelow(*dialog);
    Log::Info("创建界面:{}", request.key);
    return dialog;
}

// Hide waits 0.5 s, longer than the 0.3 s of the opening animation, so the lower dialogs stay in
// view until the new one has opened.
void DialogManager::HideDialogsBelow(const BaseDialog& top) {
    for (const auto& child : GetNode().Children()) {
        BaseDialog* dialog = child->TryGet<BaseDialog>();
        if (dialog && dialog != &top && !dialog->GetDestroy() && dialog->mHideEnable)
            dialog->Hide();
    }
}

// From the top down, shows dialogs up to and including the first full-screen one. With A,
// full-screen B and C from bottom to top, C and B are shown and A is left as it is.
void DialogManager::ShowUncoveredDialogs() {
    const std::vector<Ref<Node>> stack = GetNode().ChildRefs();
    for (const Ref<Node>& child : stack | std::views::reverse) {
        BaseDialog* dialog = child->TryGet<BaseDialog>();
        if (!dialog || dialog->GetDestroy())
            continue;
        dialog->Show();
        if (dialog->mHideLowerDialog)
            return;
    }
}

// Gives the key under which the dialog was registered, or an empty string if it is not, as when it
// is closed a second time.
std::string DialogManager::Forget(const BaseDialog& dialog) {
    for (const std::string& key : createdDialogs.Keys()) {
        if (createdDialogs.At(key) == &dialog) {
            createdDialogs.Remove(key);
            return key;
        }
    }
    return {};
}

bool DialogManager::DestroyDialog(Ref<BaseDialog> baseDialog) {
    if (!baseDialog)
        return true;
    const std::string key = Instance() ? Instance()->Forget(*baseDialog) : std::string();
    if (key.empty())
        Log::Warning("界面不存在");
    // This has to come before ShowUncoveredDialogs. A closing dialog can still be a child, and a
    // full-screen one without the mark would end the walk before it got to those it covers.
    baseDialog->SetDestroy(true);
    Log::Info("销毁界面:{}", key);

    // What lay beneath comes to the top when the dialog has gone, which for one that shrinks away is a moment later.
    Settling::Uncovered();
    Node& node = baseDialog->GetNode();
    if (const auto action = node.Get<DialogActionComponent>()) {
        action->DialogOut([&node] {
            node.Destroy();
            Settling::Uncovered();
        });
    } else {
        node.Destroy();
    }

    if (Instance())
        Instance()->ShowUncoveredDialogs();
    AnnounceChange();
    return true;
}

bool DialogManager::DestroyDialog(std::string_view dialogRes) {
    if (const Ref<DialogManager> manager = Instance()) {
        if (const Ref<BaseDialog> open = manager->createdDialogs.Get(dialogRes))
            return DestroyDialog(open);
        // Erasing the key is all it takes to cancel: the routine looks for it before loading and
        // again afterwards.
        if (std::erase(manager->mCreatingDialog, dialogRes) > 0) {
            Log::Info("销毁界面:{}", dialogRes);
            return true;
        }
    }
    Log::Error("界面不存在:{}", dialogRes);
    return false;
}

void DialogManager::DestroyAllDialog(const std::vector<std::string>& exceptArr) {
    if (!Instance())
        return;
    // DestroyDialog removes entries from createdDialogs, so the loop needs a copy. Creations still
    // in the queue go on.
    for (const auto& [key, dialog] : OrderedMap(Instance()->createdDialogs)) {
        if (std::ranges::count(exceptArr, key) == 0)
            DestroyDialog(dialog);
    }
}

std::vector<Ref<BaseDialog>> DialogManager::OpenDialogs() {
    if (!Instance())
        return {};
    std::vector<Ref<BaseDialog>> dialogs = Instance()->createdDialogs.Values();
    // Null entries are dropped, so callers can use each dialog without a check.
    std::erase_if(dialogs, [](const Ref<BaseDialog>& dialog) { return !dialog; });
    return dialogs;
}

void DialogManager::ShowAllDialog() {
    for (const Ref<BaseDialog>& dialog : OpenDialogs())
        dialog->GetNode().SetActive(true);
}

void DialogManager::HideAllDialog() {
    for (const Ref<BaseDialog>& dialog : OpenDialogs())
        dialog->GetNode().SetActive(false);
}

bool DialogManager::IsDialogExist() {
    return !OpenDialogs().empty() || (Instance() && !Instance()->mCreatingDialog.empty());
}

bool DialogManager::IsDialogExist(std::string_view dialogRes) {
    return Instance() && (Instance()->createdDialogs.Get(dialogRes) || Instance()->IsPending(dialogRes));
}

bool DialogManager::IsExistFullSceenDialog() {
    // Counts hidden full-screen dialogs as well, unlike IsExitFullScreenDialog, which wants an
    // active one.
    return std::ranges::any_of(OpenDialogs(), [](const auto& dialog) { return dialog->mHideLowerDialog; });
}

bool DialogManager::IsExitFullScreenDialog() {
    return std::ranges::any_of(
        OpenDialogs(), [](const auto& dialog) { return dialog->mHideLowerDialog && dialog->GetNode().IsActive(); });
}

void DialogManager::AddTipDialog(std::string_view content) {
    if (DialogRecorder::Exists())
        DialogRecorder::Get().tips.emplace_back(content);
    if (const auto tips = TipComponent::GetInstance())
        tips->AddTip(content);
}

void DialogManager::ShowTip(std::string_view content) {
    if (DialogRecorder::Exists())
        DialogRecorder::Get().tips.emplace_back(content);
    if (const auto tips = TipComponent::GetInstance())
        tips->ShowTip(content);
}

void DialogManager::AddPopDialog(std::string_view content, std::function<void()> cbOK, std::function<void()> cbCancel) {
    // The callbacks are copied for the recorder before the box takes them.
    if (DialogRecorder::Exists())
        DialogRecorder::Get().boxes.push_back({std::string(content), cbOK, cbCancel});
    if (const auto box = PopComponent::GetInstance())
        box->AddPopDialog(content, std::move(cbOK), std::move(cbCancel));
}

void DialogManager::AddLoadingCricle(float delay) {
    if (const auto overlay = LoadingCricleComponent::GetInstance())
        overlay->AddLoadingCricle(delay);
}

void DialogManager::RemoveLoadingCricle() {
    if (const auto overlay = LoadingCricleComponent::GetInstance())
        overlay->RemoveLoadingCricle();
}

} // namespace paddock
