#pragma once

#include <functional>

#include "engine/animation/Tween.h"
#include "engine/render/Sprite.h"
#include "framework/CustomBehaviour.h"
#include "model/horses/HorseInfo.h"

namespace paddock {

class Group;
class Image;
class Text;

/// The talk about a mark: the buyer's question, the dealer's excuse, and the face that he makes with it.
class AskPanel final : public CustomBehaviour {
public:
    using AnswerCallback = std::function<void(const std::string& spot, ScarType type)>;

    /// Puts the question about a spot, in place of any talk before it.
    void AskFirstMove(const std::string& spot, DealHorsePtr horse);

    /// Has the dealer answer, and calls back once he has.
    void Init(AnswerCallback onAnswered);
    void Hide();

    /// The dealer's face for a type of mark, which stays until the talk ends.
    void React(ScarType type);

private:
    Ref<Node> mAskObj;
    Ref<Text> mAskTxt;
    Ref<Node> mAnswerObj;
    Ref<Text> mAnswerTxt;
    /// Where the question appears, and where it moves once it is asked.
    std::vector<Ref<Node>> mAskTrans;
    Ref<Group> mAskCanvasG;
    std::vector<Ref<Node>> mAnswerTrans;
    Ref<Group> mAnswerCanvasG;
    float mAskDuration = 0.3f;
    Ref<Image> mDealerImg;
    /// By `ScarType`.
    std::vector<SpritePtr> mDealerFaces;

    size_t mAskIndex = 0;
    size_t mAnswerIndex = 0;
    AnswerCallback mUpdateAttributeCallBack;
    std::string mMarkName;
    std::vector<Sequence> mSequences;
    ScarType mSignIndex = ScarType::Light;
    DealHorsePtr mCurDealhorseInfo;

    DESCRIBE(AskPanel, CustomBehaviour, mAskObj, mAskTxt, mAnswerObj, mAnswerTxt, mAskTrans, mAskCanvasG, mAnswerTrans,
             mAnswerCanvasG, mAskDuration, mDealerImg, mDealerFaces)
};

} // namespace paddock
