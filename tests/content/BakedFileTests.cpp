/*
 * Runs the check of the baked files on the installed folder and on small copies, and asks that
 * each finding name the file at fault. BakedCopy takes five installed files into a temporary
 * folder and writes a ledger that lists them; a test then harms one file and hands the folder to
 * CheckBakedFiles. That check also marks a broken atlas as damaged for the running program, which
 * the last test relies on when it looks up sprites.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "drive/TemporaryFolder.h"
#include "engine/assets/Assets.h"
#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/resources/BakedCheck.h"
#include "support/EngineTest.h"

namespace paddock {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kAtlas = "atlases/common.kit.atlas";
constexpr std::string_view kPage = "atlases/common.kit.1.png";
constexpr std::string_view kSound = "sounds/GetGold.ogg";
constexpr std::string_view kTrack = "Scene/RaceScene/Prefab/Race/long_left.xml";

fs::path InstalledBaked() {
    const std::vector<fs::path> roots = Assets::InstalledRoots();
    return *std::ranges::find(roots, fs::path("baked"), &fs::path::filename);
}

/// A baked folder of one atlas of two pages, one sound and one track, as the baker lists them.
class BakedCopy {
public:
    BakedCopy() {
        for (const std::string_view file :
             {std::string_view("atlases/common.kit.0.png"), kPage, kAtlas, kSound, kTrack}) {
            // copy_file makes no missing folders, so the parent comes first; for a second file in
            // the same folder this changes nothing.
            fs::create_directories((Path() / file).parent_path());
            fs::copy_file(InstalledBaked() / file, Path() / file);
        }
        // The stream is a temporary that closes at the end of this statement, so the ledger is on
        // disk before a test reads it. Fields are separated by tabs, and the files start at the
        // third.
        std::ofstream(Path() / "ledger.txt")
            << "atlases/common.kit\tab\tatlases/common.kit.0.png\t" << kPage << '\t' << kAtlas << '\n'
            << kSound << "\tcd\t" << kSound << '\n'
            << "tracks\tef\t" << kTrack << '\n';
    }

    const fs::path& Path() const { return mFolder.Path(); }

    void CutToHalf(std::string_view file) const { fs::resize_file(Path() / file, fs::file_size(Path() / file) / 2); }

    // XOR with a value other than zero changes the byte whatever it was. The offset must lie
    // inside the file: past its end the read fails and nothing is written. The second seek is
    // needed, since a file stream must be repositioned between reading and writing.
    void FlipByte(std::string_view file, std::streamoff at) const {
        std::fstream stream(Path() / file, std::ios::in | std::ios::out | std::ios::binary);
        stream.seekg(at);
        const char byte = static_cast<char>(stream.get() ^ 0x5a);
        stream.seekp(at);
        stream.put(byte);
    }

private:
    TemporaryFolder mFolder;
};

using BakedCheckTest = EngineTest;

TEST_F(BakedCheckTest, TheInstalledFilesAreWhole) {
    EXPECT_THAT(CheckBakedFiles(InstalledBaked(), {InstalledBaked()}), IsEmpty());
    EXPECT_THAT(CheckBakedFiles(BakedCopy().Path(), {BakedCopy().Path()}), IsEmpty());
}

// Each kind of file that the baker makes, missing or damaged, is named with its file, and only it.
TEST_F(BakedCheckTest, NamesEachDamagedFile) {
    struct Damage {
        std::string name;
        std::function<void(const BakedCopy&)> make;
        std::string file;
        std::string finding;
    };
    // Byte 1 lies in the eight-byte signature that opens a PNG, so the page is no longer known as
    // a picture, while byte 4000 lies far beyond it and leaves a picture with damaged contents.
    const Damage damages[] = {
        {"atlas cut short", [](const BakedCopy& copy) { copy.CutToHalf(kAtlas); }, std::string(kAtlas), ".atlas:"},
        {"atlas missing", [](const BakedCopy& copy) { fs::remove(copy.Path() / kAtlas); }, std::string(kAtlas),
         "is missing"},
        {"page missing", [](const BakedCopy& copy) { fs::remove(copy.Path() / kPage); }, std::string(kPage),
         "is missing"},
        {"page cut short", [](const BakedCopy& copy) { copy.CutToHalf(kPage); }, std::string(kPage), "is cut short"},
        {"page damaged", [](const BakedCopy& copy) { copy.FlipByte(kPage, 4000); }, std::string(kPage),
         "is damaged at byte"},
        {"page not a picture", [](const BakedCopy& copy) { copy.FlipByte(kPage, 1); }, std::string(kPage),
         "is no picture"},
        {"sound cut short", [](const BakedCopy& copy) { copy.CutToHalf(kSound); }, std::string(kSound), "is cut short"},
        {"sound empty", [](const BakedCopy& copy) { fs::resize_file(copy.Path() / kSound, 0); }, std::string(kSound),
         "is empty"},
        {"sound missing", [](const BakedCopy& copy) { fs::remove(copy.Path() / kSound); }, std::string(kSound),
         "is missing"},
        {"track missing", [](const BakedCopy& copy) { fs::remove(copy.Path() / kTrack); }, std::string(kTrack),
         "is missing"},
        {"ledger missing", [](const BakedCopy& copy) { fs::remove(copy.Path() / "ledger.txt"); }, "ledger.txt",
         "is missing"},
    };
    for (const Damage& damage : damages) {
        const BakedCopy copy;
        damage.make(copy);
        // One matcher in ElementsAre means exactly one finding, so a missing page must not bring a
        // second complaint about its atlas.
        EXPECT_THAT(CheckBakedFiles(copy.Path(), {copy.Path()}),
                    ElementsAre(AllOf(HasSubstr((copy.Path() / damage.file).string()), HasSubstr(damage.finding))))
            << damage.name;
    }
}

// The box that names a damaged atlas is drawn with that atlas's sprites too, so they stand in plain rather than
// stop it being built.
TEST_F(BakedCheckTest, ADamagedAtlasLeavesPlainSprites) {
    ASSERT_TRUE(Sprite::Find("Common/Kit/panel"));
    EXPECT_FALSE(Atlas::IsDamaged(kAtlas));
    const BakedCopy copy;
    copy.CutToHalf(kAtlas);
    // Called for the mark that it leaves on the atlas, not for its findings. The mark goes by the
    // name within the folder, so harm done to the copy also changes what the lookup below gives.
    CheckBakedFiles(copy.Path(), {copy.Path()});
    ASSERT_TRUE(Atlas::IsDamaged(kAtlas));
    const SpritePtr standIn = Sprite::Find("Common/Kit/panel");
    ASSERT_TRUE(standIn);
    EXPECT_EQ(standIn->Page().Width(), 1);
    // Another atlas is read as ever, and a sprite that no atlas holds is still none.
    EXPECT_GT(Sprite::Find("Common/Battle/hongfeihu_wave")->Page().Width(), 1);
    EXPECT_FALSE(Sprite::Find("Common/Nowhere/panel"));
}

} // namespace
} // namespace paddock
