#include <gmock/gmock.h>

#include "engine/render/DrawList.h"
#include "engine/render/FeatheredFan.h"
#include "engine/render/Texture.h"

namespace paddock {
namespace {

using testing::ElementsAre;

struct Page final : Texture {
    Page() : Texture(8, 8) {}

    std::shared_ptr<const Bitmap> Pixels() const override { return nullptr; }
    bool IsDrawnReduced() const override { return false; }
};

class DrawListTest : public testing::Test {
protected:
    DrawListTest() { mList.Reset(1080, 1920, {}); }

    /// Draws a triangle, 100 pixels across, that is known afterwards by its letter.
    void Draw(char letter, const Texture* page, glm::vec2 at) {
        const Pixel mark{static_cast<std::uint8_t>(letter), 0, 0, 255};
        const std::array<PixelVertex, 3> corners{
            {{at, mark, {}}, {at + glm::vec2(100, 0), mark, {}}, {at + glm::vec2(0, 100), mark, {}}}};
        mList.Add(corners, std::array{0, 1, 2}, page, mList.Bounds());
    }

    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const DrawList::Batch& batch : mList.Batches()) {
            std::string& letters = calls.emplace_back();
            for (size_t i = 0; i < batch.indices.size(); i += 3)
                letters += static_cast<char>(batch.vertices.at(batch.indices[i]).color.r);
        }
        return calls;
    }

    Page mArt;
    Page mGlyphs;
    DrawList mList;
};

TEST_F(DrawListTest, LabelledButtonsSideBySideTakeTwoCalls) {
    for (const char letter : {'A', 'B', 'C'}) {
        const glm::vec2 place{(letter - 'A') * 490 - 20, 1850};
        Draw(letter, &mArt, place);
        Draw(static_cast<char>(std::tolower(letter)), &mGlyphs, place);
    }
    EXPECT_THAT(Calls(), ElementsAre("ABC", "abc"));
}

TEST_F(DrawListTest, WhatOverlapsKeepsItsOrder) {
    Draw('A', &mArt, {0, 0});
    Draw('a', &mGlyphs, {0, 0});
    Draw('B', &mArt, {99, 0});
    Draw('-', nullptr, {-50, 0});
    Draw('b', &mGlyphs, {190, 0});
    EXPECT_THAT(Calls(), ElementsAre("A", "a-", "B", "b"));

    mList.Reset(1080, 1920, {});
    Draw('-', nullptr, {0, 0});
    Draw('c', &mGlyphs, {0, 0});
    EXPECT_THAT(Calls(), ElementsAre("-c"));
    EXPECT_EQ(mList.Batches()[0].vertices[0].uv, mGlyphs.WhiteUv());
}

TEST_F(DrawListTest, AListGivesBackWhatABusyFrameTookOnceFramesNoLongerNeedIt) {
    // A busy frame: eight overlapping layers, each its own batch of many triangles.
    const auto busy = [&] {
        mList.Reset(1080, 1920, {});
        for (int layer = 0; layer < 8; ++layer)
            for (int i = 0; i < 1500; ++i)
                Draw('A', layer % 2 == 0 ? &mArt : &mGlyphs, {0, 0});
    };
    busy();
    ASSERT_EQ(mList.DrawCalls(), 8);
    const std::size_t busyBytes = mList.HeldBytes();
    // Frames as busy keep what they need, and never let go of it only to take it again.
    for (int frame = 0; frame <= DrawList::kFramesBetweenFittings; ++frame)
        busy();
    EXPECT_EQ(mList.HeldBytes(), busyBytes);

    for (int frame = 0; frame <= 2 * DrawList::kFramesBetweenFittings; ++frame) {
        mList.Reset(1080, 1920, {});
        Draw('A', &mArt, {0, 0});
    }
    EXPECT_LT(mList.HeldBytes(), busyBytes / 10);
    EXPECT_THAT(Calls(), ElementsAre("A"));
}

TEST_F(DrawListTest, PlacedFansLandWhereTheMapCarriesThemAndJoinWhatTheyMay) {
    Draw('A', &mGlyphs, {500, 500});
    const Pixel mark{'-', 0, 0, 255};
    // A feathered triangle: each corner, then the point beyond it on the soft rim.
    const std::array<PlainVertex, 6> fan{{{{0, 0}, mark},
                                          {{-0.1f, -0.1f}, mark},
                                          {{1, 0}, mark},
                                          {{1.2f, -0.1f}, mark},
                                          {{0, 1}, mark},
                                          {{-0.1f, 1.2f}, mark}}};
    const KnownTriangles box{{-0.1f, -0.1f}, {1.2f, 1.2f}, 1};
    // Half a turn and a hundredfold, onto the triangle already drawn; then the same, far from it.
    mList.AddPlaced(fan, std::array{3}, {{550, 550}, {-100, 0}, {0, -100}}, mList.Bounds(), box);
    Draw('B', &mArt, {500, 500});
    mList.AddPlaced(fan, std::array{3}, {{100, 1800}, {100, 0}, {0, 100}}, mList.Bounds(), box);
    EXPECT_THAT(Calls(), ElementsAre("A" + std::string(14, '-'), "B"));

    const DrawList::Batch& batch = mList.Batches()[0];
    // The rim past each corner, and the inside once its last corner is reached, counted on from what came before.
    EXPECT_THAT(std::span(batch.indices).first(27), ElementsAre(0, 1, 2,                   //
                                                                3, 4, 6, 3, 6, 5,          //
                                                                5, 6, 8, 5, 8, 7, 3, 5, 7, //
                                                                7, 8, 4, 7, 4, 3,          //
                                                                9, 10, 12));
    EXPECT_EQ(batch.vertices[5].position, glm::vec2(450, 550));
    EXPECT_EQ(batch.vertices[7].position, glm::vec2(550, 450));
    EXPECT_EQ(batch.vertices[11].position, glm::vec2(200, 1800));
    EXPECT_EQ(batch.vertices[14].uv, mGlyphs.WhiteUv());
}

TEST_F(DrawListTest, FansWrittenStraightInMoveWhereTheyBelongWhenTheyWereExpectedElsewhere) {
    Draw('A', &mGlyphs, {500, 500});
    Draw('B', &mArt, {100, 1700});
    const AffineMap hundredfold{{0, 0}, {100, 0}, {0, 100}};
    const Pixel mark{'-', 0, 0, 255};
    // Expected over A, written into A's batch, and then found to lie over B.
    mList.BeginFans(mList.Bounds(), hundredfold, DrawList::Box{{5, 5}, {6, 6}});
    PixelVertex* fan = mList.AddFan(3);
    for (const glm::vec2 at : {glm::vec2(1, 17), glm::vec2(0.9f, 16.9f), glm::vec2(2, 17), glm::vec2(2.2f, 16.9f),
                               glm::vec2(1, 18), glm::vec2(0.9f, 18.2f)})
        *fan++ = {hundredfold(at), mark, mList.FanUv()};
    mList.EndFans({{0.9f, 16.9f}, {2.2f, 18.2f}, 1}, hundredfold);
    EXPECT_THAT(Calls(), ElementsAre("A", "B-------"));

    const DrawList::Batch& over = mList.Batches()[1];
    EXPECT_THAT(std::span(over.indices).first(9), ElementsAre(0, 1, 2, 3, 4, 6, 3, 6, 5));
    EXPECT_EQ(over.vertices[3].position, glm::vec2(100, 1700));
    EXPECT_EQ(over.vertices[8].uv, mArt.WhiteUv());
    EXPECT_EQ(mList.Batches()[0].vertices.size(), 3U);
}

TEST_F(DrawListTest, RunsOfManyFansWrittenStraightInHoldJustTheirOwnTrianglesHoweverOftenTheBatchGrew) {
    const AffineMap same{{0, 0}, {1, 0}, {0, 1}};
    std::vector<glm::vec2> positions;
    std::vector<int> indices;
    // Two runs in one batch, of fans from the smallest to ones far larger than a figure's, each vertex where no other
    // is, so that what growing the batch lost or left behind shows.
    for (int run = 0; run < 2; ++run) {
        mList.BeginFans(mList.Bounds(), same, std::nullopt);
        for (int points = 3; points < 200; points += 7) {
            const int first = static_cast<int>(positions.size());
            PixelVertex* fan = mList.AddFan(points);
            for (int i = 0; i < 2 * points; ++i) {
                positions.emplace_back(static_cast<float>(first + i) / 64, static_cast<float>(run));
                *fan++ = {positions.back(), {'-', 0, 0, 255}, mList.FanUv()};
            }
            indices.resize(indices.size() + FeatheredFan::IndexCount(points));
            FeatheredFan::WriteIndices(points, first,
                                       indices.data() + indices.size() - FeatheredFan::IndexCount(points));
        }
        mList.EndFans({{0, 0}, {positions.back().x, 1}, static_cast<std::uint64_t>(run + 1)}, same);
    }

    ASSERT_EQ(mList.Batches().size(), 1U);
    const DrawList::Batch& batch = mList.Batches()[0];
    std::vector<glm::vec2> written;
    for (const PixelVertex& vertex : batch.vertices)
        written.push_back(vertex.position);
    EXPECT_EQ(written, positions);
    EXPECT_EQ(std::vector(batch.indices.begin(), batch.indices.end()), indices);
}

} // namespace
} // namespace paddock
