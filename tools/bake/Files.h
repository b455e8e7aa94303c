#pragma once

#include <string_view>

#include "bake/Plan.h"

namespace paddock::bake {

std::string ReadFile(const Path& file);

/// Makes the file's folders too.
void WriteFile(const Path& file, std::string_view bytes);

/// Every file below `folder` that ends in `extension` (".svg"; empty for all), sorted. A missing folder has none.
std::vector<Path> FindFiles(const Path& folder, std::string_view extension = {});

/// The words of `text`, split at any of `separators`; empty ones are dropped.
std::vector<std::string> SplitWords(std::string_view text, std::string_view separators = " \t\r\n");

/// A freshly made folder that is removed, with all it holds, when this object goes.
class ScratchFolder {
public:
    explicit ScratchFolder(const Path& parent = std::filesystem::temp_directory_path());
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const Path& Get() const { return mPath; }

private:
    Path mPath;
};

} // namespace paddock::bake
