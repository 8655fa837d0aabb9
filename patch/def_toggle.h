// The five changes Quillet can make, and every text the dialog shows for them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

enum class ToggleId : int {
  StrawberryHarvest = 0,
  PotatoHarvest = 1,
  GeneratorFuel = 2,
  GeneratorPower = 3,
  SteelFlammability = 4,
};

inline constexpr int kToggleCount = 5;

// One catalogue row. Byte texts are string views over literals, so they carry their length.
struct DefToggle {
  ToggleId id;
  std::int32_t buttonId;
  std::int32_t statusId;
  int captionText;
  std::u16string_view defPathW;
  std::string_view defPathA;
  // Beside the definitions file, named so that the game never reads it as one.
  std::u16string_view tempPathW;
  std::string_view tempPathA;
  std::string_view anchor;
  std::string_view openTag;
  std::string_view closeTag;
  std::string_view normalValueA;
  std::u16string_view normalValueW;
  std::string_view modifiedValueA;
  std::u16string_view modifiedValueW;
  int modifiedText;
  // The temporary path of earlier versions (".xml" at its end for most rows, so the game read a
  // leftover of it as one more definitions file); removed as a leftover like the current one.
  std::u16string_view formerTempPathW;
};

extern const std::array<DefToggle, kToggleCount> g_toggles;

inline constexpr int kTextCount = 11;
inline constexpr int kNormalText = 5;
extern const std::array<std::u16string, kTextCount> g_texts;

inline const DefToggle& ToggleOf(ToggleId id) { return g_toggles[static_cast<int>(id)]; }

// What the user reads when an operation cannot go ahead, in one place.
enum class MessageId : int {
  FileMissing = 0,     // the definitions file is not there
  OpenFailed = 1,      // it is there but cannot be opened for exclusive reading and writing
  ValueNotFound = 2,   // a press found no value to change (or an empty file)
  WriteFailed = 3,     // the new content could not be put in place; the old file stays
  StatusNotFound = 4,  // the label of a row whose value a probe could not find
};
inline constexpr int kMessageCount = 5;
extern const std::array<std::u16string_view, kMessageCount> g_messages;

inline std::u16string_view MessageText(MessageId id) { return g_messages[static_cast<int>(id)]; }
