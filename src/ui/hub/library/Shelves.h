#pragma once

#include <span>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/CustomBehaviour.h"
#include "framework/MessageManager.h"

namespace paddock {

class Image;
class Text;

/// One book on a shelf. It hides itself until the book that it depends on has been studied far enough.
class HorseLibraryPavilionItem final : public Component, public IMessageHandler {
public:
    void Init(int bookID);
    void ButtonClick();
    void SetLight(bool isLit);
    void RemoveAllListener();

private:
    void MessageCallbackHandler(std::string_view route, const Value& msg) override;

    Ref<Image> mBookIcon;
    Ref<Image> mBookName;
    Ref<Node> mBookLight;
    Ref<Image> mBookProgress;
    Ref<Text> mBookProgressNum;
    Ref<Node> mBookUnLock;
    SpritePtr mBookUnLockSprite;
    int mBookID = 0;
    bool mIsInit = false;

    DESCRIBE(HorseLibraryPavilionItem, Component, mBookIcon, mBookName, mBookLight, mBookProgress, mBookProgressNum,
             mBookUnLock, mBookUnLockSprite, ButtonClick)
};

/// A row of books. It starts hidden, and comes out with the first of them.
class HorseLibraryPavilionShelf final : public Component {
public:
    static constexpr size_t kBooksAShelf = 4;

    void Init(std::span<const int> bookIDs);
    void RefreshShelf();
    void UpdateDate();
    void RemoveAllListener();

private:
    std::vector<Ref<HorseLibraryPavilionItem>> mBooks;
    std::vector<int> mBooksIDs;

    DESCRIBE(HorseLibraryPavilionShelf, Component, mBooks)
};

/// The labelled shelves of one type of book.
class HorseLibraryPavilionMezzanine final : public CustomBehaviour {
public:
    void Init(std::span<const int> bookIDs);

private:
    void Wake() override;
    void OnDestroy() override;
    void RefreshShelves();
    void RefreshEmptyNote();

    Ref<Node> mShelfTemplate;
    Ref<Node> mShelfParent;
    Ref<Image> mBookType;
    /// Shown while none of the shelves is.
    Ref<Node> mEmptyNote;
    std::vector<Ref<HorseLibraryPavilionShelf>> mAllBook;

    DESCRIBE(HorseLibraryPavilionMezzanine, CustomBehaviour, mShelfTemplate, mShelfParent, mBookType, mEmptyNote)
};

} // namespace paddock
