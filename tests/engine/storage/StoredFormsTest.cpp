/*
 * Checks that described objects survive the NRBF, XML and JSON forms, and that ill-formed input is
 * refused by an exception. Values reach the readers and writers through MemberFor, which pairs a
 * type description with the address of a value. The NRBF tests start from recorded streams and
 * edit them with Patched and Int, so each differs from a valid stream in one known place. Base64,
 * in which those recordings are kept, is tested at the end.
 */
#include "engine/storage/Base64.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonForm.h"
#include "engine/storage/Nrbf.h"
#include "engine/storage/XmlForm.h"
#include "support/SampleFarm.h"

#include <gmock/gmock.h>

namespace paddock {
namespace {

using namespace sample;
using namespace std::string_literals;
using TextList = std::vector<std::string>;
using TextMap = OrderedMap<std::string, std::string>;

/// Every kind of member that the samples lack.
struct Stable {
    double area = 0;
    // A default other than the empty string: an empty sign that a form left out would come back as
    // "default" and be noticed.
    std::string sign = "default";
    Vec2 door{};
    std::optional<int> rent;
    std::optional<Gait> pace;
    Pony mascot;
    std::vector<Gait> gaits;
    std::vector<std::vector<float>> grid;
    std::vector<std::shared_ptr<Animal>> boxes;
    OrderedMap<std::string, TextList> notes;
    std::shared_ptr<Stable> annex;

    DESCRIBE(Stable, void, area, sign, door, rent, pace, mascot, gaits, grid, boxes, notes, annex)
};
REGISTER_CLASS(Stable)

template <class T>
Member MemberFor(T& value) {
    // Holds the address of the value, which must therefore outlive the Member.
    return {&TypeOf<T>(), &value};
}

template <class T>
std::string Encode(T value, std::string_view mapClass = {}) {
    return nrbf::Write(MemberFor(value), mapClass);
}

template <class T>
T Decode(std::string_view bytes) {
    T value{};
    nrbf::Read(bytes, MemberFor(value));
    return value;
}

std::string Sample(const std::string& name) {
    return FromBase64(ReadFile("fixtures/nrbf/" + name + ".b64"));
}

std::string Int(int32_t value) {
    // The four bytes in the machine's own order, which matches the stream's little-endian integers
    // on a little-endian machine.
    return {reinterpret_cast<const char*>(&value), sizeof(value)};
}

std::string Patched(std::string bytes, const std::string& from, const std::string& to) {
    // Replaces the first match only. If there is none, find returns npos and replace throws
    // std::out_of_range, so a stale pattern cannot go unnoticed.
    return bytes.replace(bytes.find(from), from.size(), to);
}

TEST(NrbfTest, ReadsAnotherWritersStreams) {
    EXPECT_EQ(Decode<int32_t>(Sample("integer")), -86400);
    EXPECT_EQ(Decode<TextList>(Sample("text-list")), (TextList{"A1", "追风", ""}));
    EXPECT_EQ(Decode<TextMap>(Sample("text-map")), (TextMap{{"KEY_B", "1"}, {"KEY_A", "0"}}));

    Farm farm = Decode<Farm>(Sample("object-graph"));
    EXPECT_EQ(JsonForm::Write(MemberFor(farm)),
              R"({"level":6,"note":null,"ponies":{"2":{"uid":2,"name":null,"isNew":false,"speeds":{},"gait":"Walk"},)"
              R"("-7687710534618841088":{"uid":-7687710534618841088,"name":"追风","isNew":true,)"
              R"("speeds":{"Gallop":12.5,"Walk":0.1},"gait":"Gallop"}},)"
              R"("line":[{"$type":"Pony","uid":-7687710534618841088,"name":"追风","isNew":true,)"
              R"("speeds":{"Gallop":12.5,"Walk":0.1},"gait":"Gallop"},{"uid":3,"name":"驴"}],)"
              R"("days":[1,2,3,5,8],"none":null,"empty":{}})");
    // JSON writes the pony out twice, but in memory the list and the map must share one object.
    EXPECT_EQ(farm.line.at(0), farm.ponies.At(farm.line.at(0)->uid));
}

TEST(NrbfTest, WritesTheSameBytesButForSpareCapacityAndVersions) {
    EXPECT_EQ(Encode(-86400), Sample("integer"));
    EXPECT_EQ(Encode(TextMap{{"KEY_B", "1"}, {"KEY_A", "0"}}, "Serialization.SerializableDictionary"),
              Sample("text-map"));

    // The recorded list has an array of 4 slots for 3 items. The patches set the length to 3 and
    // drop the null that filled the spare slot.
    const std::string list = Patched(Sample("text-list"), "\x11" + Int(2) + Int(4), "\x11" + Int(2) + Int(3));
    EXPECT_EQ(Encode(TextList{"A1", "追风", ""}), Patched(list, "\x0a\x0b", "\x0b"));

    std::string graph = Sample("object-graph");
    // The first patch evens out a version, the second cuts an array from 4 slots to 2, and the
    // third drops the run of two nulls that had filled the spare ones.
    graph = Patched(graph, Int(10) + Int(5) + Int(1), Int(10) + Int(5) + Int(5));
    graph = Patched(graph, Int(1) + Int(4) + "\x04\x06", Int(1) + Int(2) + "\x04\x06");
    graph = Patched(graph, Int(16) + "\x0d\x02", Int(16));
    EXPECT_EQ(Encode(SampleFarm()), graph);
}

TEST(NrbfTest, MissingMembersKeepTheirDefaultsAndUnknownOnesArePassedOver) {
    Farm farm{.level = 42};
    // The new name has the same length, so the stream stays well formed. The stored level now
    // belongs to an unknown member, and days must still be read from its proper place.
    nrbf::Read(Patched(Sample("object-graph"), "\x05level", "\x05older"), MemberFor(farm));
    EXPECT_EQ(farm.level, 42);
    EXPECT_EQ(farm.days.size(), 5u);
}

TEST(NrbfTest, RefusesEveryStreamThatIsCutShort) {
    const std::string whole = Sample("object-graph");
    for (size_t size = 0; size < whole.size(); size += 7)
        EXPECT_THROW(Decode<Farm>(whole.substr(0, size)), SerializationError) << size;
    // Steps of 7 may miss the hardest cut, where nothing but the last byte is gone.
    EXPECT_THROW(Decode<Farm>(whole.substr(0, whole.size() - 1)), SerializationError);
}

TEST(NrbfTest, BuildsOnlyTheDescribedTypesThatWereAskedFor) {
    const std::string graph = Sample("object-graph");
    EXPECT_THROW(Decode<Farm>(Sample("text-list")), SerializationError);
    EXPECT_THROW(Decode<TextList>(graph), SerializationError);
    EXPECT_THROW(Decode<std::vector<int>>(Sample("text-list")), SerializationError);
    // A hex escape swallows any hex digits that follow it, so the F and a of Farm and the C of
    // Component are escapes themselves. The leading byte is the length of the name.
    for (const char* intruder : {"\x04Mule", "\x04\x46\x61rm", "\x09\x43omponent"})
        EXPECT_THROW(Decode<Farm>(Patched(graph, Int(13) + "\x04Pony", Int(13) + intruder)), SerializationError);
}

TEST(NrbfTest, BoundsLengthsDepthsAndCopies) {
    // The stream header takes 17 bytes, to which the cases append records of their own.
    const std::string header = Sample("integer").substr(0, 17);
    const std::string list = Sample("text-list");
    std::string nested = header;
    for (int id = 1; id < 100'000; ++id)
        nested += "\x10" + Int(id) + Int(1);
    // In order: a huge array backed by one equally huge run of nulls, a negative length, a text
    // whose length bytes add up to INT32_MAX, a stream without any object, arrays nested almost
    // 100,000 deep, and a list that claims 5 items in an array of 4.
    const std::string hostile[] = {
        header + "\x11" + Int(1) + Int(INT32_MAX) + "\x0e" + Int(INT32_MAX) + "\x0b",
        header + "\x11" + Int(1) + Int(-1) + "\x0b",
        header + "\x06" + Int(1) + "\xff\xff\xff\xff\x07",
        header + "\x0b",
        nested,
        Patched(list, Int(3) + Int(3), Int(5) + Int(3)),
    };
    for (const std::string& bytes : hostile)
        EXPECT_THROW(Decode<TextList>(bytes), SerializationError);

    // One long text, which 2,000 items refer to.
    std::string echoes = Encode(TextList(2000, "x"));
    // Cuts the stream before the text itself, so that the references come first and the text they
    // name follows last.
    echoes.resize(echoes.find("\x06" + Int(3)));
    for (int item = 0; item < 2000; ++item)
        echoes += "\x09" + Int(3);
    EXPECT_EQ(Decode<TextList>(echoes + "\x06" + Int(3) + "\x01x\x0b").size(), 2000u);
    // The length bytes give 1 << 14 = 16,384. Copied into 2,000 items, that makes about 32 MB out
    // of a stream of some 26 KB, while the one-letter text above is allowed.
    EXPECT_THROW(Decode<TextList>(echoes + "\x06" + Int(3) + "\x80\x80\x01" + std::string(1 << 14, 'x') + "\x0b"),
                 SerializationError);

    Stable chain;
    // Each step wraps a copy of the chain so far, which ends at twice the permitted depth.
    for (int link = 0; link < 2 * kMaxStoredDepth; ++link)
        chain = {.annex = std::make_shared<Stable>(chain)};
    EXPECT_THROW(Decode<Stable>(Encode(chain)), SerializationError);
}

TEST(StoredFormsTest, EveryKindOfMemberComesBackFromEveryForm) {
    const Farm farm = SampleFarm();
    // Picks values that are easily lost: a rent of 0 against no rent, an enum number that may have
    // no name, an empty row, a null between objects, a text of one blank, and markup with a line
    // end. The 300 letters need a length of two bytes in NRBF.
    Stable stable{.area = 0.1,
                  .sign = "",
                  .door = {1.5f, -2},
                  .rent = 0,
                  .pace = Gait::Trot,
                  .mascot = *farm.ponies.Values().back(),
                  .gaits = {Gait::Gallop, Gait{77}},
                  .grid = {{}, {0.7f, 1e20f}},
                  .boxes = {farm.line[0], nullptr, farm.line[1]},
                  .notes = {{"z", {" ", "<a & \"b\">\r\n", std::string(300, 'x')}}, {"a", {}}},
                  .annex = std::make_shared<Stable>()};
    const std::string expected = XmlForm::Write(MemberFor(stable));
    // The XML text stands for the whole object. Notes and grid are also compared directly, since a
    // loss in the XML writer itself would show up alike on both sides.
    const auto expectSame = [&](auto read, const std::string& stored) {
        Stable copy;
        read(stored, MemberFor(copy));
        EXPECT_EQ(XmlForm::Write(MemberFor(copy)), expected);
        EXPECT_EQ(copy.notes, stable.notes);
        EXPECT_EQ(copy.grid, stable.grid);
    };
    expectSame(nrbf::Read, nrbf::Write(MemberFor(stable)));
    expectSame(XmlForm::Read, expected);
    expectSame(JsonForm::Read, JsonForm::Write(MemberFor(stable)));
}

TEST(StoredFormsTest, TextFormsRefuseWhatDoesNotFit) {
    Farm farm;
    for (const char* xml : {"", "<Farm>", "<Pony/>", "<Farm><level>six</level></Farm>",
                            R"(<Farm><line><Animal type="Farm"/></line></Farm>)"})
        EXPECT_ANY_THROW(XmlForm::Read(xml, MemberFor(farm))) << xml;
    // The last text nests 100,000 arrays, which must end in an exception and not exhaust the
    // stack; the message shows just its first 30 characters.
    for (const std::string& json : {""s, "[]"s, R"({"level":"six"})"s, R"({"level":null})"s, R"({"days":3})"s,
                                    std::string(100'000, '[') + std::string(100'000, ']')})
        EXPECT_ANY_THROW(JsonForm::Read(json, MemberFor(farm))) << json.substr(0, 30);
}

TEST(Base64Test, PadsAndRefusesForeignText) {
    // The last pair reaches both special digits and a null byte: fb ff 00 splits into 62, 63, 60
    // and 0, which are '+', '/', '8' and 'A'.
    for (const auto& [bytes, text] : TextMap{{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xfb\xff\0"s, "+/8A"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    for (const char* text : {"abc", "ab*d", "a===", "Zg==Zg=="})
        EXPECT_THROW(FromBase64(text), std::invalid_argument) << text;
}

// Long texts take other paths than short ones: every byte, at every length and offset up to a few wide steps.
TEST(Base64Test, WritesLongTextsAsShortOnesAreWritten) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    for (int i = 0; i < 300; ++i)
        bytes += static_cast<char>((i * 167 + 13) % 256);
    for (size_t length = 0; length <= 100; ++length) {
        // The start moves through 0 to 6 along with the length, so the text also begins at
        // unaligned addresses.
        const std::string_view part = std::string_view(bytes).substr(length % 7, length);
        std::string expected;
        for (size_t at = 0; at < part.size(); at += 3) {
            const std::string group = std::string(part.substr(at, 3));
            std::uint32_t bits = 0;
            for (size_t i = 0; i < 3; ++i)
                bits = bits << 8 | (i < group.size() ? static_cast<std::uint8_t>(group[i]) : 0);
            // A group of n bytes yields n + 1 digits and is padded to four. For "f" the bits are
            // 660000 in hex, whose first two digits are 25 and 32, giving "Zg==".
            for (size_t i = 0; i < 4; ++i)
                expected += i <= group.size() ? kDigits[bits >> (18 - 6 * i) & 0x3F] : '=';
        }
        ASSERT_EQ(ToBase64(part), expected) << length;
        ASSERT_EQ(FromBase64(expected), part) << length;
    }
}

} // namespace
} // namespace paddock
