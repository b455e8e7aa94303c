/*
 * Reads, writes and lists files, splits text into words and provides temporary folders. A file
 * that cannot be opened or written is reported as a BakeError that names it.
 */
#include "bake/Files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace paddock::bake {

namespace fs = std::filesystem;

std::string ReadFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw BakeError(file.string() + ": cannot be read");
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const Path& file, std::string_view bytes) {
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path());
    }
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the check below also sees a disk that filled up
    // at the end.
    out.close();
    if (!out) {
        throw BakeError(file.string() + ": cannot be written");
    }
}

std::vector<Path> FindFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order; sorting makes results repeatable.
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> SplitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (size_t begin = text.find_first_not_of(separators); begin != std::string_view::npos;) {
        const size_t end = text.find_first_of(separators, begin);
        // For the last word `end` is npos; substr cuts the huge length down to what is left, and
        // the next search ends the loop.
        words.emplace_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(separators, end);
    }
    return words;
}

ScratchFolder::ScratchFolder(const Path& parent) {
    fs::create_directories(parent);
    // mkdtemp writes the final name over the X's, so it needs a string of its own to modify.
    std::string name = (parent / "scratch-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) {
        throw BakeError(parent.string() + ": cannot make a folder here");
    }
    mPath = name;
}

ScratchFolder::~ScratchFolder() {
    // The folder may have been renamed away by then, and a destructor must not throw.
    std::error_code ignored;
    fs::remove_all(mPath, ignored);
}

} // namespace paddock::bake
