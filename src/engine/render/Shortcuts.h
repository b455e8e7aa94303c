#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace paddock {

/// Whether every frame is to be drawn from the scene, whole, with none of the shortcuts that spare work: no drawing
/// or look kept from the frame before, no changed areas, no kept picture or underlay, no partial present, no
/// skipping while covered, no budget for textures, every page copied at every size at once, and no figure written
/// into the batch where it lay last frame. Set by `PADDOCK_DRAW_WHOLE=1` in the environment, read once, so that a
/// frame drawn with the shortcuts can be compared with the same frame drawn without them (docs/drawing.md).
bool IsDrawnWhole();

/// The shortcuts that drawing takes, as docs/drawing.md lists them.
enum class Shortcut : std::uint8_t {
    KeptDrawing,
    ChangedAreas,
    KeptPicture,
    KeptUnderlay,
    PartPresent,
    CoverWatch,
    TextureBudget,
    SmallerCopies,
    LargestLetGo,
    Pieces,
    FigureBatch,
    kCount,
};

std::string_view NameOf(Shortcut shortcut);

/// How often each shortcut was taken, sparing work, and dropped, when what it kept or skipped had to be done again:
/// so that a test can tell that a play has taken each and seen it let go.
struct ShortcutTally {
    std::array<std::uint64_t, static_cast<std::size_t>(Shortcut::kCount)> taken{};
    std::array<std::uint64_t, static_cast<std::size_t>(Shortcut::kCount)> dropped{};

    static ShortcutTally& Instance();
    static void Taken(Shortcut shortcut) { ++Instance().taken[static_cast<std::size_t>(shortcut)]; }
    static void Dropped(Shortcut shortcut) { ++Instance().dropped[static_cast<std::size_t>(shortcut)]; }
    void Note(Shortcut shortcut, bool isTaken) { isTaken ? Taken(shortcut) : Dropped(shortcut); }
};

} // namespace paddock
