#include "webviewerform.h"

#include <windows.h>

namespace orvia {

TWebViewerForm::TWebViewerForm(cl::TComponent* owner, const std::string& address)
    : cl::TForm(owner), address_(address) {}

void TWebViewerForm::ReadFormData() {
  SetName("WebViewerForm");
  SetCaption("Veltrane Reference Bookshelf.");
  Position = cl::TPosition::poOwnerFormCenter;
  SetClientSize(760, 560);
  WebBrowser1 = new cl::TWebBrowser(this);
  WebBrowser1->SetName("WebBrowser1");
  WebBrowser1->SetAlign(cl::TAlign::alClient);
  WebBrowser1->SetParent(this);
}

bool TWebViewerForm::NavigateToAddress() {
  if (!WebBrowser1->Available()) return false;
  const int n = MultiByteToWideChar(CP_ACP, 0, address_.data(), static_cast<int>(address_.size()), nullptr, 0);
  std::wstring wide(n > 0 ? n : 0, L'\0');
  if (n > 0) MultiByteToWideChar(CP_ACP, 0, address_.data(), static_cast<int>(address_.size()), wide.data(), n);
  WebBrowser1->Navigate(wide);
  return true;
}

void RunWebViewer(cl::TComponent* owner, const TWebViewerInput& input) {
  auto form = cl::TCustomForm::Make<TWebViewerForm>(owner, input.Address);
  if (form->NavigateToAddress()) {
    form->ShowModal();
    return;
  }
  form.reset();
  if (input.OpenInstead) input.OpenInstead();
}

}  // namespace orvia
