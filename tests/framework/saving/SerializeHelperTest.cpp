/*
 * Sends a sample animal through binary, XML, JSON and cloning and checks that its real class
 * survives behind the base pointer, then checks how failures are reported and how the smaller
 * helpers treat repeated keys and values. Tests on the fixture share one path, which does not
 * exist until a test writes to it, and a log watch that is emptied by each reading. Order
 * therefore matters inside a test, since a read sees what was last written to that path.
 */
#include "framework/saving/SerializeHelper.h"

#include "drive/TemporaryFolder.h"
#include "engine/storage/Files.h"
#include "framework/helpers/MD5Helper.h"
#include "framework/helpers/MethodInfoHelper.h"
#include "framework/helpers/MultiMap.h"
#include "framework/saving/Clone.h"
#include "framework/saving/SerializableDictionary.h"
#include "support/LogWatch.h"
#include "support/SampleFarm.h"

#include <gmock/gmock.h>

namespace paddock {
namespace {

using namespace sample;
using namespace SerializeHelper;
using testing::ElementsAre;
using testing::StartsWith;

class SerializeHelperTest : public testing::Test {
protected:
    LogWatch mLog;
    TemporaryFolder mFolder;
    Path mFile = mFolder.Path() / "object";
};

TEST_F(SerializeHelperTest, ARecordComesBackAsItsRealClassByEveryRoad) {
    const Farm farm = SampleFarm();
    const Animal& pony = *farm.line[0];
    // The copy must be a separate object, and the casts to a reference throw std::bad_cast if it
    // came back as something other than a Pony.
    const auto expectSame = [&](const std::shared_ptr<Animal>& copy) {
        ASSERT_TRUE(copy && copy.get() != &pony);
        EXPECT_EQ(dynamic_cast<Pony&>(*copy).speeds, dynamic_cast<const Pony&>(pony).speeds);
    };
    expectSame(BinaryDeSerilalizeByString<Animal>(BinarySerilizeToString(pony)));
    expectSame(XmlDeserializeFromXmlString<Animal>(SerializeToXmlString(pony)));
    expectSame(Clone::DepthClone(farm.line[0]));
    ASSERT_TRUE(BinarySerilize(mFile, pony));
    expectSame(BinaryDeSerilalize<Animal>(mFile));
    // Reads the same binary file as bytes, so it has to run before the XML is written over it.
    expectSame(BinaryDeSerilalize<Animal>(Bytes{ReadFile(mFile)}));
    ASSERT_TRUE(XmlSerialize(mFile, pony));
    expectSame(XmlDeserialize<Animal>(mFile));
    expectSame(DeSerializerObject<Animal>(mFile));
    ASSERT_TRUE(JsonSerilize(mFile, pony));
    expectSame(JsonDeSerilize<Animal>(mFile));
}

TEST_F(SerializeHelperTest, FailuresAreLoggedOrThrownAsPromised) {
    EXPECT_EQ(XmlDeserialize<Farm>(mFile), nullptr);
    EXPECT_EQ(JsonDeSerilize<Farm>(mFile), nullptr);
    // For a file that is not there, the two calls above return null without logging, while this
    // one throws.
    EXPECT_ANY_THROW(DeSerializerObject<Farm>(mFile));
    EXPECT_ANY_THROW(SerializerObject(mFile / "below", 1));
    EXPECT_THAT(mLog.TakeErrors(), ElementsAre());

    WriteFile(mFile, "<Farm>");
    EXPECT_EQ(XmlDeserialize<Farm>(mFile), nullptr);
    EXPECT_EQ(BinaryDeSerilalize<Farm>(mFile), nullptr);
    EXPECT_EQ(BinaryDeSerilalizeByString<Farm>(""), nullptr);
    // By now mFile is a regular file, so nothing can be created below it.
    EXPECT_FALSE(BinarySerilize(mFile / "below", 1));
    EXPECT_THAT(mLog.TakeErrors(),
                ElementsAre(testing::EndsWith("content:<Farm>"), StartsWith("无法反序列化:"),
                            StartsWith("无法反序列化二级制字符串："), StartsWith("此类无法转换成二进制 int,")));
}

TEST_F(SerializeHelperTest, ADictionaryReadsItsItemsUpToARepeatedKey) {
    using Dictionary = Serialization::SerializableDictionary<std::string, int>;
    const std::string item = Dictionary{{"a", 1}}.WriteXml();
    EXPECT_EQ(item, "<item><key><string>a</string></key><value><int>1</int></value></item>");
    Dictionary read{{"z", 9}};
    read.ReadXml("<flags/>");
    // The first item goes in before the second is refused for its key, and it stays: {"z", 9} from
    // before and {"a", 1} are both there afterwards.
    EXPECT_THROW(read.ReadXml("<flags>" + item + item + "</flags>"), SerializationError);
    EXPECT_EQ(read, (Dictionary{{"z", 9}, {"a", 1}}));
}

TEST_F(SerializeHelperTest, FileDigestIsLowerCaseHexadecimal) {
    WriteFile(mFile, "");
    EXPECT_EQ(MD5Helper::FileMD5(mFile), "d41d8cd98f00b204e9800998ecf8427e");
    WriteFile(mFile, "abc");
    EXPECT_EQ(MD5Helper::FileMD5(mFile), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(MultiMapTest, AKeyGoesWithItsLastValue) {
    MultiMap<int, char> map;
    EXPECT_THROW(map.FirstKey(), std::out_of_range);
    map.Add(2, 'b');
    map.Add(1, 'a');
    // Adds the same pair again, so key 1 holds 'a' twice and is gone only after two removals.
    MethodInfoHelper::Run(&MultiMap<int, char>::Add, map, 1, 'a');
    EXPECT_FALSE(map.Remove(1, 'b'));
    EXPECT_TRUE(map.Remove(1, 'a'));
    EXPECT_EQ(map.FirstKey(), 1);
    EXPECT_TRUE(map.Remove(1, 'a'));
    EXPECT_EQ(map.Item(1), nullptr);
    EXPECT_EQ(map.GetOne(1), '\0');

    EXPECT_TRUE(map.Remove(2));
    map.Add(3, 'c');
    map.Add(4, 'd');
    EXPECT_THAT(map.GetAll(4), ElementsAre('d')) << "a list that is used again starts empty";
}

} // namespace
} // namespace paddock
