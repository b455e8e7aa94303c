/*
 * Exercises resource loading, sprite lookup, object pools and game settings against a test engine
 * that moves only when a test steps it. That makes timing observable: an answer given inside a
 * call can be told from one that arrives a step later. The tests act on shared managers and the
 * one settings object, so the order of calls inside a test matters, as later expectations rest on
 * what earlier calls left in the cache or pool. Errors that a test provokes on purpose are claimed
 * through ExpectErrors.
 */
#include <fstream>

#include "FrameworkTest.h"
#include "drive/TemporaryFolder.h"
#include "engine/audio/SoundClip.h"
#include "engine/platform/ScreenSetup.h"
#include "engine/scene/Node.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/helpers/EngineHelper.h"
#include "framework/resources/ObjectPoolManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/settings/CustomSerializedScriptableObject.h"
#include "framework/settings/DebugInfo.h"
#include "framework/settings/GameSettings.h"

namespace paddock {
namespace {

using testing::ElementsAre;

class Resources : public FrameworkTest {
protected:
    /// "asset" or "null", as answered inside the call, or "later".
    template <class T = Template>
    std::string Ask(const char* path) {
        // Shared between this call and the callback, so that a callback which runs after Ask has
        // returned still writes to a live string.
        const auto answer = std::make_shared<std::string>("later");
        ResourceManager::LoadResourceAsync<T>(path, [answer](auto asset) { *answer = asset ? "asset" : "null"; });
        // Copied before the step. A cached asset has already answered here and gives "asset"; a
        // first load still reads "later" here and ends as "later asset".
        const std::string atOnce = *answer;
        mEngine.Step();
        return atOnce == "later" ? "later " + *answer : atOnce;
    }
};

TEST_F(Resources, OutcomesAreRememberedAndKindsChecked) {
    EXPECT_EQ(Ask(kTop), "later asset");
    EXPECT_EQ(Ask(kTop), "asset");
    // The cache holds kTop as a Template, so asking for it as a SoundClip answers null at once
    // instead of loading it again.
    EXPECT_EQ(Ask<SoundClip>(kTop), "null");
    EXPECT_EQ(Ask("Dialog/Test/Absent.xml"), "later null");
    // A failure is cached like a success: the second request answers inside the call, and one
    // error is expected for the two.
    EXPECT_EQ(Ask("Dialog/Test/Absent.xml"), "null");
    ExpectErrors({"资源加载失败 key：Assets/Game/Dialog/Test/Absent.xml"});

    // With this flag even a clip not loaded before in this test answers inside the call.
    GameSettings::Instance().SYNC_LOAD_RES = true;
    EXPECT_EQ(Ask<SoundClip>("Sound/win.mp3"), "asset");
}

TEST_F(Resources, APreloadOfMixedKindsServesLaterReads) {
    std::vector<float> progress;
    size_t delivered = 0;
    const std::vector<std::string> paths{kTop, "Record.xml", "Sound/win.mp3", "Absent.xml"};
    ResourceManager::PreloadLoadResourceAsync(
        paths, [&](const auto& assets) { delivered = assets.size(); }, [&](float share) { progress.push_back(share); });
    mEngine.Step();
    // The absent path is counted too: four paths give four results and four progress steps of
    // 0.25, so one failure does not hold up the preload.
    EXPECT_EQ(delivered, 4u);
    EXPECT_THAT(progress, ElementsAre(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_EQ(ResourceManager::LoadResourceFromCache<CustomSerializedScriptableObject>("Record.xml")->Id, "7");
    EXPECT_EQ(Ask<SoundClip>("Sound/win.mp3"), "asset");
    EXPECT_FALSE(ResourceManager::LoadResourceFromCache("Absent.xml"));
    // Unlike Absent.xml, this path was not in the preload. The two empty reads together are
    // expected to log one error.
    EXPECT_FALSE(ResourceManager::LoadResourceFromCache(kSmall));
    ExpectErrors({"请确保资源已加载至缓存"});

    // Reset so that the 4 below can come only from the second call. No step follows, which is what
    // shows that the answer was immediate.
    delivered = 0;
    ResourceManager::PreloadLoadResourceAsync(paths, [&](const auto& assets) { delivered = assets.size(); });
    EXPECT_EQ(delivered, 4u) << "all cached, so it answers inside the call";
}

TEST_F(Resources, LabelsOrTheSettingsListArePreloaded) {
    std::vector<float> progress;
    // Runs one preload to its end and returns whether it completed. Progress is cleared first, so
    // each run is judged on its own shares.
    const auto preload = [&] {
        progress.clear();
        bool complete = false;
        Find("Root")->Run(ResourceManager::LoadResourcesByLabels(
            {"one", "two"}, [&](float share) { progress.push_back(share); }, [&] { complete = true; }));
        return mDriver.PlayUntil([&] { return complete; });
    };
    ASSERT_TRUE(preload());
    // Two labels give steps of a third, so progress is not counted per label.
    EXPECT_THAT(progress, ElementsAre(1 / 3.0f, 2 / 3.0f, 1.0f));
    EXPECT_EQ(Ask(kTop), "asset");

    // The same labels are passed again, but in this mode kSmall is among what gets loaded, shown
    // by its answering at once.
    GameSettings::Instance().ResLoadMode = RES_LOAD_MODE::Resources;
    ASSERT_TRUE(preload());
    EXPECT_EQ(progress.back(), 1);
    EXPECT_EQ(Ask(kSmall), "asset");
}

TEST_F(Resources, SpritesAreFoundByAtlasAndStem) {
    const Ref<Image> image = &World::Get().CreateNode("Icon").Add<Image>();
    // The path differs from the atlas folder in case and has an extra folder, yet the sprite is
    // found by its file name without extension. The node also takes the sprite's size.
    EngineHelper::UpdateSprite("COMMON/kit/deeper/icon_coin.png", image, true);
    EXPECT_EQ(image->ShownSprite()->Name(), "icon_coin");
    EXPECT_EQ(image->GetNode().Size(), image->ShownSprite()->Size());

    // The absent sprite is asked for twice but its error is expected once. A failed lookup also
    // clears the picture set above rather than leaving the old one.
    for (const char* path : {"Common/Kit/absent.png", "Common/Kit/absent.png", "Kit/icon_coin.png", "No/Atlas/a.png"})
        EngineHelper::UpdateSprite(path, image, true);
    EXPECT_FALSE(image->ShownSprite());
    ExpectErrors(
        {"图集中未加载到图片：Common/Kit/absent.png", "无效图片路径：", "图集加载失败：", "图集中未加载到图片："});
}

TEST_F(Resources, APoolKeepsUpToItsCapacityAndHandsBackTheOldest) {
    const auto pools = ObjectPoolManager::Instance();
    Node original("Cell");
    GameObjectPool& pool = pools->Create("cells", &original, 2);
    const Ref<Node> cells[] = {pools->Get("cells"), pools->Get("cells"), pools->Get("cells")};
    // Put back twice, here and in the loop. The repeat must not take a second place, or cells[1]
    // would find the pool of two full.
    pools->Put("cells", cells[0]);
    for (const Ref<Node>& cell : cells)
        pools->Put("cells", cell);
    // Pooled cells have to outlive a change of scene: afterwards cells[0] and cells[1] still
    // exist, and cells[2], which was over the capacity, is gone.
    World::Get().LoadScene("Lane");
    mEngine.Step();
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_FALSE(cells[2]);
    EXPECT_FALSE(cells[0]->IsActive());
    EXPECT_EQ(pools->Get("cells"), cells[0]);
    EXPECT_TRUE(cells[0]->IsActive());

    // Lowering the capacity also destroys what is already pooled. cells[1] goes, while cells[0] is
    // in use at this point.
    pools->SetPoolCapacity("cells", 0);
    mEngine.Step();
    EXPECT_FALSE(cells[1]);

    Node other("Other");
    // Nothing is pooled now, so Get has to make a new cell. Its name shows that the first original
    // stays in force when a name is reused with another.
    EXPECT_EQ(pools->Create("cells", &other).Get()->Name(), "Cell");
    EXPECT_FALSE(pools->Get("absent"));
    ExpectErrors({"不同的预制体使用了相同的对象池名字：cells", "对象池不存在：absent"});
}

using Settings = FrameworkTest;

TEST_F(Settings, TheShippedOnesNeedNoNetwork) {
    const GameSettings& settings = GameSettings::Instance();
    EXPECT_FALSE(settings.NTP_CHECK_ENABLE || settings.QQEnable || settings.DEBUGGER_ENALE);
    EXPECT_EQ(settings.AdShowType, AD_SHOW_TYPE::Simulation);
    EXPECT_TRUE(settings.NetEnable && settings.HttpUrl.starts_with("embedded:"));
    EXPECT_EQ(GameSettings().QQKey, "") << "the join key is a setting";
}

TEST_F(Settings, ABrokenOneNamesItsFileAndLine) {
    const TemporaryFolder folder;
    // Not passed to anything below; it is its existence that makes LoadData look in the temporary
    // folder, so it has to live through the loop.
    const Assets assets({folder.Path()});
    // In turn a bad flag, a bad number, an unknown attribute and malformed XML.
    for (const char* fault : {R"(SHOW_FPS="maybe")", R"(GAME_FRAME="fast")", R"(NoSuch="1")", "<broken"}) {
        std::ofstream(folder.Path() / "Broken.xml") << "<!-- Read as shipped. -->\n<GameSettings " << fault << "/>\n";
        EXPECT_THAT([] { LoadData<GameSettings>("Broken"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("Broken.xml:2:")))
            << fault;
    }
}

TEST_F(Settings, AMissingOneIsNamedWithThePathItBelongsAt) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "labels.xml", "<labels/>");
    const Assets assets({folder.Path()});
    // Drops the settings already held, since Instance would otherwise return them without looking
    // for the file.
    Single<std::shared_ptr<GameSettings>>().reset();
    EXPECT_THAT([] { GameSettings::Instance(); }, testing::ThrowsMessage<ContentError>(testing::EndsWith(
                                                      (folder.Path() / "GameSetingsObjectAndroid.xml").string())));
    ExpectErrors({"游戏设置文件不存在"});
}

TEST_F(Settings, InitChoosesTheTablesAndShowsTheFrameRate) {
    GameSettings& settings = GameSettings::Instance();
    settings.DefaultABTestGroup = ABTestGroup::Test_3;
    settings.SHOW_FPS = true;
    settings.Init();
    EXPECT_TRUE(ScreenSetup::Instance().staysAwake);
    ABTestManager& groups = ABTestManager::Instance();
    // The group chosen in Init stands: asking for another one afterwards leaves the table path at
    // Test_3.
    groups.SetTestGroup(ABTestGroup::Test_1);
    EXPECT_EQ(groups.GetStaticDataPath(), "CSV_Test_3");
    // A group number with no tables of its own falls back to the plain folder.
    groups.Init(static_cast<ABTestGroup>(6));
    EXPECT_EQ(groups.GetStaticDataPath(), "CSV");

    const auto overlay = Find("FrameRate")->Get<DebugInfo>();
    // One slow frame that must no longer count after twenty quick ones. Were it still averaged in,
    // 21 frames over 1.67 s would show about 12.6 instead of 30.
    overlay->AddFrameTime(1);
    for (int frame = 0; frame < 20; ++frame)
        overlay->AddFrameTime(1 / 30.0f);
    overlay->ReflashFPS();
    mDriver.Frames(1);
    mDriver.Expect("FPS: 30.00");
}

} // namespace
} // namespace paddock
