// TMHForm ("Moonlight Hours Table"): the morning and evening hours of the day as pictures of the
// sky (dark, daylight, Moon up, Sun rising or setting), each with its hint.
#pragma once

#include <array>
#include <cstdint>

#include "classlib/forms.h"
#include "classlib/stdctrls.h"
#include "dialogs/mhform_rules.h"

namespace orvia {

struct TMoonlightDialogInput {
  TMoonlightInputs Hours;
  uint8_t MoonPhaseIndex = 0;
};

class TMHForm : public cl::TForm {
 public:
  TMHForm(cl::TComponent* owner, TMoonlightDialogInput input);
  // Morn1 .. Morn7 (hours 0-6) and Eve1 .. Eve7 (hours 17-23).
  std::array<cl::TImage*, 7> Morn{};
  std::array<cl::TImage*, 7> Eve{};
  cl::TButton* OkBtn = nullptr;
  const THourSlots& Slots() const { return slots_; }

  void FormCreate(cl::TObject* sender);
  void FormKeyPress(cl::TObject* sender, char& key);

 protected:
  void ReadFormData() override;

 private:
  TMoonlightDialogInput input_;
  THourSlots slots_{};
};

// Shows the table modally; its only result is OK.
void ShowMoonlightHours(cl::TComponent* owner, const TMoonlightDialogInput& input);

}  // namespace orvia
