// The progress window of the handheld cache export.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "classlib/comctrls.h"
#include "classlib/forms.h"
#include "classlib/stdctrls.h"
#include "handheldcmd.h"

namespace orvia {

class TExportProgForm : public cl::TForm {
 public:
  // The year being exported, shown in the message.
  TExportProgForm(cl::TComponent* owner, int32_t year) : cl::TForm(owner), year_(year) {}
  cl::TLabel* SyncMsg1 = nullptr;
  cl::TProgressBar* ExportProgBar = nullptr;

 protected:
  void ReadFormData() override;

 private:
  int32_t year_;
};

// The parts of the transfer host every window shares: the progress form owned by Owner, the
// application's message pump, the program folder and message boxes without owner.
class TProgressWindowHost : public TTransferHost {
 public:
  explicit TProgressWindowHost(cl::TComponent* owner) : owner_(owner) {}
  void ShowProgress(int year, int max) override;
  void StepProgress() override;
  void FreeProgress() override;
  void ProcessMessages() override;
  std::string ProgramFolder() override;
  void ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
  TExportProgForm* ProgressForm() const { return form_.get(); }

 private:
  cl::TComponent* owner_;
  std::unique_ptr<TExportProgForm, cl::TComponentDeleter> form_;
};

}  // namespace orvia
