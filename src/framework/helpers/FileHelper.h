#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

/// Walks, cleans and copies folders. File-system errors are thrown to the caller.
namespace paddock::FileHelper {

/// Appends every file below `folder`, each folder's own files before those of its sub-folders. Links to folders are
/// not followed.
void GetAllFiles(std::vector<std::filesystem::path>& files, const std::filesystem::path& folder);

/// Empties the folder and keeps the folder itself.
void CleanDirectory(const std::filesystem::path& folder);

/// Deletes the files below `folder` whose path has this ending, case included; an empty ending matches all.
void DeleteFile(const std::filesystem::path& folder, std::string_view ending = {});

/// Copies the content of `source` into `target`, overwriting files. A missing source is not an error.
void CopyDirectory(const std::filesystem::path& source, const std::filesystem::path& target);

} // namespace paddock::FileHelper
