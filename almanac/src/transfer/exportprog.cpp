#include "exportprog.h"

#include <string>

#include <windows.h>

#include "drawing/canvasdraw.h"
#include "home.h"

namespace orvia {

void TExportProgForm::ReadFormData() {
  SetName("ExportProgForm");
  SetCaption("Creating Cache Files");
  SetBorderStyle(cl::TFormBorderStyle::bsDialog);
  BorderIcons = 0;
  Position = cl::TPosition::poOwnerFormCenter;
  SetClientSize(300, 72);
  SyncMsg1 = new cl::TLabel(this);
  SyncMsg1->SetName("SyncMsg1");
  SyncMsg1->SetBounds(12, 10, 276, 16);
  SyncMsg1->Font().SetColor(static_cast<cl::TColor>(0xFFFFFF));
  SyncMsg1->SetParent(this);
  // The bar gets its place before its window is made: it is made there.
  ExportProgBar = new cl::TProgressBar(this);
  ExportProgBar->SetName("ExportProgBar");
  ExportProgBar->SetBounds(12, 36, 276, 20);
  ExportProgBar->Step = 1;
  ExportProgBar->SetParent(this);
  OnCreate = [this](cl::TObject*) {
    SyncMsg1->SetCaption("Writing Cache Files for " + std::to_string(year_) + "...");
  };
  OnPaint = [this](cl::TObject*) {
    RECT r = ClientRect();
    PaintFormBackground(Canvas(), ClientWidth(), ClientHeight(), r, 0, false);
  };
}

}  // namespace orvia

namespace orvia {

void TProgressWindowHost::ShowProgress(int year, int max) {
  form_ = cl::TCustomForm::Make<TExportProgForm>(owner_, year);
  form_->Show();
  form_->Update();
  ProcessMessages();
  form_->ExportProgBar->SetMax(max);
}

void TProgressWindowHost::StepProgress() {
  if (form_) form_->ExportProgBar->StepIt();
}

void TProgressWindowHost::FreeProgress() { form_.reset(); }

void TProgressWindowHost::ProcessMessages() {
  if (cl::Application()) cl::Application()->ProcessMessages();
}

std::string TProgressWindowHost::ProgramFolder() { return kev::GetModulePath(nullptr); }

void TProgressWindowHost::ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  MessageBoxA(nullptr, text.c_str(), caption.c_str(), flags);
}

}  // namespace orvia
