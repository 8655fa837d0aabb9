// LocateValue against memmem over the same bytes, and SpliceValue against memcpy of the same
// byte count, on synthetic definition texts with the target near the end.
#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "patch/def_replace.h"
#include "patch/def_text.h"
#include "patch/def_toggle.h"

namespace {

const DefToggle& Potato() { return ToggleOf(ToggleId::PotatoHarvest); }

// A resource definition in the game's style: many short elements, so "<" is frequent, and no
// harvestedThingDef, so a search for its closing tag has to run to the target.
std::string FillerDef(int n) {
  // The number goes into the name, label and texture path, so no two definitions are equal, and a
  // definition grows as its number gains digits. The caller therefore measures each one.
  const std::string id = std::to_string(n);
  return "\t<ThingDef ParentName=\"ResourceBase\">\n"
         "\t\t<defName>Resource" +
         id +
         "</defName>\n"
         "\t\t<label>resource " +
         id +
         "</label>\n"
         "\t\t<description>A common material, worked into walls, furniture and tools. It stacks "
         "well and keeps for years when stored out of the rain.</description>\n"
         "\t\t<graphicData>\n"
         "\t\t\t<texPath>Things/Item/Resource/Resource" +
         id +
         "</texPath>\n"
         "\t\t\t<graphicClass>Graphic_StackCount</graphicClass>\n"
         "\t\t</graphicData>\n"
         "\t\t<statBases>\n"
         "\t\t\t<MarketValue>1.9</MarketValue>\n"
         "\t\t\t<MaxHitPoints>100</MaxHitPoints>\n"
         "\t\t\t<Mass>0.5</Mass>\n"
         "\t\t\t<Flammability>0.4</Flammability>\n"
         "\t\t\t<DeteriorationRate>0.5</DeteriorationRate>\n"
         "\t\t</statBases>\n"
         "\t\t<stackLimit>75</stackLimit>\n"
         "\t\t<thingCategories>\n"
         "\t\t\t<li>ResourcesRaw</li>\n"
         "\t\t</thingCategories>\n"
         "\t\t<comps>\n"
         "\t\t\t<li Class=\"CompProperties_Forbiddable\" />\n"
         "\t\t</comps>\n"
         "\t</ThingDef>\n";
}

// It has to contain what the potato toggle looks for, its closeTag included: LocateValue and
// memmem both search for it here. It also closes the Defs element that DefinitionsText opens.
constexpr std::string_view kTarget =
    "\t<ThingDef ParentName=\"CultivatedPlantBase\">\n"
    "\t\t<defName>PlantPotato</defName>\n"
    "\t\t<label>potato plant</label>\n"
    "\t\t<plant>\n"
    "\t\t\t<growDays>5.8</growDays>\n"
    "\t\t\t<harvestedThingDef>RawPotatoes</harvestedThingDef>\n"
    "\t\t\t<harvestYield>11</harvestYield>\n"
    "\t\t</plant>\n"
    "\t</ThingDef>\n"
    "</Defs>\n";

// Exactly `size` bytes: filler definitions, blank lines, then the target as the last definition.
const std::string& DefinitionsText(std::size_t size) {
  // Kept for the whole run, because a benchmark function may be called several times per size and
  // a text can take 256 MiB. Map entries stay in place when others are added, so the returned
  // references remain valid.
  static std::map<std::size_t, std::string> texts;
  auto& text = texts[size];
  // A finished text ends with kTarget and so is not empty: empty means that the line above has
  // just created the entry.
  if (!text.empty()) return text;
  text.reserve(size);
  text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Defs>\n";
  // Whole definitions only: one cut short would leave its elements open around the target.
  for (int n = 0;; ++n) {
    const std::string def = FillerDef(n);
    // Room for the target is held back on every pass, so the resize below only ever lengthens the
    // text, provided that `size` holds at least the header and the target.
    if (text.size() + def.size() + kTarget.size() > size) break;
    text += def;
  }
  // The newlines fill a gap shorter than the definition that no longer fitted. For 65536 bytes the
  // text is brought to 65536 - kTarget.size(), and appending the target makes it 65536 again.
  text.resize(size - kTarget.size(), '\n');
  text += kTarget;
  return text;
}

// A DefText over bytes in memory; with no file services there is nothing for it to release.
void ViewBytes(const std::string& bytes, DefText* text) {
  text->view = bytes.data();
  text->fileSize = static_cast<std::uint32_t>(bytes.size());
  text->textLength = static_cast<std::int32_t>(bytes.size());
}

void BM_LocateValue(benchmark::State& state) {
  const std::string& bytes = DefinitionsText(static_cast<std::size_t>(state.range(0)));
  DefText text;
  ViewBytes(bytes, &text);
  // The text is built and viewed before the loop, so only the search is timed.
  for (auto _ : state) {
    auto span = LocateValue(text, Potato());
    benchmark::DoNotOptimize(span);
    if (!span) state.SkipWithError("value not located");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(bytes.size()));
}

// The baseline looks for the toggle's closing tag as plain bytes. Its rate is also figured over
// the whole text, so it compares directly with that of BM_LocateValue.
void BM_Memmem(benchmark::State& state) {
  const std::string& bytes = DefinitionsText(static_cast<std::size_t>(state.range(0)));
  const std::string_view tag = Potato().closeTag;
  for (auto _ : state) {
    const void* hit = memmem(bytes.data(), bytes.size(), tag.data(), tag.size());
    benchmark::DoNotOptimize(hit);
    if (hit == nullptr) state.SkipWithError("tag not found");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(bytes.size()));
}

// PrepareSplice fills this by position, so the order of the members matters. `bytes` refers to the
// cached text; only `destination` is owned.
struct SpliceInput {
  const std::string& bytes;
  ValueSpan span;
  std::string_view value;
  std::size_t byteCount;
  std::unique_ptr<char[]> destination;
};

SpliceInput PrepareSplice(std::size_t size) {
  const std::string& bytes = DefinitionsText(size);
  DefText text;
  ViewBytes(bytes, &text);
  const ValueSpan span = *LocateValue(text, Potato());
  const std::string_view value = Potato().modifiedValueA;
  // The length of the result: all before the old value, the new value, and the rest from
  // closeOffset on. In a 1000-byte text with valueStart 900, closeOffset 902 and a 3-byte value,
  // that is 900 + 3 + 98 = 1001.
  const std::size_t byteCount =
      static_cast<std::size_t>(span.valueStart) + value.size() + (bytes.size() - span.closeOffset);
  auto destination = std::make_unique<char[]>(byteCount + 1);  // zeroed: every page is touched
  return {bytes, span, value, byteCount, std::move(destination)};
}

void BM_SpliceValue(benchmark::State& state) {
  SpliceInput in = PrepareSplice(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    // The tail that byteCount counts starts at closeOffset, so closeOffset - 1 is the last byte
    // before it. Each iteration writes the same buffer again, which keeps allocation out of the
    // figure.
    char* out =
        SpliceValue(in.bytes.data(), in.value.data(), in.span.valueStart, in.span.closeOffset - 1,
                    in.destination.get(), static_cast<std::int32_t>(in.bytes.size()),
                    static_cast<std::int32_t>(in.value.size()));
    benchmark::DoNotOptimize(out);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(in.byteCount));
}

// The same preparation as for BM_SpliceValue gives an equal byte count and an already touched
// destination, so the two rates differ by what splicing costs over a plain copy.
void BM_Memcpy(benchmark::State& state) {
  SpliceInput in = PrepareSplice(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    std::memcpy(in.destination.get(), in.bytes.data(), in.byteCount);
    benchmark::DoNotOptimize(in.destination.get());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(in.byteCount));
}

// What the new-content buffer costs before a byte is spliced: fresh memory, touched once.
void BM_FreshBuffer(benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    // Allocated and freed inside the loop, because that cost is the one measured. Without the
    // zeroing of make_unique, the memset is the first write to the buffer.
    auto buffer = std::make_unique_for_overwrite<char[]>(size);
    std::memset(buffer.get(), 1, size);
    benchmark::DoNotOptimize(buffer.get());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(size));
}

constexpr std::int64_t kKiB = 1024, kMiB = 1024 * kKiB;

// The sizes must stay below 2 GiB for the 32-bit lengths in ViewBytes and BM_SpliceValue.
void Sizes(benchmark::internal::Benchmark* b) { b->Arg(64 * kKiB)->Arg(8 * kMiB)->Arg(256 * kMiB); }

BENCHMARK(BM_LocateValue)->Apply(Sizes);
BENCHMARK(BM_Memmem)->Apply(Sizes);
BENCHMARK(BM_SpliceValue)->Apply(Sizes);
BENCHMARK(BM_Memcpy)->Apply(Sizes);
// Rated by elapsed time instead of the CPU time that the other benchmarks use.
BENCHMARK(BM_FreshBuffer)->Arg(64 * kMiB)->UseRealTime();

}  // namespace

// Defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
