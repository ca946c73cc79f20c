// TAboutForm: the about box over its full-screen dimming backdrop TBgForm.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "classlib/forms.h"
#include "classlib/stdctrls.h"

namespace orvia {

// The backdrop: borderless, black, alpha 150, over the whole primary screen at (0, 0).
class TBgForm : public cl::TForm {
 public:
  using cl::TForm::TForm;
  void FormCreate(cl::TObject* sender);

 protected:
  void ReadFormData() override;
};

struct TAboutInput {
  std::string ProductVersion;  // ORVIA.EXE's product version
  std::string OrviaBuild;      // its build number
  std::string KevrantBuild;    // the library's
  bool ShiftHeld = false;      // shows the build lines at once
  std::string WebAddress;      // the product's address, shown and opened
  std::function<bool(const std::string&)> OpenAddress;
};

class TAboutForm : public cl::TForm {
 public:
  TAboutForm(cl::TComponent* owner, TAboutInput in) : cl::TForm(owner), in_(std::move(in)) {}
  cl::TLabel *NameLbl = nullptr, *DescLbl = nullptr;
  cl::TLabel *VersionLbl = nullptr, *BuildLbl = nullptr, *DLLLbl = nullptr, *EVALabel = nullptr;
  cl::TLabel* WebURL = nullptr;
  cl::TButton* OkBtn = nullptr;
  TBgForm* Backdrop = nullptr;

  void FormCreate(cl::TObject* sender);
  void OkBtnClick(cl::TObject* sender);
  void VersionLblClick(cl::TObject* sender);
  void VersionLblMouseEnter(cl::TObject* sender);
  void VersionLblMouseLeave(cl::TObject* sender);
  void WebURLClick(cl::TObject* sender);
  void WebURLMouseEnter(cl::TObject* sender);
  void WebURLMouseLeave(cl::TObject* sender);
  void FormClick(cl::TObject* sender);

 protected:
  void ReadFormData() override;

 private:
  void ShowBuilds(bool on);
  TAboutInput in_;
  std::string orviaBuild_, kevrantBuild_;
  bool nextClickShows_ = true;
};

// Shows the about box modally, its backdrop first; both are gone when it returns.
void RunAboutBox(const TAboutInput& in);

}  // namespace orvia
