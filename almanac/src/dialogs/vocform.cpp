#include "vocform.h"

#include <windows.h>

#include <memory>

#include "dialogs/dialogframe.h"
#include "dialogs/vocdetailsform.h"
#include "library/kevrant_api.h"

namespace orvia {

TVOCForm::TVOCForm(cl::TComponent* owner, TVocDialogInput input) : cl::TForm(owner), input_(std::move(input)) {}

void TVOCForm::ReadFormData() {
  SetUpDialogForm(*this, "VOCForm", "Moon Void of Course Table.", 440, 372);
  VOCMemo = new cl::TMemo(this);
  VOCMemo->SetName("VOCMemo");
  VOCMemo->SetParent(this);
  VOCMemo->SetBounds(10, 10, 420, 312);
  VOCMemo->SetReadOnly(true);
  VOCMemo->ScrollBars = cl::TScrollStyle::ssVertical;
  VOCMemo->HideSelection = false;
  VOCMemo->SetParentFont(false);
  VOCMemo->Font().SetName("Tahoma");
  VOCMemo->Font().SetSize(10);
  VOCMemo->OnClick = [this](cl::TObject* s) { VOCMemoClick(s); };
  VOCTZBtn = AddDialogButton(*this, "VOCTZBtn", "Table Details", 10, 334, 110, cl::mrNone);
  VOCTZBtn->OnClick = [this](cl::TObject* s) { VOCTZBtnClick(s); };
  OkBtn = AddDialogButton(*this, "OkBtn", "Ok", 350, 334, 80, cl::mrOk);
  OkBtn->SetDefault(true);
  OkBtn->Cancel = true;
  OnCreate = [this](cl::TObject* s) { FormCreate(s); };
}

void TVOCForm::FormCreate(cl::TObject*) {
  // The library's current date (GetCurDate) with the machine's time of day.
  TPageDates& dates = input_.Dates ? *input_.Dates : SystemPageDates();
  SYSTEMTIME now;
  GetLocalTime(&now);
  std::string nowLine = VocNowLine(dates.CurrentLongDate(), dates.ShortTime(now.wHour, now.wMinute));

  // Released on every way out of this routine.
  auto table = std::make_unique<TVOCTable>();
  int32_t count = 0, firstRow = 0, currentRow = 0;
  uint8_t voidNow = 0;
  bool loaded = (Kevrant->GetVOCTable(table.get(), &count, &firstRow, &currentRow, &voidNow) & 0xFF) != 0;
  TVocTableRead read = ReadVocTable(*table, loaded, count, firstRow, currentRow, voidNow);
  table.reset();

  loaded_ = loaded;
  if (loaded) header_ = VocHeader(read);
  memo_ = BuildVocMemo(read, nowLine, input_.MoonVoidNow, input_.TableOutOfDate);
  // The alignment re-creates the window: it comes before the text, the scroll and the selection.
  VOCMemo->SetAlignment(memo_.Centred ? cl::TAlignment::taCenter : cl::TAlignment::taLeftJustify);
  VOCMemo->SetColor(memo_.BackColor);
  VOCMemo->Font().SetColor(memo_.FontColor);
  std::string text;
  for (size_t i = 0; i < memo_.Lines.size(); ++i) text += (i ? "\r\n" : "") + memo_.Lines[i];
  VOCMemo->SetText(text);
  ShowMemoView();
  VOCTZBtn->SetEnabled(loaded);
}

// The scroll by the first-row mark, then the highlighted now line.
void TVOCForm::ShowMemoView() {
  if (memo_.ScrollLines > 0) VOCMemo->ScrollLines(memo_.ScrollLines);
  if (memo_.NowIndex >= 0) {
    VOCMemo->SetSelStart(memo_.SelStart);
    VOCMemo->SetSelLength(memo_.SelLength);
  }
}

void TVOCForm::VOCMemoClick(cl::TObject*) {
  if (!loaded_ && input_.OpenProductSite) input_.OpenProductSite();
}

void TVOCForm::VOCTZBtnClick(cl::TObject*) {
  auto details = cl::TCustomForm::Make<TVOCDetailsForm>(this, VocDetailsFromHeader(header_));
  details->ShowModal();
}

void ShowVocTable(cl::TComponent* owner, const TVocDialogInput& input) {
  auto form = cl::TCustomForm::Make<TVOCForm>(owner, input);
  form->ShowModal();
}

}  // namespace orvia
