// TResetForm: the advanced start-up (fade speed, clearing the background, resetting the place) and
// the debugging report.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "classlib/comctrls.h"
#include "classlib/forms.h"
#include "classlib/stdctrls.h"

namespace orvia {

struct TResetInput {
  int32_t FadeSpeed = 16;  // the stored speed; shown within 1..64
  std::string Report;      // BuildDebugReport's text
};

struct TResetResult {
  int32_t FadeSpeed = 16;
  bool ClearBackground = false;
  bool GeographicReset = false;
};

class TResetForm : public cl::TForm {
 public:
  TResetForm(cl::TComponent* owner, TResetInput in) : cl::TForm(owner), in_(std::move(in)) {}
  cl::TLabel *FadeLbl = nullptr, *SlowLbl = nullptr, *FastLbl = nullptr, *FormFadeAmt = nullptr;
  cl::TTrackBar* Fadebar1 = nullptr;
  cl::TButton* DefFadeBtn = nullptr;
  cl::TCheckBox* VideoBox = nullptr;
  cl::TLabel* VideoLbl = nullptr;
  cl::TCheckBox* LatLongBox = nullptr;
  cl::TLabel* LatLongLbl = nullptr;
  cl::TLabel* DBugLbl = nullptr;
  cl::TMemo* DBugMemo = nullptr;
  cl::TButton* CopyBtn = nullptr;
  cl::TButton* OkBtn = nullptr;
  // Set by "Continue Startup >".
  std::optional<TResetResult> Result;

  void FormCreate(cl::TObject* sender);
  void Fadebar1Change(cl::TObject* sender);
  void DefFadeBtnClick(cl::TObject* sender);
  void CopyBtnClick(cl::TObject* sender);
  void OkBtnClick(cl::TObject* sender);

 protected:
  void ReadFormData() override;

 private:
  TResetInput in_;
};

// The read-out of a speed: three digits ("%.3d").
std::string FadeReadout(int speed);

// Shows the dialog modally; the result of "Continue Startup >", none when it was closed otherwise.
std::optional<TResetResult> RunResetForm(const TResetInput& in);

}  // namespace orvia
