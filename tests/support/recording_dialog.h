// A DialogServices that remembers what the core asked of it, in order.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "patch/dialog_services.h"

namespace testing_support {

// Stands in for the real dialog so that a test can check afterwards what was asked of it. Calls
// are stored in public fields that the test reads directly, and GameRunning answers from a field
// that the test sets beforehand.
class RecordingDialog final : public DialogServices {
 public:
  void SetStatusText(std::int32_t controlId, std::u16string_view text) override {
    labels[controlId] = std::u16string(text);
    labelSets.push_back(controlId);
  }
  void ShowMessage(std::u16string_view text) override { messages.emplace_back(text); }
  void ShowInformation(std::u16string_view text) override { informations.emplace_back(text); }
  bool GameRunning() override {
    ++gameRunningAsked;
    return gameRunning;
  }
  void CancelDialog() override { ++cancels; }

  // Keeps the latest text per control, while labelSets also keeps repeats and their order.
  std::map<std::int32_t, std::u16string> labels;
  std::vector<std::int32_t> labelSets;
  std::vector<std::u16string> messages;
  std::vector<std::u16string> informations;
  bool gameRunning = false;  // what GameRunning answers
  int gameRunningAsked = 0;
  int cancels = 0;
};

}  // namespace testing_support
