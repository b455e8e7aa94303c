/*
 * Maps addresses to files below an ordered list of roots, where the first root that has the file
 * wins. Find does the lookup, Locate turns a miss into a ContentError, and Read builds on Locate.
 * ListIn goes the other way, from files back to addresses. Cached looks up loaded assets by type
 * and then by address.
 */
#include "engine/assets/Assets.h"

#include <fstream>
#include <set>

#include <SDL_filesystem.h>
#include <fmt/format.h>

#include "engine/assets/XmlElement.h"

namespace paddock {

namespace fs = std::filesystem;

std::vector<fs::path> Assets::InstalledRoots() {
    // SDL allocates this string, so SDL_free must release it. It may be null, and then the working
    // directory stands in.
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), &SDL_free);
    const fs::path home = (fs::path(programFolder ? programFolder.get() : "./") / "..").lexically_normal();
    if (!fs::is_directory(home / "content"))
        throw ContentError("the game's content is not in " + home.string());

    std::vector<fs::path> roots;
    for (const auto& entry : fs::directory_iterator(fs::canonical(home / "content"))) {
        if (entry.is_directory())
            roots.push_back(entry.path());
    }
    // Directory iteration has no fixed order, so sorting settles which folder wins when two hold
    // the same address. The baked root comes last and yields to them all.
    std::ranges::sort(roots);
    roots.push_back(home / "baked");
    return roots;
}

std::string_view Assets::WithoutExtension(std::string_view address) {
    // A dot counts only after the last slash: ui/icon.png becomes ui/icon, but v1.2/icon stays
    // whole.
    const size_t last = address.find_last_of("./");
    return last != address.npos && address[last] == '.' ? address.substr(0, last) : address;
}

std::optional<fs::path> Assets::Find(std::string_view address, std::string_view extension) const {
    // Joining an absolute path to a root would discard the root, and ".." could climb out of it.
    if (address.starts_with('/') || address.find("..") != address.npos)
        return std::nullopt;
    const std::string relative = std::string(WithoutExtension(address)).append(extension);
    for (const fs::path& root : mRoots) {
        std::error_code unreadable;
        if (fs::path path = root / relative; fs::is_regular_file(path, unreadable))
            return path;
    }
    return std::nullopt;
}

fs::path Assets::Locate(std::string_view address, std::string_view extension) const {
    if (auto path = Find(address, extension))
        return *path;
    throw ContentError(fmt::format("there is no {}{} in the content", WithoutExtension(address), extension));
}

std::string Assets::Read(std::string_view address, std::string_view extension) const {
    const fs::path path = Locate(address, extension);
    // Binary mode keeps the bytes equal to the file size, so a short read counts as a failure.
    std::string text(fs::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(text.data(), std::ssize(text)))
        throw ContentError(path.string() + " cannot be read");
    return text;
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) const {
    return ListIn(mRoots, folder, extension);
}

std::vector<std::string> Assets::ListIn(const std::vector<fs::path>& roots, std::string_view folder,
                                        std::string_view extension) {
    // A set sorts the addresses and lists one that several roots share only once.
    std::set<std::string> addresses;
    for (const fs::path& root : roots) {
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
            if (entry.path().extension() == extension)
                addresses.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
        }
    }
    return {addresses.begin(), addresses.end()};
}

std::vector<std::string> Assets::Labelled(std::string_view label) {
    std::vector<std::string> addresses;
    if (!Find("labels", ".xml"))
        return addresses;
    // The cache holds the loaded element throughout the loop, so no pointer to it is kept here.
    for (const XmlElement& element : Load<XmlElement>("labels")->children) {
        if (element.Require("name") != label)
            continue;
        for (const std::string_view address : Words(element.text))
            addresses.emplace_back(address);
    }
    return addresses;
}

// Expects an address already without its extension, and gives null if nothing is loaded under it
// for that type.
std::shared_ptr<const void> Assets::Cached(std::type_index type, std::string_view address) const {
    const auto ofType = mCache.find(type);
    if (ofType == mCache.end())
        return nullptr;
    const auto found = ofType->second.find(address);
    return found == ofType->second.end() ? nullptr : found->second;
}

} // namespace paddock
