/*
 * Writes the replacement into a temporary folder and lists that folder ahead of the installed
 * roots when it builds the Assets.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "drive/TemporaryFolder.h"
#include "engine/assets/Assets.h"

namespace paddock {

/// The installed content with one XML file's text replaced, for as long as it lives.
class ReplacedAsset {
public:
    ReplacedAsset(std::string_view address, std::string_view text) : mAssets(Roots(mFolder, address, text)) {}

private:
    static std::vector<std::filesystem::path> Roots(const TemporaryFolder& folder, std::string_view address,
                                                    std::string_view text) {
        // The ending is appended as text, so the address "a/b.c" becomes "a/b.c.xml".
        const std::filesystem::path file = folder.Path() / (std::string(address) + ".xml");
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes with this statement, so the file is complete before the
        // Assets are built.
        std::ofstream(file) << text;
        std::vector<std::filesystem::path> roots = {folder.Path()};
        std::ranges::copy(Assets::InstalledRoots(), std::back_inserter(roots));
        return roots;
    }

    // Declared before mAssets, whose initialiser already writes into this folder.
    TemporaryFolder mFolder;
    Assets mAssets;
};

} // namespace paddock
