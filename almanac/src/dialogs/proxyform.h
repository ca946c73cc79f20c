// TProxyForm: shown when the update notice cannot be reached; the user may enter a proxy server.
#pragma once

#include <optional>
#include <string>

#include "classlib/forms.h"
#include "classlib/stdctrls.h"

namespace orvia {

class TProxyForm : public cl::TForm {
 public:
  TProxyForm(cl::TComponent* owner, std::string proxy) : cl::TForm(owner), proxy_(std::move(proxy)) {}
  cl::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
  cl::TEdit* ProxyEdit = nullptr;
  cl::TButton* OkBtn = nullptr;
  cl::TButton* ClrBtn = nullptr;
  // What Ok stored; empty until then.
  std::optional<std::string> Stored;

  void FormCreate(cl::TObject* sender);
  void OkBtnClick(cl::TObject* sender);
  void ClrBtnClick(cl::TObject* sender);

 protected:
  void ReadFormData() override;

 private:
  std::string proxy_;
};

// Shows the dialog on the stored proxy; the text Ok stored, or none when it was closed otherwise.
std::optional<std::string> RunProxyForm(const std::string& proxy);

}  // namespace orvia
