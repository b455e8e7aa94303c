/*
 * Finds sprites inside baked atlases and puts them on images and renderers. The public sprite
 * calls go through FindSprite, which looks in the cache that ResourceManager shares with other
 * assets, then asks LoadSpriteAtlas for the table of the atlas named by the path. Nothing here
 * waits, so the lambdas can capture locals by reference.
 */
#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/resources/ResourceManager.h"

namespace paddock {

namespace {

constexpr size_t kLeastPathSegments = 3;

/// "common_imageres.spriteatlas" is baked as "atlases/common.imageres.atlas".
std::string BakedAddress(std::string_view atlasName) {
    std::string name(Assets::WithoutExtension(atlasName));
    // Only the first underscore becomes a dot: "common_image_res" gives "common.image_res".
    if (const size_t join = name.find('_'); join != name.npos)
        name[join] = '.';
    return fmt::format("atlases/{}{}", name, Atlas::kExtension);
}

} // namespace

void ResourceManager::LoadSpriteAtlas(std::string_view spriteAtlasName,
                                      const std::function<void(const SpriteTable&)>& callback) {
    const std::string atlasPath = fmt::format("SpriteAtlas/{}", spriteAtlasName);
    // The entry is made before the atlas is read, so an atlas that failed keeps its empty table
    // and is not read again.
    const auto [entry, isNew] = Manager().mSpriteItemDic.try_emplace(atlasPath);
    SpriteTable& table = entry->second;
    if (isNew) {
        Guarded("图集加载失败：" + atlasPath,
                [&] { table = Assets::Get().Load<Atlas>(BakedAddress(spriteAtlasName))->Sprites(); });
    }
    if (callback)
        callback(table);
}

SpritePtr ResourceManager::FindSprite(std::string_view path) {
    // The key is the path exactly as given, without a root and with its extension, so "a/b/c.png"
    // and "a/b/c" are separate entries.
    if (ResouceItem* cached = Manager().GetResourceItem(path))
        return std::static_pointer_cast<const Sprite>(As(*cached, path, KindOf<Sprite>()));

    const std::vector<std::string_view> segments = Split(Assets::WithoutExtension(path), '/');
    if (segments.size() < kLeastPathSegments) {
        Log::Error("无效图片路径：{}", path);
        return nullptr;
    }
    SpritePtr sprite;
    // "Common/ImageRes/Icons/star.png" asks for "common_imageres.spriteatlas". The callback has
    // run by the time the call returns, so sprite is settled below.
    LoadSpriteAtlas(ToLower(fmt::format("{}_{}.spriteatlas", segments[0], segments[1])),
                    [&](const SpriteTable& table) { sprite = Atlas::Find(table, segments); });
    if (!sprite)
        Log::Error("图集中未加载到图片：{}", path);
    // A null sprite is stored too, so a missing picture is searched for and logged once per path.
    Manager().SaveResourceItem(std::string(path), {sprite, &typeid(Sprite)});
    Log::Info("<color=yellow>加载新资源：{}</color>", path);
    return sprite;
}

void ResourceManager::LoadSprite(std::string_view path, const Loaded<Sprite>& callback) {
    const SpritePtr sprite = FindSprite(path);
    if (callback)
        callback(sprite);
}

void ResourceManager::UpdateSprite(std::string_view path, Ref<Image> image, const Loaded<Sprite>& callback) {
    const SpritePtr sprite = FindSprite(path);
    if (image)
        image->SetOverrideSprite(sprite);
    if (callback)
        callback(sprite);
}

void ResourceManager::UpdateSprite(std::string_view path, Ref<SpriteRenderer> renderer,
                                   const Loaded<Sprite>& callback) {
    const SpritePtr sprite = FindSprite(path);
    if (renderer)
        renderer->SetSprite(sprite);
    if (callback)
        callback(sprite);
}

} // namespace paddock
