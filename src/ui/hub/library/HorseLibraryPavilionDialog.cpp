/*
 * Lists the books by type and shows the chosen one with its bonus, unlock task, progress and
 * prices. The choice arrives as a message with a book's id; Start sends the first one itself, so
 * the opening and a click fill the desk through the same UpdateData. That sets mBook and
 * mChooseBookID, which the price tints and the study request read afterwards. A successful study
 * runs UpdateData again, and the desk moves on to the next level.
 */
#include <fmt/format.h>

#include "StaticData/Lists.h"
#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/collections/Library.h"
#include "model/player/PaidExtras.h"
#include "model/screens/Navigation.h"
#include "ui/hub/library/Books.h"
#include "ui/hub/library/Shelves.h"
#include "widgets/Cells.h"
#include "widgets/Prices.h"
#include "widgets/Progress.h"

namespace paddock {
namespace {

using Tables = StaticDataInterface;

constexpr float kPanelRise = 300;

// An AttributeUp of 0.05 with IsPercentage 1 reads "+5%", and one of 3 without it reads "+3". A
// negative value brings its own minus sign, so only the plus has to be added.
std::string BonusText(const Static_BookTalent_t& row) {
    const std::string amount =
        row.IsPercentage == 1 ? fmt::format("{:g}%", row.AttributeUp * 100) : fmt::format("{:g}", row.AttributeUp);
    return fmt::format("{}<color=#009055>{}</color><color=#009055>{}</color>", row.AttributeDescribe,
                       row.AttributeUp > 0 ? "+" : "", amount);
}

} // namespace

/// The library: every book on shelves by type, over a desk at which the chosen one is studied.
class HorseLibraryPavilionDialog final : public BaseDialog {
    void Start() override {
        // Has to be in place before the message below is sent, or the desk would open without a
        // book.
        Listen(Constant::MSG_NOTIFY_UPDATE_BOOKCLICK, [this](const Value& bookID) { UpdateData(bookID.As<int>()); });
        Listen(Constant::MSG_UPDATE_PROPS, [this] { TintPrices(); });
        FillShelves();
        // With an empty table no book is chosen: mBook stays null, and TintPrices allows for that.
        if (const auto& rows = Tables::BookTalent.GetAllBookTalent(); !rows.empty())
            MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_UPDATE_BOOKCLICK, rows.front().Id);
        PlayOpening();
    }

    void FillShelves() {
        for (const Static_BookTalent_t& row : Tables::BookTalent.GetAllBookTalent()) {
            // Only a type not met before gets a new list; setting it for each row would throw away
            // the ids gathered so far.
            if (!mBooks.Contains(row.Type))
                mBooks.Set(row.Type, {});
            // The table has a row for each level of a book, so the same id comes up repeatedly.
            // Rows with the ids 1, 1 and 2 in one type give the list 1, 2.
            if (std::vector<int>& ofType = mBooks.At(row.Type); !lists::Holds(ofType, row.Id))
                ofType.push_back(row.Id);
        }
        FillWithCells<HorseLibraryPavilionMezzanine>(mGroupParent, mGroupTemplate, mBooks.Values(),
                                                     std::mem_fn(&HorseLibraryPavilionMezzanine::Init), "Type");
    }

    void PlayOpening() {
        Node& panel = mInfoPanel->GetNode();
        // Read before the panel is lowered by 300, since it is the height that the tween brings
        // the panel back to.
        const Vec3 rest = panel.LocalPosition();
        panel.SetLocalPosition(rest - Vec3(0, kPanelRise, 0));
        mInfoPanel->SetAlpha(0);
        mTipBanner->SetScale({0, 1, 1});
        mScroll->SetScale({0, 0, 1});
        // All three movements start at 0.01 seconds: the banner opens until 0.21, the scroll until
        // 0.31, and the panel rises until 0.41. The panel's fade is placed at 0.3 and ends at 0.6,
        // so it becomes visible when most of its rise is over.
        mSequence = Sequence(*this)
                        .AppendInterval(0.01f)
                        .Append(TweenScaleX(*mTipBanner, 1, 0.2f))
                        .Join(TweenScale(*mScroll, 1, 0.3f))
                        .Join(TweenLocalMoveY(panel, rest.y, 0.4f))
                        .Insert(0.3f, TweenFade(*mInfoPanel, 1, 0.3f));
    }

    // A book without a record or a row leaves the desk and the earlier choice as they were. The
    // row is stored in mBook before the helpers are called, because ShowUnlockTasks, ShowStudy and
    // TintPrices read it from there.
    void UpdateData(int bookID) {
        const ShownBook book(bookID);
        if (!book)
            return;
        mBook = book.row;
        mChooseBookID = bookID;
        ShowBookCover(book, mBookUnLcokSprite, mBookIcon, mBookName);
        mBookDes->SetText(BonusText(*mBook));
        mBookBlurb->SetText(mBook->Describe);

        mBookLockStyle->SetActive(!book.isLocked);
        mBookUnLockStyle->SetActive(book.isLocked);
        mJumpButton->SetActive(book.isLocked);
        ShowUnlockTasks(*book.record);
        ShowStudy(book);
    }

    void ShowUnlockTasks(const BookTalentInfo& record) {
        mBookUnLockAccess->SetText(Tables::Task.GetDiscription(mBook->UnlockTask));
        // Progress on a task that has no row is passed over. All tasks share one bar, so the last
        // one drawn is the one seen.
        for (const auto& progress : record.talentTaskInfos) {
            const Static_Task_t* task = Tables::Task.GetTask(progress->taskID);
            if (!task)
                continue;
            ShowProgress(mTaskSloderValue, mTaskSlider, progress->times, task->CompleteNumber);
            if (progress->times < task->CompleteNumber)
                mTask = task;
        }
    }

    // Chooses between the study button, the hint at the farm level and the mastered mark. Take an
    // open book at level 2 of 5 whose next row asks for farm level 10: at farm level 8 the hint
    // shows, at 10 the button. A locked book below its last level gets none of the three.
    void ShowStudy(const ShownBook& book) {
        const bool isMastered = book.record->level >= book.maxLevel;
        const bool hasMoreToRead = !book.isLocked && !isMastered;
        // mBook is the row of the level to be read next, so this requirement and the prices below
        // belong to the coming step, not to the level already reached.
        const bool isFarmReady = UserModel::Instance().mAccountLevel >= mBook->MainLevelUnlock;
        mClickButton->SetActive(hasMoreToRead && isFarmReady);
        mBookLevelDesStyle->GetNode().Parent()->SetActive(hasMoreToRead && !isFarmReady);
        mBookLevelDesStyle->SetText(fmt::format("马场{}级后可研读", mBook->MainLevelUnlock));
        mMasteredMark->SetActive(isMastered);
        // A book read to its last level has no next level to pay for.
        mPrices->SetActive(!isMastered);
        mNextLevelMark->SetActive(!isMastered);

        // Counts the levels already read, not the level of the row on show: 2 of 5, while the
        // prices are those of level 3.
        ShowProgress(mBookProgressNum, mBookProgress, book.record->level, book.maxLevel);
        ShowShortNumber(mGoldValue, mBook->GoldPrice);
        ShowShortNumber(mBookPrice, mBook->Price);
        TintPrices();
    }

    // Also called on every change of props, which may come before any book has been chosen.
    void TintPrices() {
        if (!mBook)
            return;
        TintPrice(mGoldValue, Constant::Gold_ID, mBook->GoldPrice, kPalePriceColor);
        TintPrice(mBookPrice, Constant::BookCoin_ID, mBook->Price, kPalePriceColor);
    }

    // The purses and the prices' tints follow every change of props by themselves, so the offers need no callbacks.
    void ButtonClick() {
        AudioManager::PlayDefaultClickSound();
        // Neither the level nor the purses are checked beforehand. The request's answer decides,
        // and each kind of shortage comes back as a code of its own with its own offer.
        ApiHelper::BookTalentUpLevel(mChooseBookID, [this](int code) {
            if (code == ResultCode::kDone)
                ShowStudied();
            else if (code == ResultCode::kBookGoldShort)
                OfferGold();
            else if (code == ResultCode::kBookCoinsShort)
                OfferBookCoins();
        });
    }

    // UpdateData builds a new ShownBook from the player's record, so after a study from level 2 to
    // 3 the desk shows the row of level 4. The message carries the id for whoever shows the same
    // book elsewhere.
    void ShowStudied() {
        MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_UPDATE_BOOKITEM, mChooseBookID);
        UpdateData(mChooseBookID);
        DialogManager::AddTipDialog("升级成功");
        mCelebration->Restart("Studied");
        AudioManager::PlaySound("Sound/XiangMa_FaXianTianFu.mp3");
    }

    static void OfferBookCoins() {
        if (const Verdict verdict = GameFunction::CanPayExtra(PaidExtra::BookCoins, true); verdict.IsDone())
            DialogManager::CreateDialog(Constant::BookCoinNotGnoughDialog);
        else
            DialogManager::AddTipDialog(verdict.tip);
    }

    // Closes first, so that the dialog does not stay over the screen jumped to. mTask is still
    // read afterwards, which relies on CloseClick not destroying this object at once. With no open
    // task the button only closes.
    void JumpButtonClick() {
        CloseButtonClick();
        if (mTask)
            GameFunction::JumpScene(static_cast<TaskType>(mTask->TaskType), 1);
    }

    void CloseButtonClick() { CloseClick(); }
    void GMButtonClick() {}

    Ref<Node> mGroupTemplate;
    Ref<Node> mGroupParent;
    Ref<Image> mBookIcon;
    Ref<Image> mBookName;
    Ref<Text> mBookDes;
    Ref<Text> mBookBlurb;
    Ref<Image> mBookProgress;
    Ref<Text> mBookProgressNum;
    Ref<Text> mBookPrice;
    Ref<Node> mPrices;
    /// Despite their names, the first is the look of an open book and the second that of a locked one.
    Ref<Node> mBookLockStyle;
    Ref<Node> mBookUnLockStyle;
    Ref<Text> mBookLevelDesStyle;
    Ref<Text> mBookUnLockAccess;
    // The binding of a locked book, handed to ShowBookCover as lockedBinding.
    SpritePtr mBookUnLcokSprite;
    Ref<Node> mClickButton;
    Ref<Node> mJumpButton;
    Ref<Node> mMasteredMark;
    Ref<Node> mNextLevelMark;
    Ref<Text> mGoldValue;
    Ref<Node> mTipBanner;
    Ref<Node> mScroll;
    Ref<Group> mInfoPanel;
    Ref<Animator> mCelebration;
    Ref<Image> mTaskSlider;
    Ref<Text> mTaskSloderValue;

    // Set together with mBook, and 0 until a book has been shown. Studying needs the id, as the
    // row changes with the level.
    int mChooseBookID = 0;
    /// The ids of each type's books, in the table's order.
    OrderedMap<int, std::vector<int>> mBooks;
    /// The chosen book's last unlock task that is still open.
    const Static_Task_t* mTask = nullptr;
    // Points into the static table and is not owned. Null until UpdateData first finds a book;
    // afterwards the row of its next level, or of its last once that is reached.
    const Static_BookTalent_t* mBook = nullptr;
    Sequence mSequence;

    DESCRIBE(HorseLibraryPavilionDialog, BaseDialog, mGroupTemplate, mGroupParent, mBookIcon, mBookName, mBookDes,
             mBookBlurb, mBookProgress, mBookProgressNum, mBookPrice, mPrices, mBookLockStyle, mBookUnLockStyle,
             mBookLevelDesStyle, mBookUnLockAccess, mBookUnLcokSprite, mClickButton, mJumpButton, mMasteredMark,
             mNextLevelMark, mGoldValue, mTipBanner, mScroll, mInfoPanel, mCelebration, mTaskSlider, mTaskSloderValue,
             ButtonClick, JumpButtonClick, CloseButtonClick, GMButtonClick)
};

REGISTER_CLASS(HorseLibraryPavilionDialog)

} // namespace paddock
