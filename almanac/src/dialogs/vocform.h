// TVOCForm: the void-of-course table of the library in a memo, the present moment highlighted.
#pragma once

#include <functional>

#include "classlib/forms.h"
#include "classlib/stdctrls.h"
#include "dialogs/vocform_rules.h"
#include "transfer/copytext.h"

namespace orvia {

struct TVocDialogInput {
  // The second and third outputs of GetEventsAndVOC.
  bool MoonVoidNow = false, TableOutOfDate = false;
  // The memo click when no table is installed: opens the product's web site.
  std::function<void()> OpenProductSite;
  // The date and time texts in the user's formats; the platform's when null.
  TPageDates* Dates = nullptr;
};

class TVOCForm : public cl::TForm {
 public:
  TVOCForm(cl::TComponent* owner, TVocDialogInput input);
  cl::TMemo* VOCMemo = nullptr;
  cl::TButton* VOCTZBtn = nullptr;
  cl::TButton* OkBtn = nullptr;
  // What the memo shows, and the header of the table read.
  const TVocMemo& Memo() const { return memo_; }
  const TVocHeader& Header() const { return header_; }
  bool TableLoaded() const { return loaded_; }

  void FormCreate(cl::TObject* sender);
  void VOCMemoClick(cl::TObject* sender);
  void VOCTZBtnClick(cl::TObject* sender);
  void ShowMemoView();

 protected:
  void ReadFormData() override;

 private:
  TVocDialogInput input_;
  TVocMemo memo_;
  TVocHeader header_;
  bool loaded_ = false;
};

// Shows the table modally (its only result is OK) and frees it.
void ShowVocTable(cl::TComponent* owner, const TVocDialogInput& input);

}  // namespace orvia
