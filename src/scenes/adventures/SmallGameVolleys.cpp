// What each dodge game throws, and how its volleys grow harder.

#include <algorithm>

#include "engine/core/Random.h"
#include "framework/audio/AudioManager.h"
#include "scenes/adventures/SmallGameManager.h"

namespace paddock {

namespace {

// A point's index is 5 * row + column, so index 13 is row 2, column 3, and indices 0 to 4 are the
// first row.
constexpr int kGridSide = 5;
constexpr int kGridPoints = kGridSide * kGridSide;
// How far above the first row the birds of game 2 start.
constexpr float kBirdHeight = 10;
// How far outside the grid the birds of game 5 start.
constexpr float kSideOffset = 2;

/// `count` distinct numbers in [0, n) that are not in `taken`, drawn one by one and added to it. Never more than
/// are free, so the draw always ends.
std::vector<int> DrawDistinct(int count, int n, std::vector<int>& taken) {
    std::vector<int> drawn;
    // Entries of `taken` are distinct, so counting those below n gives exactly the numbers used
    // up. With n at 12 and 10 of them taken, a request for 5 is cut to 2; with n at 0 nothing is
    // drawn.
    const int free = n - static_cast<int>(std::ranges::count_if(taken, [n](int i) { return i < n; }));
    count = std::min(count, std::max(free, 0));
    while (static_cast<int>(drawn.size()) < count) {
        const int index = Random::Get().Range(0, n);
        if (std::ranges::find(taken, index) != taken.end())
            continue;
        taken.push_back(index);
        drawn.push_back(index);
    }
    return drawn;
}

// Starts with nothing taken, so numbers are distinct within one call but may come again in the
// next.
std::vector<int> DrawDistinct(int count, int n) {
    std::vector<int> taken;
    return DrawDistinct(count, n, taken);
}

// A lower limit, not a rounding: a value of 1.3 with a floor of 1.5 gives 1.5.
float Floor(float value, float floor) {
    return value <= floor ? floor : value;
}

} // namespace

// Sets the first level from the configuration. Each case fills the fields that its game's volleys
// and steps read, so what an earlier game left in the others does no harm. A field newly read by a
// game must be set in its case too.
void SmallGameManager::InitSmallGame() {
    const SmallGameConfigData& c = mConfig;
    mSmallGameTotalTimer = 0;
    mCurSmallGameDifficulty = 1;
    mSmallGameBulletTimer = 0;
    mSmallGameDifficultyTimer = kDifficultySeconds;
    mSmallGameDifficultyInterval = kDifficultySeconds;
    mSmallGameHardBulletNum = 0;
    switch (mCurSmallGameType) {
    case SmallGameType::GAME1:
        mSmallGameBulletNum = c.mSmallGame1InitialNumner;
        mSmallGameBulletInterval = c.mSmallGame1InitialBulletInterval;
        mSmallGameWarningTimer = c.mSmallGame1InitialWarningTimer;
        break;
    case SmallGameType::GAME2:
        mSmallGameBulletNum = c.mSmallGame2InitialNumner;
        mSmallGameBulletInterval = c.mSmallGame2InitialBulletInterval;
        mSmallGameWarningTimer = c.mSmallGame2InitialWarningTimer;
        mSmallGameBulletSpeed = c.mSmallGame2InitialSpeed;
        break;
    case SmallGameType::GAME3:
        // One per set: the volley draws this many rows and again this many columns, so the game
        // opens with two bubbles.
        mSmallGameBulletNum = 1;
        mSmallGameBulletInterval = c.mSmallGame3InitialBulletInterval;
        mSmallGameWarningTimer = c.mSmallGame3InitialWarningTimer;
        break;
    case SmallGameType::GAME4:
        mSmallGameBulletNum = 1;
        mSmallGameWarningTimer = c.mSmallGame4InitialWarningTimer;
        mSmallGameWarningInterval = c.mSmallGame4InitialWarningInterval;
        mSmallGameWarningWaveNum = 2;
        // Points per wave. The entries not listed become zero, and a wave of zero draws nothing.
        mSmallGameWarningNum = {5, 5, 5, 5, 4};
        // Two warnings, the gap between them and one second more: with the defaults 2 * 2 + 0.5 +
        // 1 = 5.5. DifficultyStep uses the same sum for any number of waves.
        mSmallGameBulletInterval = 2 * mSmallGameWarningTimer + mSmallGameWarningInterval + 1;
        break;
    case SmallGameType::GAME5:
        mSmallGameBulletNum = 1;
        mSmallGameBulletInterval = c.mSmallGame5InitialBulletInterval;
        mSmallGameWarningTimer = c.mSmallGame5InitialWarningTimer;
        break;
    }
}

void SmallGameManager::Volley() {
    const int all = static_cast<int>(mPoints.size());
    // The grid games need the whole grid; a scene without it throws nothing rather than reading past its points.
    const bool hasGrid = all >= kGridPoints;
    // The index is not checked: callers draw it below the number of points, or have tested for the
    // grid first.
    const auto point = [this](int index) { return mPoints[static_cast<size_t>(index)]; };
    // Set A gets one random point in each drawn row, set B one in each drawn column, and no point
    // is in both. If row 3 gave A index 15, then column 0 must draw again when it lands on row 3,
    // as that is 15 too.
    const auto rowsAndColumns = [&](std::vector<int>& a, std::vector<int>& b) {
        for (const int row : DrawDistinct(mSmallGameBulletNum, kGridSide))
            a.push_back(kGridSide * row + Random::Get().Range(0, kGridSide));
        for (const int column : DrawDistinct(mSmallGameBulletNum, kGridSide)) {
            int index = 0;
            // A column always has a free row: set A holds at most one point of it per row drawn.
            do
                index = column + kGridSide * Random::Get().Range(0, kGridSide);
            while (std::ranges::find(a, index) != a.end());
            b.push_back(index);
        }
    };

    switch (mCurSmallGameType) {
    case SmallGameType::GAME1:
        // This game needs no grid: it draws from however many points the scene has, and the draw
        // shrinks if they are too few.
        for (const int i : DrawDistinct(mSmallGameBulletNum, all))
            Fire({.skillId = "SmallGameDiHuo", .position = point(i), .warningTimer = mSmallGameWarningTimer});
        break;
    case SmallGameType::GAME2: {
        if (!hasGrid)
            break;
        int drawn = 0;
        // A column number is also the index of its point in the first row, which gives the bird
        // its x. Columns are distinct, so no two birds of a volley share one.
        for (const int column : DrawDistinct(mSmallGameBulletNum, kGridSide)) {
            // The first birds drawn are the hard ones, and as the draw is random, so are their
            // columns. They fly a fifth faster: at a speed of 12, the hard ones get 14.4.
            const bool isHard = drawn++ < mSmallGameHardBulletNum;
            const Vec2 at = point(column) + Vec2(0, kBirdHeight);
            Fire({.skillId = isHard ? "SmallGameBird2" : "SmallGameBird",
                  .position = at,
                  .warningTimer = 0.1f,
                  .moveSpeed = isHard ? mSmallGameBulletSpeed * 1.2f : mSmallGameBulletSpeed});
        }
        // Played once for the volley, not once for each bird.
        AudioManager::PlaySound("Sound/paty_xique.mp3");
        break;
    }
    case SmallGameType::GAME3: {
        if (!hasGrid)
            break;
        std::vector<int> a, b;
        rowsAndColumns(a, b);
        for (const int i : a)
            Fire({.skillId = "SmallGameBubble1", .position = point(i), .warningTimer = mSmallGameWarningTimer});
        for (const int i : b)
            Fire({.skillId = "SmallGameBubble2", .position = point(i), .warningTimer = mSmallGameWarningTimer});
        break;
    }
    case SmallGameType::GAME4: {
        const float w = mSmallGameWarningTimer;
        const float gap = mSmallGameWarningInterval;
        const float waves = mSmallGameWarningWaveNum;
        // Shared by the waves of this volley, so a later wave never marks a point that an earlier
        // one has used.
        std::vector<int> taken;
        for (int wave = 0; static_cast<float>(wave) < waves && wave < static_cast<int>(mSmallGameWarningNum.size());
             ++wave) {
            // Waves are staggered by a warning and a gap but are given one common wait, equal to
            // the moment the last warning ends. With a warning of 2, a gap of 0.5 and two waves,
            // the delays are 0 and 2.5, and the wait is 2 + 2.5 = 4.5.
            for (const int i : DrawDistinct(mSmallGameWarningNum[static_cast<size_t>(wave)], all, taken))
                Fire({.skillId = "SmallGameDiHuo",
                      .position = point(i),
                      .warningTimer = w,
                      .bulletWaitTimer = w + (waves - 1) * (w + gap),
                      .appearDelayTimer = static_cast<float>(wave) * (w + gap)});
        }
        break;
    }
    case SmallGameType::GAME5: {
        if (!hasGrid)
            break;
        std::vector<int> a, b;
        rowsAndColumns(a, b);
        for (const int i : a) {
            // An even chance of either side. The bird takes just its height from the drawn point,
            // and its heading, 0 from the left or 180 from the right, takes it across the grid.
            const bool fromLeft = Random::Get().Range(0, 100) < 50;
            const Vec2 at{fromLeft ? point(0).x - kSideOffset : point(4).x + kSideOffset, point(i).y};
            Fire({.skillId = "SmallGameBird3",
                  .position = at,
                  .warningTimer = mSmallGameWarningTimer,
                  .startMoveDir = fromLeft ? 0.0f : 180.0f});
        }
        // These start above the first row and head down, so of the drawn point only the x counts.
        for (const int i : b)
            Fire({.skillId = "SmallGameBird3",
                  .position = {point(i).x, point(0).y + kSideOffset},
                  .warningTimer = mSmallGameWarningTimer,
                  .startMoveDir = 270});
        AudioManager::PlaySound("Sound/paty_xique.mp3");
        break;
    }
    }
}

void SmallGameManager::DifficultyStep() {
    const SmallGameConfigData& c = mConfig;
    // The level before the step. The cases below scale and compare by this old value, although the
    // member has already been raised.
    const int d = mCurSmallGameDifficulty;
    const float fd = static_cast<float>(d);
    mCurSmallGameDifficulty = d + 1;
    // True when the new level is odd, so on reaching 3, 5, 7 and so on.
    const bool isOddStep = (d + 1) % 2 == 1;
    switch (mCurSmallGameType) {
    case SmallGameType::GAME1:
        mSmallGameBulletNum = std::min(mSmallGameBulletNum + 1, 24);
        // The cut grows with the level, so the game quickens faster and faster: with the defaults
        // the interval goes 3, 2.9, 2.7, 2.4, 2 and then rests at 1.5.
        mSmallGameBulletInterval = Floor(mSmallGameBulletInterval - c.mSmallGame1ChangeBulletInterval * fd, 1.5f);
        mSmallGameWarningTimer = Floor(mSmallGameWarningTimer - c.mSmallGame1ChangeWarningTimer * fd, 1);
        break;
    case SmallGameType::GAME2:
        mSmallGameBulletInterval -= c.mSmallGame2ChangeBulletInterval * fd;
        mSmallGameBulletSpeed += c.mSmallGame2ChangeSpeed;
        // From the default of two birds, level 3 brings a third and makes one hard, level 4 makes
        // a second one hard, and level 5 brings the fourth.
        if (d == 2) {
            ++mSmallGameBulletNum;
            ++mSmallGameHardBulletNum;
        } else if (d == 3) {
            ++mSmallGameHardBulletNum;
        } else if (d == 4) {
            ++mSmallGameBulletNum;
        }
        // Four birds at most leave one of the five columns open.
        mSmallGameBulletNum = std::min(mSmallGameBulletNum, 4);
        mSmallGameBulletInterval = Floor(mSmallGameBulletInterval, 2);
        mSmallGameWarningTimer = Floor(mSmallGameWarningTimer, 1.5f);
        break;
    case SmallGameType::GAME3:
    case SmallGameType::GAME5: {
        const bool isThree = mCurSmallGameType == SmallGameType::GAME3;
        if (isOddStep)
            ++mSmallGameBulletNum;
        mSmallGameBulletInterval -=
            (isThree ? c.mSmallGame3ChangeBulletInterval : c.mSmallGame5ChangeBulletInterval) * fd;
        mSmallGameWarningTimer -= (isThree ? c.mSmallGame3ChangeWarningTimer : c.mSmallGame5ChangeWarningTimer) * fd;
        // The limit must stay below the side of the grid. With five rows drawn, set A could fill a
        // whole column, and the search for a free point in Volley would never end.
        mSmallGameBulletNum = std::min(mSmallGameBulletNum, 4);
        mSmallGameBulletInterval = Floor(mSmallGameBulletInterval, 2);
        mSmallGameWarningTimer = Floor(mSmallGameWarningTimer, 1.5f);
        break;
    }
    case SmallGameType::GAME4: {
        if (isOddStep)
            mSmallGameWarningWaveNum += 1;
        const float v = mSmallGameWarningWaveNum;
        // One warning for each wave, the gaps between them and a second more: three waves with the
        // defaults give 3 * 2 + 2 * 0.5 + 1 = 8.
        mSmallGameBulletInterval = v * mSmallGameWarningTimer + (v - 1) * mSmallGameWarningInterval + 1;
        mSmallGameWarningWaveNum = std::min(mSmallGameWarningWaveNum, 4.0f);
        mSmallGameBulletInterval = Floor(mSmallGameBulletInterval, 2);
        mSmallGameWarningTimer = Floor(mSmallGameWarningTimer, 1.5f);
        break;
    }
    }
}

} // namespace paddock
