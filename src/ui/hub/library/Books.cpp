/*
 * Gathers what the library shows of one book and draws its cover. A ShownBook must be tested
 * before it goes to ShowBookCover, which reads its row unchecked.
 */
#include "ui/hub/library/Books.h"

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/ui/Image.h"
#include "framework/helpers/EngineHelper.h"
#include "model/UserModel.h"
#include "model/collections/Library.h"

namespace paddock {

ShownBook::ShownBook(int bookID) : record(UserModel::Instance().mBookTalentInfos.Get(bookID)) {
    if (!record)
        return;
    maxLevel = StaticDataInterface::BookTalent.GetBookTalentMaxLevel(bookID);
    // At level 3 of 5 this is the row of level 4; at level 5 the minimum of 6 and 5 stays on the
    // last row.
    row = StaticDataInterface::BookTalent.GetBookTalent(bookID, std::min(record->level + 1, maxLevel));
    isLocked = !GameFunction::BookTalentIsUnlock(bookID);
}

void ShowBookCover(const ShownBook& book, const SpritePtr& lockedBinding, Ref<Image> binding, Ref<Image> title) {
    const std::string plate = fmt::format("{}cangshu_book_name_{}", kLibraryPictures, book.row->BookIcon);
    if (book.isLocked) {
        binding->SetOverrideSprite(lockedBinding);
        binding->SetNativeSize();
        EngineHelper::UpdateSprite(plate + ".png", title, true);
        return;
    }
    // An open book's pictures depend on its quality: icon 7 with quality 2 gives
    // cangshu_pic_book_2.png and cangshu_book_name_7_2.png, where a locked one takes
    // cangshu_book_name_7.png.
    const int quality = book.row->Quality;
    EngineHelper::UpdateSprite(fmt::format("{}cangshu_pic_book_{}.png", kLibraryPictures, quality), binding, true);
    EngineHelper::UpdateSprite(fmt::format("{}_{}.png", plate, quality), title, true);
}

} // namespace paddock
