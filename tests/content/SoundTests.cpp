/*
 * Decodes the listed sounds through a mixer opened on SDL's dummy driver and holds the raw samples
 * to limits on loudness, peak, start and end. Decode gives the samples, Peak and Decibels measure
 * them or a stretch of them. The mixer has to be open first, because SDL_mixer converts a chunk to
 * the format of the open device.
 */
#include <cmath>
#include <span>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/MixerAudio.h"
#include "engine/audio/SoundClip.h"
#include "support/EngineTest.h"

namespace paddock {
namespace {

constexpr std::string_view kMusic = "MainBgm paty_bgm";
constexpr std::string_view kEffects =
    "BaoYang_GaoYao BaoYang_ShangYao BiSai_QiPao BiSai_TianFu BiSai_ZhuWei GetGold QiPao_DiaoGan QiPao_LaoYu "
    "QiPao_QiaoLuo QiPao_WeiShi XiangMa_FaXianTianFu XunLian_ChuXianQiPao XunLian_JieShu XunLian_JingYanHuoDe "
    "XunLian_KaiShi baoyang_ningluosi baoyang_qiaodingzi baoyang_xiaomati defaultButton horseRun lose paty_beiji "
    "paty_shengli paty_xique skill_fire skill_pop win";
// Both channels count, so a second is 88200 values and a size divided by this is a length in
// seconds.
constexpr size_t kSamplesPerSecond = 2 * 44100;

/// Decodes the shipped sounds as the game's mixer does.
class SoundTest : public EngineTest {
protected:
    void SetUp() override {
        // Must come before the mixer opens, since SDL picks its driver then.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(mMixer = OpenMixerAudio());
    }

    /// Left and right in turn, from -1 to 1.
    static std::vector<float> Decode(std::string_view name) {
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
            Mix_LoadWAV(SoundClip::Load(name)->file.c_str()), &Mix_FreeChunk);
        if (!chunk)
            throw ContentError(Mix_GetError());
        std::vector<float> samples;
        for (const Sint16 sample : std::span(reinterpret_cast<const Sint16*>(chunk->abuf), chunk->alen / 2))
            samples.push_back(sample / 32768.0f);
        return samples;
    }

    // Needs at least one sample. Negating the low end lets a deep trough count: -0.8 and 0.5 give
    // 0.8.
    static float Peak(std::span<const float> samples) {
        const auto [low, high] = std::ranges::minmax(samples);
        return std::max(-low, high);
    }

    // Ten times the logarithm of the mean square, so a steady 0.1 gives -20. Pure silence gives
    // minus infinity and fails any lower limit.
    static float Decibels(std::span<const float> samples) {
        double energy = 0;
        for (const float sample : samples)
            energy += sample * sample;
        return static_cast<float>(10 * std::log10(energy / static_cast<double>(samples.size())));
    }

    std::unique_ptr<Audio> mMixer;
};

TEST_F(SoundTest, EveryEffectIsHeardAtOnceAndNeverClips) {
    for (const std::string_view name : Words(kEffects)) {
        SCOPED_TRACE(name);
        const std::vector<float> samples = Decode(name);
        EXPECT_GT(Decibels(samples), -36);
        EXPECT_LT(Peak(samples), 0.7f);
        EXPECT_GT(Peak(std::span(samples).first(kSamplesPerSecond / 10)), 0.01f);
        // The last 16 pairs: a sound that broke off far from zero would click.
        EXPECT_LT(Peak(std::span(samples).last(32)), 0.005f);
        EXPECT_NEAR(SoundClip::Load(name)->seconds, static_cast<float>(samples.size()) / kSamplesPerSecond, 0.01f);
    }
}

TEST_F(SoundTest, TheMusicLastsAMinuteAndLoopsWithoutAGapOrAClick) {
    for (const std::string_view name : Words(kMusic)) {
        SCOPED_TRACE(name);
        const std::vector<float> samples = Decode(name);
        EXPECT_GE(samples.size(), 60 * kSamplesPerSecond);
        EXPECT_GT(Decibels(samples), -24);
        EXPECT_LT(Peak(samples), 0.9f);
        EXPECT_GT(Decibels(std::span(samples).last(kSamplesPerSecond / 2)), -36);
        // Compares left with left: the very last value belongs to the right channel, hence the 2.
        EXPECT_NEAR(samples[samples.size() - 2], samples[0], 0.02f);
    }
}

} // namespace
} // namespace paddock
