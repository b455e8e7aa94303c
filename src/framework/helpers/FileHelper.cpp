/*
 * Walks folders and builds deletion and copying on that walk. Where entries are removed, the
 * listing is finished first, so no directory iterator is open over a folder that is changing.
 * Copying compares both paths as normalised text before it touches the disk.
 */
#include "framework/helpers/FileHelper.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/core/Log.h"

namespace paddock {

namespace fs = std::filesystem;

namespace {

/// The full path in lower case, ending in a separator.
std::string ComparableFolder(const fs::path& folder) {
    // Appending an empty path adds the closing separator; without it "/a/bc" would seem to lie
    // inside "/a/b".
    std::string text = (fs::weakly_canonical(fs::absolute(folder)) / "").generic_string();
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

void FileHelper::GetAllFiles(std::vector<fs::path>& files, const fs::path& folder) {
    std::vector<fs::path> subFolders;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        (entry.is_directory() && !entry.is_symlink() ? subFolders : files).push_back(entry.path());
    }
    for (const fs::path& subFolder : subFolders) {
        GetAllFiles(files, subFolder);
    }
}

void FileHelper::CleanDirectory(const fs::path& folder) {
    const std::vector<fs::path> entries(fs::directory_iterator(folder), {});
    for (const fs::path& entry : entries) {
        fs::remove_all(entry);
    }
}

void FileHelper::DeleteFile(const fs::path& folder, std::string_view ending) {
    std::vector<fs::path> files;
    GetAllFiles(files, folder);
    for (const fs::path& file : files) {
        if (file.string().ends_with(ending)) {
            Log::Info("删除文件：{}", file.string());
            fs::remove(file);
        }
    }
}

void FileHelper::CopyDirectory(const fs::path& source, const fs::path& target) {
    // Equal folders are refused too, as a text starts with itself, and this holds even when the
    // source does not exist.
    if (ComparableFolder(target).starts_with(ComparableFolder(source))) {
        throw std::runtime_error("父目录不能拷贝到子目录！");
    }
    if (fs::is_directory(source)) {
        // fs::copy creates only the last folder of a target path, so missing parents must exist
        // before it runs.
        fs::create_directories(target);
        fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
}

} // namespace paddock
