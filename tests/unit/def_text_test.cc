/*
 * Tests how a definitions file is opened, searched and read. The search tests build a DefText over
 * memory, so a case is just a string; they go from finding a tag, through locating the value that
 * belongs to a definition, to extracting it as UTF-16. A guarded page then makes a read past the
 * text's end crash the test instead of passing unnoticed. The tests at the end open files in a
 * GameFolder through FaultyFileServices, whose held() count shows whether an outcome gives back
 * what it took.
 */
#include "patch/def_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "tests/support/faulty_file_services.h"
#include "tests/support/game_folder.h"

namespace {

using testing_support::FaultyFileServices;
using testing_support::GameFolder;

// A DefText over bytes in memory: the searches need nothing but the view and the text length.
struct MemoryText {
  // The view points into storage, so a MemoryText must stay where it was built: a copy's view
  // would still point into the old object. The text length stops at the first zero byte while the
  // file size counts all bytes; three bytes, a zero and three more give 3 and 7.
  explicit MemoryText(std::string bytes) : storage(std::move(bytes)) {
    text.view = storage.data();
    text.fileSize = static_cast<std::uint32_t>(storage.size());
    text.textLength = static_cast<std::int32_t>(
        storage.find('\0') == std::string::npos ? storage.size() : storage.find('\0'));
  }
  std::string storage;
  DefText text;
};

const DefToggle& Strawberry() { return ToggleOf(ToggleId::StrawberryHarvest); }

TEST(FindElement, BoundsOfTheSearch) {
  // Eight bytes: the first tag at 0, the second at 5 to 7. For a three-byte tag the last start
  // that can match is 8 - 3 = 5.
  MemoryText m("<a>xx<b>");
  EXPECT_EQ(FindAnchor(m.text, "<a>"), 0);
  EXPECT_EQ(FindElement(m.text, "<b>", 0), 5);   // ends on the text's last byte
  EXPECT_EQ(FindElement(m.text, "<b>", 5), 5);   // start at textLength - n tests one place
  EXPECT_EQ(FindElement(m.text, "<b>", 6), -1);  // one more: nothing is examined
  EXPECT_EQ(FindElement(m.text, "<b>", -1), -1);
  EXPECT_EQ(FindElement(m.text, "<b>x", 0), -1);   // would reach past the text
  EXPECT_EQ(FindAnchor(m.text, "<a>xx<b>!"), -1);  // longer than the text
  EXPECT_EQ(FindElement(m.text, "<A>", 0), -1);    // case counts
}

TEST(FindElement, ZeroByteEndsTheText) {
  // The explicit length of 7 keeps the zero byte and what follows it in the string; without it the
  // literal would end after three bytes and the test would show nothing.
  MemoryText m(std::string("<a>\0<b>", 7));
  EXPECT_EQ(m.text.textLength, 3);
  EXPECT_EQ(FindElement(m.text, "<a>", 0), 0);
  EXPECT_EQ(FindElement(m.text, "<b>", 0), -1);
}

// Candidates may be tested at any byte of the tag: the result must still be the first occurrence
// at or after start, and bytes behind textLength (here the same letters) must never match.
TEST(FindElement, AgreesWithAPlainScanOnRandomTexts) {
  std::mt19937 random(20261215);
  // Seven characters, tags of 1 to 4 bytes and texts of 0 to 23 make full matches, near misses and
  // overlaps frequent.
  const std::string alphabet = "<>/aNPZ";
  for (int round = 0; round < 20000; ++round) {
    std::string tag(1 + random() % 4, ' ');
    for (char& c : tag) c = alphabet[random() % alphabet.size()];
    std::string bytes(random() % 24, ' ');
    for (char& c : bytes) c = alphabet[random() % alphabet.size()];
    MemoryText m(bytes);
    m.text.textLength = static_cast<std::int32_t>(random() % (bytes.size() + 1));
    // Runs from -1 to the text's size: for 5 bytes, random() % 7 gives 0 to 6 and so a start of -1
    // to 5. Such a start may lie behind textLength, which must give -1 too.
    const int start = static_cast<int>(random() % (bytes.size() + 2)) - 1;
    int expected = -1;
    // The plain scan is the reference: a negative start tests no place, and a candidate counts
    // when its last byte still lies before textLength.
    for (int p = start; start >= 0 && p + static_cast<int>(tag.size()) <= m.text.textLength; ++p) {
      if (bytes.compare(static_cast<std::size_t>(p), tag.size(), tag) == 0) {
        expected = p;
        break;
      }
    }
    ASSERT_EQ(FindElement(m.text, tag, start), expected)
        << "text \"" << bytes << "\" length " << m.text.textLength << " tag \"" << tag
        << "\" start " << start;
  }
}

struct LocateCase {
  const char* name;
  std::string text;
  bool found;
  std::u16string value;
};

class LocateValueTest : public testing::TestWithParam<LocateCase> {};

TEST_P(LocateValueTest, FindsTheFirstValueAfterTheFirstAnchor) {
  const LocateCase& c = GetParam();
  MemoryText m(c.text);
  FaultyFileServices services;
  m.text.services = &services;
  const auto span = LocateValue(m.text, Strawberry());
  ASSERT_EQ(span.has_value(), c.found);
  if (span) {
    // Equal offsets are allowed, as an empty element is found and gives an empty value.
    EXPECT_LE(span->valueStart, span->closeOffset);
    EXPECT_EQ(ExtractValue(m.text, *span), c.value);
  }
  // services was declared after m and so is destroyed first; clearing the pointer keeps m.text
  // from still referring to it when m is destroyed.
  m.text.services = nullptr;
}

const std::string kA = "<defName>PlantStrawberry</defName>";

// The cases without a value show that the search stays within the definition holding the first
// anchor and takes the tags byte for byte, with no blank or attribute. The zero-byte text states
// its length because of the embedded zero: 19 for the opening tag, 1, 10 for the name and 20 for
// the closing tag make 50. At kMaxValueBytes the value comes back whole; with one byte more, its
// first kCutValueLength characters do.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocateValueTest,
    testing::Values(
        LocateCase{"plain", kA + "<harvestedThingDef>RawBerries</harvestedThingDef>", true,
                   u"RawBerries"},
        LocateCase{"first_anchor_counts",
                   kA + "<harvestedThingDef>First</harvestedThingDef>" + kA +
                       "<harvestedThingDef>Second</harvestedThingDef>",
                   true, u"First"},
        LocateCase{"element_after_the_definition_ends",
                   kA + "<x/></ThingDef><defName>Other</defName>"
                        "<harvestedThingDef>Later</harvestedThingDef>",
                   false, u""},
        LocateCase{"tag_only_in_an_earlier_definition",
                   "<ThingDef><harvestedThingDef>RawBerries</harvestedThingDef></ThingDef>"
                   "<ThingDef>" +
                       kA + "</ThingDef>",
                   false, u""},
        LocateCase{
            "tag_before_the_anchor_in_its_definition",
            "<ThingDef><harvestedThingDef>RawBerries</harvestedThingDef>" + kA + "</ThingDef>",
            true, u"RawBerries"},
        LocateCase{"end_tag_of_another_element", kA + "<harvestedThingDef>X</li>", false, u""},
        LocateCase{"end_tag_of_a_longer_name",
                   kA + "<harvestedThingDef>X</harvestedThingDefs></harvestedThingDef>", false,
                   u""},
        LocateCase{"tag_with_attribute", kA + "<harvestedThingDef a=\"1\">X</harvestedThingDef>",
                   false, u""},
        LocateCase{"tag_with_blank", kA + "<harvestedThingDef >X</harvestedThingDef>", false, u""},
        LocateCase{"anchor_case",
                   "<defName>plantstrawberry</defName><harvestedThingDef>X"
                   "</harvestedThingDef>",
                   false, u""},
        LocateCase{"no_closing_tag", kA + "<harvestedThingDef>RawBerries", false, u""},
        LocateCase{"empty_value", kA + "<harvestedThingDef></harvestedThingDef>", true, u""},
        LocateCase{"blanks_kept", kA + "<harvestedThingDef> Raw\tBerries\n</harvestedThingDef>",
                   true, u" Raw\tBerries\n"},
        LocateCase{
            "longest_value_read_whole",
            kA + "<harvestedThingDef>" + std::string(kMaxValueBytes, 'v') + "</harvestedThingDef>",
            true, std::u16string(kMaxValueBytes, u'v')},
        LocateCase{"longer_value_cut_to_its_beginning",
                   kA + "<harvestedThingDef>" + std::string(kMaxValueBytes + 1, 'v') +
                       "</harvestedThingDef>",
                   true, std::u16string(kCutValueLength, u'v')},
        LocateCase{"zero_byte_before_value",
                   kA + std::string("<harvestedThingDef>\0RawBerries</harvestedThingDef>", 50),
                   false, u""}),
    [](const testing::TestParamInfo<LocateCase>& info) { return std::string(info.param.name); });

// Several game versions name the same definition differently: the most preferred name that the
// text holds decides, wherever it stands, and its definition alone gives the value.
TEST(LocateValueIn, ThePreferredAnchorDecides) {
  // In order of preference; anchorIndex in the cases below is a position in this list, or -1 when
  // neither name decides.
  const std::string_view anchors[] = {"<defName>PlantStrawberry</defName>",
                                      "<defName>Plant_Strawberry</defName>"};
  const auto def = [](std::string_view name, std::string_view harvest) {
    return "<ThingDef><defName>" + std::string(name) + "</defName><plant>" + std::string(harvest) +
           "</plant></ThingDef>";
  };
  const std::string exact = "<harvestedThingDef>RawBerries</harvestedThingDef>";
  const std::string other = "<harvestedThingDef>Chicken_Meat</harvestedThingDef>";
  // Its attribute keeps the opening tag from matching, so the definition that decides has no value
  // to give, and the search must not fall back to the other definition.
  const std::string refused = "<harvestedThingDef Inherit=\"False\">X</harvestedThingDef>";
  struct Case {
    std::string text;
    int anchorIndex;
    // Empty when no span is expected, which can go with an anchorIndex of 0 or 1: a definition was
    // chosen, but it gave no value.
    std::optional<std::u16string> value;
  } cases[] = {
      {"<Defs>" + def("Plant_Strawberry", other) + def("PlantStrawberry", exact) + "</Defs>", 0,
       u"RawBerries"},
      {"<Defs>" + def("PlantStrawberry", exact) + def("Plant_Strawberry", other) + "</Defs>", 0,
       u"RawBerries"},
      {"<Defs>" + def("Plant_Strawberry", other) + "</Defs>", 1, u"Chicken_Meat"},
      {"<Defs>" + def("Plant_Strawberry", other) + def("PlantStrawberry", refused) + "</Defs>", 0,
       std::nullopt},
      {"<Defs>" + def("Plant_Strawberry", other) + def("PlantStrawberry", "<label/>") + "</Defs>",
       0, std::nullopt},
      // Nested in a list item, the preferred name is no definition's own: the other decides.
      {"<Defs><ThingDef><li><defName>PlantStrawberry</defName>" + exact + "</li></ThingDef>" +
           def("Plant_Strawberry", other) + "</Defs>",
       1, u"Chicken_Meat"},
      {"<Defs>" + def("PlantPotato", exact) + "</Defs>", -1, std::nullopt},
      // A name in another spelling decides as its anchor would, and gives no value.
      {"<Defs>" + def(" PlantStrawberry ", other) + def("PlantStrawberry", exact) + "</Defs>", 0,
       std::nullopt},
      {"<Defs>" + def("Plant_Strawberry", exact) + def("Plant<!---->Strawberry", other) + "</Defs>",
       0, std::nullopt},
      {"<Defs>" + def(" Plant_Strawberry", other) + def("PlantStrawberry", exact) + "</Defs>", 0,
       u"RawBerries"},
      {"<Defs>" + def(" Plant_Strawberry", other) + def("Plant_Strawberry", exact) + "</Defs>", 1,
       std::nullopt},
  };
  FaultyFileServices services;
  for (const Case& c : cases) {
    MemoryText m(c.text);
    m.text.services = &services;
    const LocatedValue located =
        LocateValueIn(m.text, anchors, Strawberry().openTag, Strawberry().closeTag);
    EXPECT_EQ(located.anchorIndex, c.anchorIndex) << c.text;
    ASSERT_EQ(located.span.has_value(), c.value.has_value()) << c.text;
    if (located.span) {
      EXPECT_EQ(ExtractValue(m.text, *located.span), *c.value) << c.text;
    }
    m.text.services = nullptr;
  }
}

// Which forms of a defName element name the definition as the game reads it: comments and
// processing instructions dropped, CDATA taken as text, XML blanks trimmed, any tag blanks allowed.
TEST(LocateValue, NameInAnotherSpellingDecides) {
  const struct {
    std::string defName;
    bool names;
  } cases[] = {
      {"<defName >PlantStrawberry</defName>", true},
      {"<defName\tInherit=\"False\">PlantStrawberry</defName>", true},
      {"<defName>PlantStrawberry</defName \r\n>", true},
      {"<defName>\n\t PlantStrawberry\r\n</defName>", true},
      {"<defName><!-- a -->Plant<!---->Strawberry<!-- b --></defName>", true},
      {"<defName>Plant<?pi x?>Strawberry</defName>", true},
      {"<defName><![CDATA[ Plant]]><![CDATA[Strawberry]]> </defName>", true},
      {"<defName></defName><defName >PlantStrawberry</defName>", true},
      {"<defName>Plant Strawberry</defName >", false},
      {"<defName>PlantStrawberry\f</defName>", false},
      {"<defName>plantstrawberry </defName>", false},
      {"<defName> PlantStrawberr</defName>", false},
      {"<defName> PlantStrawberryX</defName>", false},
      {"<defName><b>PlantStrawberry</b></defName>", false},
      {"<defName>PlantStrawberry&#32;</defName>", false},
      {"<defName>PlantStrawberry</DefName >", false},
      {"<defName>PlantStrawberry</defNames>", false},
      {"<defNames >PlantStrawberry</defNames>", false},
      {"<defName/><label> PlantStrawberry </label>", false},
      {"<defName>PlantStrawberry<!-- </defName> --><x/></defName>", false},
      {"<defName><![CDATA[PlantStrawberry</defName>]]></defName>", false},
      {"<li><defName> PlantStrawberry</defName></li>", false},
  };
  // The definition under test comes first with the value X, and this exact one follows with
  // RawBerries. If the odd spelling names the definition, it decides and no value is given; if
  // not, the search passes on and finds RawBerries. X must come back in neither case.
  const std::string later = "<ThingDef>" + kA +
                            "<plant><harvestedThingDef>RawBerries</harvestedThingDef></plant>" +
                            "</ThingDef></Defs>";
  FaultyFileServices services;
  for (const auto& c : cases) {
    MemoryText m("<Defs><ThingDef>" + c.defName +
                 "<plant><harvestedThingDef>X</harvestedThingDef></plant></ThingDef>" + later);
    m.text.services = &services;
    const auto span = LocateValue(m.text, Strawberry());
    EXPECT_EQ(!span.has_value(), c.names) << c.defName;
    if (span) {
      EXPECT_EQ(ExtractValue(m.text, *span), u"RawBerries") << c.defName;
    }
    m.text.services = nullptr;
  }
}

// A page of memory followed by one that cannot be read: any byte read past the page faults.
class GuardedPage {
 public:
  // Takes two pages in one allocation and closes the second to all access, so the byte at base_ +
  // size_ faults. guarded_ stays false if either step fails, and the test checks it before it
  // writes to the page.
  GuardedPage() {
#ifdef _WIN32
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    size_ = info.dwPageSize;
    base_ = static_cast<char*>(
        VirtualAlloc(nullptr, 2 * size_, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    DWORD old = 0;
    guarded_ = base_ != nullptr && VirtualProtect(base_ + size_, size_, PAGE_NOACCESS, &old);
#else
    size_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* pages =
        mmap(nullptr, 2 * size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    base_ = pages == MAP_FAILED ? nullptr : static_cast<char*>(pages);
    guarded_ = base_ != nullptr && mprotect(base_ + size_, size_, PROT_NONE) == 0;
#endif
  }
  ~GuardedPage() {
    if (base_ == nullptr) return;
#ifdef _WIN32
    // MEM_RELEASE needs a size of 0 and frees the whole reservation, while munmap below must be
    // told the length of both pages.
    VirtualFree(base_, 0, MEM_RELEASE);
#else
    munmap(base_, 2 * size_);
#endif
  }
  GuardedPage(const GuardedPage&) = delete;
  GuardedPage& operator=(const GuardedPage&) = delete;

  bool guarded() const { return guarded_; }
  std::size_t size() const { return size_; }

  // `head`, blanks, then `tail` as the page's last bytes; the text is the whole page.
  void Hold(std::string_view head, std::string_view tail, DefText* text) {
    // Blanks wipe what the previous call left. The head and tail together must fit in one page,
    // and the text holds good until the next call or until the page is released.
    std::fill(base_, base_ + size_, ' ');
    std::copy(head.begin(), head.end(), base_);
    // The tail's last byte lands at base_ + size_ - 1, right before the closed page, so one byte
    // of lookahead is enough to fault.
    std::copy(tail.begin(), tail.end(), base_ + size_ - tail.size());
    text->view = base_;
    text->fileSize = static_cast<std::uint32_t>(size_);
    text->textLength = static_cast<std::int32_t>(size_);
  }

 private:
  char* base_ = nullptr;
  std::size_t size_ = 0;
  bool guarded_ = false;
};

// A text that ends in the first bytes of markup, with nothing readable after it (as a mapped file
// whose size is a multiple of the page size): the locate reads none of the bytes beyond it.
TEST(LocateValueIn, ReadsNothingPastATextEndingInMarkup) {
  GuardedPage page;
  ASSERT_TRUE(page.guarded());
  for (const DefToggle& row : g_toggles) {
    std::vector<std::string_view> anchors;
    for (const DefLayout& layout : LayoutsOf(row.id)) {
      if (std::find(anchors.begin(), anchors.end(), layout.anchor) == anchors.end()) {
        anchors.push_back(layout.anchor);
      }
    }
    const std::string anchor(row.anchor);
    // Strips the 9 bytes of the start tag and the 10 of the end tag, 19 together: an anchor of 34
    // bytes leaves a name of 15.
    const std::string name = anchor.substr(9, anchor.size() - 19);
    // Each head leaves the locate at another stage when the text runs out: before a definition,
    // after the name, inside the value, or inside a name written plainly, with a comment or as
    // CDATA.
    const std::string heads[] = {
        "<Defs>",
        "<Defs><ThingDef>" + anchor + "<plant>",
        "<Defs><ThingDef>" + anchor + std::string(row.openTag),
        "<Defs><ThingDef><defName>" + name,
        "<Defs><ThingDef><defName> " + name + " <!-- x -->",
        "<Defs><ThingDef><defName><![CDATA[" + name,
    };
    for (const std::string& head : heads) {
      // These begin a tag, an end tag, a comment or CDATA section, and a processing instruction,
      // so telling what follows would call for a byte behind the text.
      for (const std::string_view tail : {"<", "</", "<!", "<?"}) {
        DefText text;
        page.Hold(head, tail, &text);
        const LocatedValue located = LocateValueIn(text, anchors, row.openTag, row.closeTag);
        EXPECT_FALSE(located.span.has_value()) << head << " ... " << tail;
        EXPECT_FALSE(LocateValue(text, row).has_value()) << head << " ... " << tail;
      }
    }
  }
}

#ifndef _WIN32
// Decoded as UTF-8 the emoji is a surrogate pair: the cut keeps it whole or drops it.
TEST(ExtractValue, CutEndsOnAWholeCharacter) {
  // The emoji takes 4 bytes here and 2 units in UTF-16, at positions kCutValueLength - 1 and
  // kCutValueLength. A cut at kCutValueLength would keep its first half alone, so it is dropped
  // and one unit fewer remains. The w bytes push the value over kMaxValueBytes, without which
  // there would be no cut.
  MemoryText m(kA + "<harvestedThingDef>" + std::string(kCutValueLength - 1, 'v') +
               "\xF0\x9F\x98\x80" + std::string(kMaxValueBytes, 'w') + "</harvestedThingDef>");
  FaultyFileServices services;
  m.text.services = &services;
  const auto span = LocateValue(m.text, Strawberry());
  ASSERT_TRUE(span.has_value());
  EXPECT_TRUE(IsCutValue(*span));
  EXPECT_EQ(ExtractValue(m.text, *span), std::u16string(kCutValueLength - 1, u'v'));
  m.text.services = nullptr;
}
#endif

class OpenDefTextTest : public testing::Test {
 protected:
  // Locals of a test body are destroyed before these members, so services outlives a DefText that
  // points to it.
  GameFolder game;
  FaultyFileServices services;
};

TEST_F(OpenDefTextTest, OpensAndMeasuresTheText) {
  game.Write("a.xml", std::string("<x>abc\0tail", 11));
  DefText text;
  ASSERT_EQ(OpenDefText(u"a.xml", &text, services), DefOpenResult::Opened);
  EXPECT_EQ(text.fileSize, 11u);
  EXPECT_EQ(text.textLength, 6);
  EXPECT_EQ(services.held(), 3);
  ReleaseDefText(&text);
  EXPECT_EQ(services.held(), 0);
  ReleaseDefText(&text);  // a second release gives nothing back twice
  EXPECT_EQ(services.held(), 0);
}

TEST_F(OpenDefTextTest, PageSizedFileIsSearchedToItsLastByte) {
  // 4093 blanks and a three-byte tag fill 4096 bytes, a common page size, so with such pages the
  // mapping has no zero filler behind the last byte. The tag is found at 4093; a four-byte one
  // would end at 4097.
  std::string bytes(4096 - 3, ' ');
  bytes += "<b>";
  game.Write("page.xml", bytes);
  DefText text;
  ASSERT_EQ(OpenDefText(u"page.xml", &text, services), DefOpenResult::Opened);
  EXPECT_EQ(text.textLength, 4096);
  EXPECT_EQ(FindElement(text, "<b>", 0), 4093);
  EXPECT_EQ(FindElement(text, "<b>x", 0), -1);
}

TEST_F(OpenDefTextTest, OutcomesLeaveNothingHeld) {
  game.Write("empty.xml", "");
  std::filesystem::create_directories(game.PathOf("folder.xml"));
  DefText text;
  EXPECT_EQ(OpenDefText(u"missing.xml", &text, services), DefOpenResult::FileMissing);
  EXPECT_EQ(OpenDefText(u"no\\such\\folder.xml", &text, services), DefOpenResult::FileMissing);
  // An empty file leaves nothing to map, so this fails at the mapping; the file is read again
  // below to show that it was not grown.
  EXPECT_EQ(OpenDefText(u"empty.xml", &text, services), DefOpenResult::MapFailed);
  EXPECT_EQ(OpenDefText(u"folder.xml", &text, services), DefOpenResult::OpenFailed);
  EXPECT_EQ(services.held(), 0);
  EXPECT_EQ(game.Read("empty.xml"), "");
}

TEST_F(OpenDefTextTest, ReadOnlyFileCannotBeOpened) {
  game.Write("ro.xml", "<x/>");
  // Just the write bits go, so the owner can still read the file: OpenDefText must ask for write
  // access at once rather than leave the failure to a later save.
  std::filesystem::permissions(game.PathOf("ro.xml"),
                               std::filesystem::perms::owner_write |
                                   std::filesystem::perms::group_write |
                                   std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
  DefText text;
  EXPECT_EQ(OpenDefText(u"ro.xml", &text, services), DefOpenResult::OpenFailed);
  EXPECT_EQ(services.held(), 0);
}

TEST_F(OpenDefTextTest, HeldFileIsExclusive) {
  game.Write("held.xml", "<x/>");
  DefText first;
  ASSERT_EQ(OpenDefText(u"held.xml", &first, services), DefOpenResult::Opened);
  DefText second;
  EXPECT_EQ(OpenDefText(u"held.xml", &second, services), DefOpenResult::OpenFailed);
  ReleaseDefText(&first);
  EXPECT_EQ(OpenDefText(u"held.xml", &second, services), DefOpenResult::Opened);
}

TEST_F(OpenDefTextTest, FailedMappingGivesEverythingBack) {
  game.Write("a.xml", "<x/>");
  for (auto step : {testing_support::FaultStep::Mapping, testing_support::FaultStep::View}) {
    // A new instance per step, so held() counts this attempt alone, and faultHit() shows that the
    // chosen step was reached.
    FaultyFileServices faulty(step);
    DefText text;
    EXPECT_EQ(OpenDefText(u"a.xml", &text, faulty), DefOpenResult::MapFailed);
    EXPECT_TRUE(faulty.faultHit());
    EXPECT_EQ(faulty.held(), 0);
  }
}

TEST_F(OpenDefTextTest, FileThatVanishesAfterTheExistenceTestIsNotRecreated) {
  FaultyFileServices vanishing(testing_support::FaultStep::Vanished);
  DefText text;
  EXPECT_EQ(OpenDefText(u"gone.xml", &text, vanishing), DefOpenResult::FileMissing);
  EXPECT_TRUE(vanishing.faultHit());
  // An open that creates absent files would leave an empty one here.
  EXPECT_FALSE(game.Exists("gone.xml"));
}

}  // namespace
