/*
 * Lays out one type of book in rows and keeps the rows current. A mezzanine cuts its list of IDs
 * into shelves, a shelf hands its IDs to its items by position, and an item draws its book from
 * the static row and the player's record. Clicks and study progress come back as broadcast
 * messages: an item updates itself, while the mezzanine refreshes its shelves as a whole, because
 * progress in one book can reveal another. Items register themselves as listeners, so the
 * mezzanine's teardown has to unregister them.
 */
#include "ui/hub/library/Shelves.h"

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/helpers/EngineHelper.h"
#include "model/UserModel.h"
#include "ui/hub/library/Books.h"
#include "widgets/Progress.h"

namespace paddock {

REGISTER_CLASS(HorseLibraryPavilionItem)
REGISTER_CLASS(HorseLibraryPavilionShelf)
REGISTER_CLASS(HorseLibraryPavilionMezzanine)

void HorseLibraryPavilionItem::Init(int bookID) {
    // Init runs again on refreshes, so the flag keeps the item from being registered twice for the
    // same messages.
    if (!std::exchange(mIsInit, true)) {
        MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_UPDATE_BOOKCLICK, this);
        MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_UPDATE_BOOKITEM, this);
    }
    const ShownBook book(bookID);
    if (!book)
        return;
    // Without a record of the earlier book, the node stays as the caller left it. With one, a
    // PreBookLevel of 3 hides this book while the earlier one is at level 2 and shows it from
    // level 3.
    if (const auto earlier = UserModel::Instance().mBookTalentInfos.Get(book.row->PreBook))
        GetNode().SetActive(earlier->level >= book.row->PreBookLevel);

    mBookID = bookID;
    GetNode().SetName(fmt::format("Book{}", bookID));
    mBookUnLock->SetActive(book.isLocked);
    mBookProgress->GetNode().Parent()->SetActive(!book.isLocked);
    ShowProgress(mBookProgressNum, mBookProgress, book.record->level, book.maxLevel);
    ShowBookCover(book, mBookUnLockSprite, mBookIcon, mBookName);
}

// Both messages carry a book ID, and one without a record is ignored. A click also reaches the
// items that were not clicked, which is how the previous light goes out.
void HorseLibraryPavilionItem::MessageCallbackHandler(std::string_view route, const Value& msg) {
    const int bookID = msg.As<int>();
    if (!UserModel::Instance().mBookTalentInfos.Contains(bookID))
        return;
    if (route == Constant::MSG_NOTIFY_UPDATE_BOOKCLICK)
        SetLight(bookID == mBookID);
    else if (bookID == mBookID)
        Init(bookID);
}

void HorseLibraryPavilionItem::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_UPDATE_BOOKCLICK, mBookID);
}

void HorseLibraryPavilionItem::SetLight(bool isLit) {
    mBookLight->SetActive(isLit);
}

void HorseLibraryPavilionItem::RemoveAllListener() {
    MessageManager::Instance().RemoveListenerAll(this);
}

void HorseLibraryPavilionShelf::Init(std::span<const int> bookIDs) {
    mBooksIDs.assign(bookIDs.begin(), bookIDs.end());
    RefreshShelf();
}

void HorseLibraryPavilionShelf::RefreshShelf() {
    bool showsABook = false;
    for (size_t place = 0; place < mBooksIDs.size(); ++place) {
        HorseLibraryPavilionItem& book = *mBooks.at(place);
        // Init sets the active state only when the earlier book has a record, so the item is
        // switched on first. The flag below then reads what Init decided.
        book.GetNode().SetActive(true);
        book.Init(mBooksIDs[place]);
        showsABook |= book.GetNode().IsActive();
    }
    // The columns above it make room.
    if (showsABook)
        GetNode().SetActive(true);
}

void HorseLibraryPavilionShelf::UpdateDate() {
    if (!mBooksIDs.empty())
        RefreshShelf();
}

void HorseLibraryPavilionShelf::RemoveAllListener() {
    for (const auto& book : mBooks) {
        if (book)
            book->RemoveAllListener();
    }
}

void HorseLibraryPavilionMezzanine::Wake() {
    Listen(Constant::MSG_NOTIFY_UPDATE_BOOKITEM, [this] { RefreshShelves(); });
}

void HorseLibraryPavilionMezzanine::OnDestroy() {
    for (const auto& shelf : mAllBook) {
        if (shelf)
            shelf->RemoveAllListener();
    }
}

void HorseLibraryPavilionMezzanine::Init(std::span<const int> bookIDs) {
    // The early return also protects front(), which is undefined on an empty span.
    if (bookIDs.empty())
        return;
    if (const ShownBook first(bookIDs.front()); first) {
        const std::string label = fmt::format("{}cangshu_txt_{}.png", kLibraryPictures, first.row->Type);
        EngineHelper::UpdateSprite(label, mBookType, true);
    }
    // Nine IDs make shelves of 4, 4 and 1. The span shrinks by the count just placed, so the loop
    // ends when it is empty.
    while (!bookIDs.empty()) {
        const size_t count = std::min(bookIDs.size(), HorseLibraryPavilionShelf::kBooksAShelf);
        mAllBook.push_back(Instantiate(*mShelfTemplate, mShelfParent)->Get<HorseLibraryPavilionShelf>());
        mAllBook.back()->Init(bookIDs.first(count));
        bookIDs = bookIDs.subspan(count);
    }
    RefreshEmptyNote();
}

void HorseLibraryPavilionMezzanine::RefreshShelves() {
    for (const auto& shelf : mAllBook)
        shelf->UpdateDate();
    RefreshEmptyNote();
}

void HorseLibraryPavilionMezzanine::RefreshEmptyNote() {
    mEmptyNote->SetActive(
        std::ranges::none_of(mAllBook, [](const auto& shelf) { return shelf->GetNode().IsActive(); }));
}

} // namespace paddock
