// What the probe and the toggle action need of the dialog that shows them. The Windows dialog
// implements it; the command line and the tests use the result-returning functions instead or
// record the calls.
#pragma once

#include <cstdint>
#include <string_view>

class DialogServices {
 public:
  // The text of the control with this identifier (a row's status label).
  virtual void SetStatusText(std::int32_t controlId, std::u16string_view text) = 0;
  // A message box with an OK button; returns once the user has closed it.
  virtual void ShowMessage(std::u16string_view text) = 0;
  // A message box with the information icon and an OK button; returns once it is closed.
  virtual void ShowInformation(std::u16string_view text) = 0;
  // Whether the game's program is running now (GameRunsHere); asked once per press.
  virtual bool GameRunning() = 0;
  // Ends the dialog with the cancel result.
  virtual void CancelDialog() = 0;

 protected:
  ~DialogServices() = default;
};
