/*
 * Turns asset paths into loaded objects behind one cache, in one of two modes that GameSettings
 * picks: by address, or from the built-in folder. Load, Preload and PreloadListed fill the cache
 * through Read, which turns an exception into an empty item, so that a failure can be stored like
 * a success. As fits a cached item to the kind requested. Text files and scenes bypass the cache.
 */
#include "framework/resources/ResourceManager.h"

#include <chrono>

#include "engine/assets/XmlElement.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/ResourcesSettings.h"

namespace paddock {

REGISTER_CLASS(ResourceManager)

namespace {

constexpr char kAddressRoot[] = "Assets/Game/";
constexpr char kBuiltInRoot[] = "Assets/Game/Resources/";
constexpr float kFramesForAListedPreload = 30;
constexpr auto kLongestPreloadFrame = std::chrono::seconds(1);

bool LoadsByAddress() {
    return GameSettings::Instance().ResLoadMode == RES_LOAD_MODE::AssetAddress;
}

// Without a dot the whole path is kept; "UI/Main.prefab.xml" gives "UI/Main".
std::string_view BeforeFirstDot(std::string_view path) {
    return path.substr(0, path.find('.'));
}

/// Extensions are left out, as they are in the engine's addresses.
std::string Key(std::string_view root, std::string_view path) {
    return std::string(root).append(Assets::WithoutExtension(path));
}

/// Data assets and templates share an extension; only a data asset's root names a class that is not a component.
bool IsTemplate(std::string_view address) {
    if (!Assets::Get().Find(address, ".xml"))
        return false;
    const ClassInfo* root = ClassInfo::Find(Assets::Get().Load<XmlElement>(address)->tag);
    // A root tag that names no known class counts as a template too.
    return !root || root->IsA(Component::StaticClass());
}

Task<> CallIfLoaded(Task<bool> load, std::function<void()> callback) {
    if (co_await std::move(load) && callback)
        callback();
}

} // namespace

void ResourceManager::Wake() {
    BecomeInstance();
    // The cache lives in this component, and the callback form of LoadSceneAsync runs on it while
    // the old scene is replaced, so the node must outlast scenes.
    World::Get().KeepAcrossScenes(GetNode());
}

ResourceManager& ResourceManager::Manager() {
    return Instance() ? *Instance() : World::Get().CreateNode("ResourceManager").Add<ResourceManager>();
}

std::string ResourceManager::GameRootPath() {
    return LoadsByAddress() ? kAddressRoot : kBuiltInRoot;
}

ResourceManager::ResouceItem* ResourceManager::GetResourceItem(std::string_view key) {
    const auto found = mResouceItemDic.find(key);
    return found == mResouceItemDic.end() ? nullptr : &found->second;
}

ResourceManager::ResouceItem& ResourceManager::SaveResourceItem(std::string key, ResouceItem item) {
    // Two loads of one path can wait through the same frame and both read it; the later result is
    // not stored, though Load still returns it to its own caller.
    return mResouceItemDic.try_emplace(std::move(key), std::move(item)).first->second;
}

ResourceManager::ResouceItem ResourceManager::Read(std::string_view path, Kind kind) {
    const std::string_view address = LoadsByAddress() ? path : BeforeFirstDot(path);
    try {
        if (!kind.type && IsTemplate(address))
            kind = KindOf<Template>();
        else if (!kind.type && address.starts_with("Sound/"))
            kind = KindOf<SoundClip>();
        if (kind.type)
            return {kind.load(address), kind.type};
        // With no kind known, only the file's location is stored and m_Type stays null, which
        // tells As to read the file once a kind is named.
        return {std::make_shared<std::filesystem::path>(Assets::Get().Locate(address, ".xml"))};
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
    }
    return {};
}

ResourceManager::Asset ResourceManager::As(ResouceItem& item, std::string_view path, Kind kind) {
    if (!item.m_Obj || !kind.type)
        return item.m_Obj;
    // Overwrites the cached item in place, so later requests find the real asset, or the failure,
    // without another read.
    if (!item.m_Type)
        item = Read(path, kind);
    // m_Obj is tested first because a failed read leaves m_Type null. The types must match
    // exactly, since callers cast the untyped pointer to the kind they asked for without a further
    // check.
    return item.m_Obj && *item.m_Type == *kind.type ? item.m_Obj : nullptr;
}

Task<ResourceManager::Asset> ResourceManager::Load(std::string path, Kind kind) {
    // The extension is not part of the key, so "UI/Main.xml" and "UI/Main" share one entry.
    const std::string key = Key(GameRootPath(), path);
    if (ResouceItem* cached = Manager().GetResourceItem(key))
        co_return As(*cached, path, kind);

    if (LoadsByAddress() && !GameSettings::Instance().SYNC_LOAD_RES)
        co_await NextFrame();
    const ResouceItem item = Read(path, kind);
    if (!item.m_Obj)
        Log::Error("资源加载失败 key：{}{}", GameRootPath(), path);
    Manager().SaveResourceItem(key, item);
    Log::Info("<color=yellow>加载新资源：{}{}</color>", GameRootPath(), path);
    co_return item.m_Obj;
}

// With four paths of which one is cached, progress gets 0.25 before the wait, then 0.5, 0.75 and 1
// as the others are read. An empty list goes straight to done without progress. Keys start with
// kAddressRoot in both modes, as FromCache expects.
Task<> ResourceManager::Preload(std::vector<std::string> paths, Kind kind, Progress progress,
                                std::function<void()> done) {
    int finished = 0;
    const auto report = [&] {
        if (progress)
            progress(static_cast<float>(++finished) / static_cast<float>(paths.size()));
    };

    std::vector<std::string> missing;
    for (const std::string& path : paths) {
        if (Manager().GetResourceItem(Key(kAddressRoot, path)))
            report();
        else
            missing.push_back(path);
    }
    if (!missing.empty() && LoadsByAddress())
        co_await NextFrame();
    for (const std::string& path : missing) {
        Manager().SaveResourceItem(Key(kAddressRoot, path), Read(path, kind));
        report();
        if (LoadsByAddress())
            Log::Info("<color=yellow>加载新资源：{}{}</color>", kAddressRoot, path);
    }
    done();
}

// Does not load a path that has no entry, but an item preloaded without a kind may be read here by
// way of As.
ResourceManager::Asset ResourceManager::FromCache(std::string_view path, Kind kind) {
    if (ResouceItem* cached = Manager().GetResourceItem(Key(kAddressRoot, path)))
        return As(*cached, path, kind);
    Log::Error("资源加载失败，请确保资源已加载至缓存：{}", path);
    return nullptr;
}

Task<> ResourceManager::LoadResourcesByLabels(std::vector<std::string> labels, Progress progressCallback,
                                              std::function<void()> completeCallback) {
    std::vector<std::string> paths;
    if (LoadsByAddress()) {
        for (const std::string& label : labels) {
            for (const std::string& address : Assets::Get().Labelled(label)) {
                if (std::ranges::count(paths, address) == 0)
                    paths.push_back(address);
            }
        }
    } else {
        paths = ResourcesSettings::Instance().GetPreloadList();
    }
    Log::Info("预资源总数：{}", paths.size());
    co_await PreloadListed(std::move(paths), LoadsByAddress(), std::move(progressCallback));
    if (completeCallback)
        completeCallback();
}

// Loads by address all complete together, a frame after they were asked for. The others are spread over frames.
Task<> ResourceManager::PreloadListed(std::vector<std::string> paths, bool byAddress, Progress progress) {
    const auto total = static_cast<float>(paths.size());
    // With 65 paths the budget is 3. The first frame can take four of them, as counter starts at
    // 0; later frames take three, because the loop raises the reset counter to 1 before the next
    // path.
    const int budget = CeilToInt(total / kFramesForAListedPreload);
    if (byAddress)
        co_await NextFrame();
    auto frameBegan = std::chrono::steady_clock::now();
    for (int i = 0, counter = 0; i < std::ssize(paths); ++i, ++counter) {
        const std::string& path = paths[i];
        Log::Info("预加载：{}{}", byAddress ? kAddressRoot : "", path);
        ResouceItem item = Read(path, {});
        // Built-in mode skips a missing path without caching it or reporting progress; address
        // mode stores the empty item.
        if (!item.m_Obj && !byAddress) {
            Log::Error("预加载资源不存在:{}", BeforeFirstDot(path));
            continue;
        }
        Manager().SaveResourceItem(Key(GameRootPath(), path), std::move(item));
        if (progress)
            progress(static_cast<float>(i + 1) / total);
        // Slow reads end a frame before its budget is used up. The clock restarts after the wait,
        // so time spent outside this loop is not counted.
        if (!byAddress &&
            (counter >= budget || std::chrono::steady_clock::now() - frameBegan >= kLongestPreloadFrame)) {
            co_await NextFrame();
            frameBegan = std::chrono::steady_clock::now();
            counter = 0;
        }
    }
}

std::string ResourceManager::LoadResourceEditText(std::string_view path) {
    const std::string_view address = BeforeFirstDot(path);
    // The path's own extension is tried first, so "CSV/Config.dat" is answered by "CSV/Config.csv"
    // only if there is no .dat file.
    for (const std::string_view extension : {path.substr(address.size()), {".csv"}, {".txt"}}) {
        if (Assets::Get().Find(address, extension))
            return Assets::Get().Read(address, extension);
    }
    Log::Error("资源加载失败 key：{}", path);
    return {};
}

void ResourceManager::LoadSceneAsync(std::string sceneName, std::function<void()> callBack) {
    Manager().Run(CallIfLoaded(LoadSceneAsync(std::move(sceneName)), std::move(callBack)));
}

Task<bool> ResourceManager::LoadSceneAsync(std::string sceneName) {
    // Whatever stands in the old scene goes with it, which tells a switch from a failure even for the same name.
    const Ref<Node> marker = &World::Get().CreateNode("LeavingScene");
    World::Get().LoadScene(sceneName);
    while (World::Get().IsLoadingScene())
        co_await EndOfFrame();

    const std::string address = fmt::format("{}Scene/{}.xml", GameRootPath(), sceneName);
    // The marker's reference tests false once its node is gone. If it still stands, the old scene
    // has stayed, and the marker must be removed by hand.
    if (marker) {
        marker->Destroy();
        Log::Error("场景加载失败:{}", address);
        co_return false;
    }
    Log::Info("场景加载成功：{}", address);
    if (!LoadsByAddress())
        DialogManager::RemoveLoadingCricle();
    co_return true;
}

} // namespace paddock
