/*
 * Lets the player pick another field and asks the match to change to it. Start fills the cells
 * with the fields other than the current one and preselects the first. A clicked cell marks itself
 * and reports its id to the dialog, which moves the single mark and remembers the id in
 * mCurFieldId. The confirmation sends that id to the match, and on success it is handed to the
 * opener's callback before the dialog closes.
 */
#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/BaseDialog.h"
#include "model/tolvane/TolvaneMatch.h"
#include "ui/competition/tolvane/Fields.h"

namespace paddock {

/// One field that the player may change to.
class TolvaneFieldItem final : public Component {
public:
    void Init(int fieldId, std::function<void(int)> callback) {
        mFiledId = fieldId;
        mChooseCallBack = std::move(callback);
        const Static_TolvaneMap_t* field = FieldRow(fieldId);
        // The id and the callback are already stored here, but the pictures and the mark stay
        // untouched when the table has no such field.
        if (!field)
            return;
        ShowFieldPicture(mMatchRoodIcon, *field);
        // Kind 1 takes mColors[0]; a kind outside the list is drawn in white.
        const int kind = AptitudeKind(*field);
        ShowKindPicture(mZhizhiTxtImg, *field,
                        kind >= 1 && kind <= std::ssize(mColors) ? mColors[kind - 1] : Color::Hex(0xffffff));
        SetIsChoose(false);
    }

    void SetIsChoose(bool isChosen) { mChooseImgObj->SetActive(isChosen); }

    void ButtonClick() {
        AudioManager::PlayDefaultClickSound();
        SetIsChoose(true);
        if (mChooseCallBack)
            mChooseCallBack(mFiledId);
    }

    int mFiledId = 0;

private:
    Ref<Image> mMatchRoodIcon;
    Ref<Node> mChooseImgObj;
    Ref<Image> mZhizhiTxtImg;
    std::vector<Color> mColors;
    std::function<void(int)> mChooseCallBack;

    DESCRIBE(TolvaneFieldItem, Component, mMatchRoodIcon, mChooseImgObj, mZhizhiTxtImg, mColors, ButtonClick)
};

/// The other fields, one of which the player may race the next round on. "callBack": std::function<void(int)>.
class ChangeFieldDialog final : public BaseDialog {
public:
    void ChooseCallBack(int fieldId) {
        // A second click on the chosen cell ends here, with the mark that the cell has just set on
        // itself still in place.
        if (fieldId == mCurFieldId)
            return;
        // The old mark is found through mCurFieldId, so it has to be cleared before the new id
        // overwrites that.
        for (const Ref<TolvaneFieldItem>& cell : mTolvaneFieldItems)
            if (cell->mFiledId == mCurFieldId)
                cell->SetIsChoose(false);
        mCurFieldId = fieldId;
        for (const Ref<TolvaneFieldItem>& cell : mTolvaneFieldItems)
            if (cell->mFiledId == mCurFieldId)
                cell->SetIsChoose(true);
    }

    void ChangeFieldClick() {
        AudioManager::PlayDefaultClickSound();
        TolvaneMatch::Current().ChangeTolvaneMap(mCurFieldId, [this](int code) {
            // On another result the dialog stays open with its choice, so the player can confirm
            // again.
            if (code != ResultCode::kDone)
                return;
            if (const auto callback = GetParameter<std::function<void(int)>>("callBack"))
                callback(mCurFieldId);
            Close();
        });
    }

private:
    void Start() override {
        const std::vector<int> others =
            StaticDataInterface::TolvaneMap.GetTolvaneMapOther(TolvaneMatch::Current().mTolvaneMySelectMapID);
        // Cells beyond the number of fields get no Init, and so no callback to report a click to.
        for (size_t i = 0; i < mTolvaneFieldItems.size() && i < others.size(); ++i)
            mTolvaneFieldItems[i]->Init(others[i], [this](int id) { ChooseCallBack(id); });
        // Comes after the loop because Init clears the mark. Storing the id as well lets a
        // confirmation without any click send the first field.
        if (!others.empty() && !mTolvaneFieldItems.empty()) {
            mTolvaneFieldItems.front()->SetIsChoose(true);
            mCurFieldId = others.front();
        }
    }

    std::vector<Ref<TolvaneFieldItem>> mTolvaneFieldItems;
    int mCurFieldId = 0;

    DESCRIBE(ChangeFieldDialog, BaseDialog, mTolvaneFieldItems, ChangeFieldClick)
};

REGISTER_CLASS(TolvaneFieldItem)
REGISTER_CLASS(ChangeFieldDialog)

} // namespace paddock
