#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace paddock {

class Image;
struct BookTalentInfo;
struct Static_BookTalent_t;

inline constexpr const char* kLibraryPictures = "Dialog/HorseLibraryPavilion/Res/";

/// A book as the library shows it. It is false for a book that has no record or no row.
struct ShownBook {
    explicit ShownBook(int bookID);
    explicit operator bool() const { return row != nullptr; }

    std::shared_ptr<const BookTalentInfo> record;
    /// The row of the next level, or of the highest once that is reached.
    const Static_BookTalent_t* row = nullptr;
    int maxLevel = 0;
    bool isLocked = false;
};

/// Shows a book's binding, and over it the plate with its title and picture.
void ShowBookCover(const ShownBook& book, const SpritePtr& lockedBinding, Ref<Image> binding, Ref<Image> title);

} // namespace paddock
