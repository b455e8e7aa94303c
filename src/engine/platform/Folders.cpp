/*
 * Works out where the user's data belongs and searches the font folders of the system and the
 * user. Both rely on DataHome, which prefers XDG_DATA_HOME and falls back on HOME.
 */
#include "engine/platform/Folders.h"

#include <cstdlib>
#include <stdexcept>

namespace paddock {

namespace fs = std::filesystem;

namespace {

/// Empty unless the variable holds an absolute path, as the XDG rules ask.
fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? value : fs::path();
}

fs::path DataHome() {
    if (fs::path chosen = PathFromEnvironment("XDG_DATA_HOME"); !chosen.empty()) {
        return chosen;
    }
    const fs::path home = PathFromEnvironment("HOME");
    // An empty home must stay empty: joined to the rest it would become a relative path and pass
    // the check in UserDataFolder.
    return home.empty() ? home : home / ".local/share";
}

} // namespace

fs::path UserDataFolder(std::string_view name) {
    const fs::path dataHome = DataHome();
    if (dataHome.empty()) {
        throw std::runtime_error("There is no home folder to save in; name a folder with --data");
    }
    return dataHome / name;
}

fs::path FindSystemFont(std::string_view fileName) {
    for (const fs::path& folder : {fs::path("/usr/share"), fs::path("/usr/local/share"), DataHome()}) {
        std::error_code error;
        // With an error code instead of exceptions, a missing folder just moves the search on to
        // the next one. An error halfway through a folder does the same.
        fs::recursive_directory_iterator entry(folder / "fonts", fs::directory_options::skip_permission_denied, error);
        for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
            // The whole name must match, including its case, and the first match ends the search.
            if (entry->path().filename() == fileName) {
                return entry->path();
            }
        }
    }
    return {};
}

} // namespace paddock
