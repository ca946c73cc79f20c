#include "dialogs/proxyform.h"

#include "drawing/canvasdraw.h"

namespace orvia {

namespace {

cl::TLabel* WhiteLabel(cl::TForm* form, const char* name, int top, int height, const std::string& text) {
  auto* l = new cl::TLabel(form);
  l->SetName(name);
  l->SetParent(form);
  l->SetAutoSize(false);
  l->SetWordWrap(true);
  l->SetBounds(16, top, 368, height);
  l->Font().SetColor(cl::clWhite);
  l->SetCaption(text);
  return l;
}

}  // namespace

void TProxyForm::ReadFormData() {
  SetName("ProxyForm");
  SetCaption("Veltrane Internet Update Error");
  SetBorderStyle(cl::TFormBorderStyle::bsDialog);
  Position = cl::TPosition::poScreenCenter;
  SetClientSize(400, 232);
  Label1 = WhiteLabel(this, "Label1", 12, 32,
                      "There was an Error while trying to Connect to the Internet to use the Veltrane Update Feature");
  Label1->Font().SetStyle(cl::fsBold);
  Label2 = WhiteLabel(this, "Label2", 52, 48,
                      "This error can be caused by not being dialed in, if you use a dial-up connection, or it can be "
                      "caused if you are accessing the Internet via a Proxy Server or Firewall.");
  Label3 = WhiteLabel(this, "Label3", 106, 32,
                      "If you use a Proxy Server, you can enter your proxy information below and then retry Veltrane "
                      "Update.");
  Label4 = WhiteLabel(this, "Label4", 146, 16, "Proxy Server (servername:port)");
  ProxyEdit = new cl::TEdit(this);
  ProxyEdit->SetName("ProxyEdit");
  ProxyEdit->SetParent(this);
  ProxyEdit->SetBounds(16, 164, 368, 21);
  OkBtn = new cl::TButton(this);
  OkBtn->SetName("OkBtn");
  OkBtn->SetParent(this);
  OkBtn->SetCaption("Ok");
  OkBtn->SetDefault(true);
  OkBtn->ModalResult = cl::mrOk;
  OkBtn->SetBounds(216, 196, 80, 25);
  OkBtn->OnClick = [this](cl::TObject* s) { OkBtnClick(s); };
  ClrBtn = new cl::TButton(this);
  ClrBtn->SetName("ClrBtn");
  ClrBtn->SetParent(this);
  ClrBtn->SetCaption("Clear Proxy");
  ClrBtn->SetBounds(304, 196, 80, 25);
  ClrBtn->OnClick = [this](cl::TObject* s) { ClrBtnClick(s); };
  OnCreate = [this](cl::TObject* s) { FormCreate(s); };
  OnPaint = [this](cl::TObject*) {
    RECT r = ClientRect();
    PaintFormBackground(Canvas(), ClientWidth(), ClientHeight(), r, 0, false);
  };
}

void TProxyForm::FormCreate(cl::TObject*) { ProxyEdit->SetText(proxy_); }
void TProxyForm::OkBtnClick(cl::TObject*) { Stored = ProxyEdit->GetText(); }
void TProxyForm::ClrBtnClick(cl::TObject*) { ProxyEdit->SetText(""); }

std::optional<std::string> RunProxyForm(const std::string& proxy) {
  auto form = cl::TCustomForm::Make<TProxyForm>(nullptr, proxy);
  form->ShowModal();
  return form->Stored;
}

}  // namespace orvia
