// What every table of texts shares: entries indexed by their id, and the regional variant that
// holds only what differs from its base language.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

namespace text_table_detail {
// Not constexpr: a constant evaluation that reaches it fails to compile.
inline void VariantChangesNothing() {}
inline void VariantChangesOneTextTwice() {}
}  // namespace text_table_detail

// `base`'s entries, with `changes` in place of the ones they name. Evaluated as a constant (as the
// tables are), a change that repeats its base's text or names a text twice does not compile: a
// variant holds only what differs.
template <typename Entry, std::size_t N>
constexpr std::array<Entry, N> WithChanges(const std::array<Entry, N>& base,
                                           std::initializer_list<Entry> changes) {
  std::array<Entry, N> table = base;
  std::array<bool, N> changed{};
  for (const Entry& change : changes) {
    const auto index = static_cast<std::size_t>(change.id);
    if (changed[index]) text_table_detail::VariantChangesOneTextTwice();
    if (base[index].text == change.text) text_table_detail::VariantChangesNothing();
    changed[index] = true;
    table[index] = change;
  }
  return table;
}

// Whether a table holds every text, each at its id's place.
template <typename Entry, std::size_t N>
constexpr bool InIdOrder(const std::array<Entry, N>& entries) {
  for (std::size_t i = 0; i < N; ++i) {
    if (static_cast<std::size_t>(entries[i].id) != i || entries[i].text.empty()) return false;
  }
  return true;
}

// Whether every table of a list holds every text, each at its id's place.
template <typename Table, std::size_t N>
constexpr bool EveryTableInIdOrder(const std::array<Table, N>& tables) {
  for (const Table& table : tables) {
    if (!InIdOrder(table.entries)) return false;
  }
  return true;
}
