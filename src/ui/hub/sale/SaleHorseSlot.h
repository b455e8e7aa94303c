#pragma once

#include "framework/CustomBehaviour.h"
#include "model/horses/HorseInfo.h"

namespace paddock {

class HorseIconWidget;
class Text;

/// One place of the sale shelf: locked until a farm level opens it, empty, counting a horse's sale time down, or
/// holding the price of a horse that has been bought.
class SaleHorseSlot final : public CustomBehaviour {
public:
    /// A horse that is not on the shelf changes nothing; no horse shows the place empty or locked.
    void SaleInit(const MyHorsePtr& horse, int index);
    void ButtonClick(std::string_view name);

private:
    void LateUpdate() override;
    void ShowEmpty(int index);
    void ChooseHorse();
    void SellAtOnce();
    void Collect();
    void TakeBack();

    Ref<Node> SaleLock, SaleUnLock, mHorseObj, Saleing, SaleEd;
    Ref<Text> mLockText;
    Ref<HorseIconWidget> mHorseIcon;
    /// The price on the stall while the horse waits for a buyer, and the one to collect once it is bought.
    Ref<Text> mPowerText, mShelfPriceText, mTimeText, mPriceText;

    MyHorsePtr mHorse;
    int mIndex = 0;
    /// The countdown display is running.
    bool mSale = false;

    DESCRIBE(SaleHorseSlot, CustomBehaviour, SaleLock, SaleUnLock, mHorseObj, Saleing, SaleEd, mLockText, mHorseIcon,
             mPowerText, mShelfPriceText, mTimeText, mPriceText, ButtonClick)
};

} // namespace paddock
