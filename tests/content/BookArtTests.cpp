/*
 * Compares the drawings of books with the table that says what each book raises. The tag of an
 * icon's first child stands for that icon. The tags drawn under each branch of the book picture
 * are gathered by the branch's test, and each first-level row of the four stats then looks up its
 * branch to see which icons are there.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "StaticData/StaticDataInterface.h"
#include "engine/assets/XmlElement.h"
#include "framework/text/CSVReader.h"
#include "support/EngineTest.h"

namespace paddock {
namespace {

using BookArtTest = EngineTest;

// The path is relative to the working directory. A file that cannot be opened reaches the parser
// as empty text.
XmlElement ReadArt(const std::string& file) {
    std::ifstream in("../content/art/" + file);
    std::stringstream text;
    text << in.rdbuf();
    return XmlElement::Parse(text.str(), file);
}

// Searches depth first, the element itself included. The result points into the given tree, which
// must outlive it.
const XmlElement* FindById(const XmlElement& element, std::string_view tag, std::string_view id) {
    if (element.tag == tag && element.Get<std::string>("id") == id)
        return &element;
    for (const XmlElement& child : element.children)
        if (const XmlElement* found = FindById(child, tag, id))
            return found;
    return nullptr;
}

void CollectTags(const XmlElement& element, std::set<std::string>& tags) {
    for (const XmlElement& child : element.children) {
        tags.insert(child.tag);
        CollectTags(child, tags);
    }
}

// A book that raises one of the four stats wears that stat's icon, as the kit draws it, and no other stat's.
TEST_F(BookArtTest, AStatsBookWearsItsStatsIconAndNoOther) {
    const XmlElement icons = ReadArt("Common/Kit/icons.svg");
    std::map<std::string, std::string> drawingOfStat;
    for (const auto& [word, icon] :
         {std::pair{"速度", "speed"}, {"加速", "accelerate"}, {"耐力", "endurance"}, {"灵巧", "dexterous"}}) {
        const XmlElement* symbol = FindById(icons, "symbol", fmt::format("icon_{}", icon));
        ASSERT_TRUE(symbol && !symbol->children.empty()) << icon;
        drawingOfStat[word] = symbol->children.front().tag;
    }

    const XmlElement books = ReadArt("Dialog/HorseLibraryPavilion/Res/books.svg");
    const XmlElement* pictures = FindById(books, "drawing", "bookPicture");
    ASSERT_TRUE(pictures);
    std::map<std::string, std::set<std::string>> drawnFor;
    for (const XmlElement& branch : pictures->children)
        CollectTags(branch, drawnFor[branch.Get<std::string>("test")]);

    int statBooks = 0;
    const CSVReader table = StaticDataInterface::LoadCSV("BookTalent");
    for (int i = 0; i < table.GetRowCount(); ++i) {
        const CSVRow& row = table.GetRow(i);
        const std::string& stat = *row.Find("AttributeDescribe");
        if (*row.Find("Level") != "1" || !drawingOfStat.contains(stat))
            continue;
        ++statBooks;
        // A BookIcon of 3 looks up "n==3". An icon without a branch gets an empty set, so the
        // check of its own stat fails.
        const std::set<std::string>& drawn = drawnFor[fmt::format("n=={}", *row.Find("BookIcon"))];
        for (const auto& [word, drawing] : drawingOfStat)
            EXPECT_EQ(drawn.contains(drawing), word == stat)
                << "book " << *row.Find("Id") << " raises " << stat << "; " << drawing << " is " << word;
    }
    // Pins the number of books checked, so that rows skipped by mistake cannot let the test pass
    // unseen.
    EXPECT_EQ(statBooks, 8);
}

} // namespace
} // namespace paddock
