#include "dialogs/proxyform.h"

#include "dialogs/formparts.h"

namespace orvia {

void TProxyForm::ReadFormData() {
  SetName("ProxyForm");
  SetCaption("Veltrane Internet Update Error");
  SetBorderStyle(cl::TFormBorderStyle::bsDialog);
  Position = cl::TPosition::poScreenCenter;
  SetClientSize(400, 232);
  Label1 = WhiteLabel(this, "Label1", 16, 12, 368, 32,
                      "There was an Error while trying to Connect to the Internet to use the Veltrane Update Feature");
  Label1->Font().SetStyle(cl::fsBold);
  Label2 = WhiteLabel(this, "Label2", 16, 52, 368, 48,
                      "This error can be caused by not being dialed in, if you use a dial-up connection, or it can be "
                      "caused if you are accessing the Internet via a Proxy Server or Firewall.");
  Label3 = WhiteLabel(this, "Label3", 16, 106, 368, 32,
                      "If you use a Proxy Server, you can enter your proxy information below and then retry Veltrane "
                      "Update.");
  Label4 = WhiteLabel(this, "Label4", 16, 146, 368, 16, "Proxy Server (servername:port)");
  ProxyEdit = Place(this, new cl::TEdit(this), "ProxyEdit", 16, 164, 368, 21);
  OkBtn = Place(this, new cl::TButton(this), "OkBtn", 216, 196, 80, 25);
  OkBtn->SetCaption("Ok");
  OkBtn->SetDefault(true);
  OkBtn->ModalResult = cl::mrOk;
  OkBtn->OnClick = [this](cl::TObject* s) { OkBtnClick(s); };
  ClrBtn = Place(this, new cl::TButton(this), "ClrBtn", 304, 196, 80, 25);
  ClrBtn->SetCaption("Clear Proxy");
  ClrBtn->OnClick = [this](cl::TObject* s) { ClrBtnClick(s); };
  OnCreate = [this](cl::TObject* s) { FormCreate(s); };
  OnPaint = [this](cl::TObject*) { PaintDialogBackground(*this); };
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
