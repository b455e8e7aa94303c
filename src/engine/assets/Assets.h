#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Facility.h"
#include "engine/core/Strings.h"
#include "engine/core/Task.h"

namespace paddock {

/// Something in the content is missing or broken. The message names the file, and the line where there is one.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Finds the content by address and keeps what has been loaded. An address is a path below one of the roots; whatever
/// extension it carries is ignored, because the kind of asset asked for decides that.
class Assets final : public Facility<Assets> {
public:
    /// Earlier roots win.
    explicit Assets(std::vector<std::filesystem::path> roots) : mRoots(std::move(roots)) {}

    /// The roots of a built game: baked/ and every folder of content/, both beside the folder of the running program.
    static std::vector<std::filesystem::path> InstalledRoots();

    static std::string_view WithoutExtension(std::string_view address);

    /// Earlier ones first.
    const std::vector<std::filesystem::path>& Roots() const { return mRoots; }

    std::optional<std::filesystem::path> Find(std::string_view address, std::string_view extension) const;

    /// Both throw `ContentError` if there is no such file.
    std::filesystem::path Locate(std::string_view address, std::string_view extension) const;
    std::string Read(std::string_view address, std::string_view extension) const;

    /// The addresses of all such files at any depth below a folder ("" for everywhere), sorted, without extensions.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;
    /// The same for the given roots alone.
    static std::vector<std::string> ListIn(const std::vector<std::filesystem::path>& roots, std::string_view folder,
                                           std::string_view extension);

    /// The addresses that content/settings/labels.xml lists under a label.
    std::vector<std::string> Labelled(std::string_view label);

    /// The asset, made on first use by `static std::shared_ptr<T> T::Load(std::string_view address)`, which throws.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view address) {
        address = WithoutExtension(address);
        std::shared_ptr<const void> asset = Cached(typeid(T), address);
        if (!asset)
            mCache[typeid(T)].emplace(address, asset = T::Load(address));
        return std::static_pointer_cast<const T>(asset);
    }

    template <class T>
    bool IsLoaded(std::string_view address) const {
        return Cached(typeid(T), WithoutExtension(address)) != nullptr;
    }

    /// Completes at once if the asset is loaded, and in the next frame otherwise.
    template <class T>
    Task<std::shared_ptr<const T>> LoadAsync(std::string address) {
        if (!IsLoaded<T>(address))
            co_await NextFrame();
        co_return Load<T>(address);
    }

    /// Drops the cache's hold on an asset; it lives on while anyone else holds it.
    template <class T>
    void Release(std::string_view address) {
        mCache[typeid(T)].erase(std::string(WithoutExtension(address)));
    }

    void ReleaseAll() { mCache.clear(); }

private:
    std::shared_ptr<const void> Cached(std::type_index type, std::string_view address) const;

    std::vector<std::filesystem::path> mRoots;
    std::map<std::type_index, StringMap<std::shared_ptr<const void>>> mCache;
};

} // namespace paddock
