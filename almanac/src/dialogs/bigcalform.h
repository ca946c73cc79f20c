// TBigCalForm ("Year's Calendar"): the twelve months of a year; a double-click picks a day.
#pragma once

#include <optional>

#include "classlib/forms.h"
#include "classlib/stdctrls.h"
#include "controls/yearcal.h"
#include "dialogs/calform.h"

namespace orvia {

class TBigCalForm : public cl::TForm {
 public:
  TBigCalForm(cl::TComponent* owner, TDialogDate start);
  TDRYearCal* BigCal = nullptr;
  cl::TLabel* YearBanner = nullptr;
  cl::TSpeedButton* PrevYrBtn = nullptr;
  cl::TSpeedButton* NextYrBtn = nullptr;
  cl::TSpeedButton* CurrentYrBtn = nullptr;
  cl::TSpeedButton* CloseBtn = nullptr;
  TDialogDate Chosen() const { return chosen_; }

  void FormCreate(cl::TObject* sender);
  // Ten years at a time with Shift; the years stay within 1800 to 9999.
  void NextYear(bool shift);
  void PreviousYear(bool shift);
  void CurrentYear();
  void BigCalDblClick(cl::TObject* sender, yearcal::TYmd date);

 protected:
  void ReadFormData() override;

 private:
  void ShowYear(int year);
  TDialogDate start_, chosen_;
};

std::optional<TDialogDate> RunBigCalForm(cl::TComponent* owner, TDialogDate start);

}  // namespace orvia
