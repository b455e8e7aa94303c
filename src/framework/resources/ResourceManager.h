#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Template.h"
#include "framework/CustomBehaviour.h"
#include "framework/SingleInstance.h"

namespace paddock {

class Image;
class Sprite;
class SpriteRenderer;

/// The kind to ask for when any will do, as in a preload of mixed paths.
using AnyAsset = void;

/// Loads assets by their path below the game root and remembers the outcome, failures included, for the whole run.
///
/// A kind of asset is a `Template`, any other class that `Assets` can load, or a described record read from a data
/// file. A load that fails, or that asks for a path as another kind than before, gives null. A cached answer comes
/// inside the call. Callbacks may outlive their screen: wrap those that capture `this` in `WhileAlive`.
class ResourceManager final : public CustomBehaviour, public SingleInstance<ResourceManager> {
public:
    template <class T>
    using Loaded = std::type_identity_t<std::function<void(std::shared_ptr<const T>)>>;
    template <class T>
    using AssetMap = OrderedMap<std::string, std::shared_ptr<const T>>;
    using Progress = std::function<void(float)>;
    using SpriteTable = StringMap<std::shared_ptr<const Sprite>>;

    static std::string GameRootPath();

    template <class T = Template>
    static void LoadResourceAsync(std::string pathRes, Loaded<T> callback) {
        Manager().Run(LoadAndCall<T>(std::move(pathRes), std::move(callback)));
    }

    template <class T = Template>
    static Task<std::shared_ptr<const T>> LoadResourceAsync(std::string path) {
        co_return std::static_pointer_cast<const T>(co_await Load(std::move(path), KindOf<T>()));
    }

    /// Calls back once every path is cached.
    template <class T = AnyAsset>
    static void PreloadLoadResourceAsync(std::vector<std::string> paths,
                                         std::type_identity_t<std::function<void(const AssetMap<T>&)>> callback = {},
                                         Progress progressCallback = {}) {
        const auto gather = [paths, callback = std::move(callback)] {
            AssetMap<T> assets;
            for (const std::string& path : paths)
                assets.Set(path, LoadResourceFromCache<T>(path));
            if (callback)
                callback(assets);
        };
        Manager().Run(Preload(std::move(paths), KindOf<T>(), std::move(progressCallback), gather));
    }

    /// What a preload has left under the path. It is an error if there has been none.
    template <class T = Template>
    static std::shared_ptr<const T> LoadResourceFromCache(std::string_view path) {
        return std::static_pointer_cast<const T>(FromCache(path, KindOf<T>()));
    }

    /// Caches every asset that carries one of the labels, over several frames.
    static Task<> LoadResourcesByLabels(std::vector<std::string> labels, Progress progressCallback = {},
                                        std::function<void()> completeCallback = {});

    /// The text of a file such as "CSV/Config.csv", which is not cached; empty, after an error, if there is none.
    static std::string LoadResourceEditText(std::string_view path);

    /// Replaces the scene. The callback runs once the new one has woken and started, and never if it cannot be loaded.
    static void LoadSceneAsync(std::string sceneName, std::function<void()> callBack);

    /// Answers whether the scene was replaced.
    static Task<bool> LoadSceneAsync(std::string sceneName);

    // A sprite is found by the first two folders of its path and its file name. These all answer inside the call.

    /// For a name such as "common_imageres.spriteatlas".
    static void LoadSpriteAtlas(std::string_view spriteAtlasName,
                                const std::function<void(const SpriteTable&)>& callback);
    static void LoadSprite(std::string_view path, const Loaded<Sprite>& callback);
    static void UpdateSprite(std::string_view path, Ref<Image> image, const Loaded<Sprite>& callback = {});
    static void UpdateSprite(std::string_view path, Ref<SpriteRenderer> renderer, const Loaded<Sprite>& callback = {});

private:
    using Asset = std::shared_ptr<const void>;

    /// How to load one kind of asset. Both members are null for `AnyAsset`.
    struct Kind {
        const std::type_info* type = nullptr;
        Asset (*load)(std::string_view address) = nullptr;
    };

    /// The outcome of loading one path. An asset that was preloaded without its kind being known is only found to
    /// exist; the first request that names a kind reads it.
    struct ResouceItem {
        Asset m_Obj;
        const std::type_info* m_Type = nullptr;
    };

    template <class T>
    static Kind KindOf() {
        if constexpr (std::is_void_v<T>)
            return {};
        else if constexpr (reflection::IsDescribed<T>)
            return {&typeid(T), [](std::string_view address) -> Asset { return LoadData<T>(address); }};
        else
            return {&typeid(T), [](std::string_view address) -> Asset { return Assets::Get().Load<T>(address); }};
    }

    template <class T>
    static Task<> LoadAndCall(std::string path, Loaded<T> callback) {
        const std::shared_ptr<const T> asset = co_await LoadResourceAsync<T>(std::move(path));
        if (callback)
            callback(asset);
    }

    /// The instance, made now if the game's root has not brought one.
    static ResourceManager& Manager();

    static Task<Asset> Load(std::string path, Kind kind);
    static Task<> Preload(std::vector<std::string> paths, Kind kind, Progress progress, std::function<void()> done);
    static Task<> PreloadListed(std::vector<std::string> paths, bool byAddress, Progress progress);
    static std::shared_ptr<const Sprite> FindSprite(std::string_view path);
    static Asset FromCache(std::string_view path, Kind kind);
    static ResouceItem Read(std::string_view path, Kind kind);
    static Asset As(ResouceItem& item, std::string_view path, Kind kind);

    void Wake() override;
    ResouceItem* GetResourceItem(std::string_view key);

    /// The first item stored under a key stays.
    ResouceItem& SaveResourceItem(std::string key, ResouceItem item);

    StringMap<ResouceItem> mResouceItemDic;
    StringMap<SpriteTable> mSpriteItemDic;

    DESCRIBE(ResourceManager, CustomBehaviour)
};

} // namespace paddock
