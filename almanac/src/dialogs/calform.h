// TCalForm ("Jump to a Date."): a month calendar with Ok and Cancel; TBigCalForm: a whole year, a
// double-click picks a day. Both open on a date and return the chosen one.
#pragma once

#include <cstdint>
#include <optional>

#include "classlib/forms.h"
#include "classlib/stdctrls.h"
#include "controls/ncalendar.h"

namespace orvia {

struct TDialogDate {
  int32_t Month = 0, Day = 0, Year = 0;
};

class TCalForm : public cl::TForm {
 public:
  TCalForm(cl::TComponent* owner, TDialogDate start);
  TNCalendar* NCalendar1 = nullptr;
  cl::TButton* OkBtn = nullptr;
  cl::TButton* CanBtn = nullptr;
  // The calendar's date, read by Ok and the double-click.
  TDialogDate Chosen() const { return chosen_; }

  void FormCreate(cl::TObject* sender);
  void OkBtnClick(cl::TObject* sender);
  void NCalendar1DblClick(cl::TObject* sender);

 protected:
  void ReadFormData() override;

 private:
  void ReadCalendar();
  TDialogDate start_, chosen_;
};

// Shows the date calendar on start; the chosen date after Ok or a double-click, none after Cancel.
std::optional<TDialogDate> RunCalForm(cl::TComponent* owner, TDialogDate start);

}  // namespace orvia
