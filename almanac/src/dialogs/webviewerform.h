// TWebViewerForm: one local reference page in the web-browser host.
#pragma once

#include <functional>
#include <string>

#include "classlib/forms.h"
#include "classlib/webbrowser.h"

namespace orvia {

struct TWebViewerInput {
  // The page's address as the main window built it.
  std::string Address;
  // Where there is no browser control: hands the page's file to the local-page opener.
  std::function<bool()> OpenInstead;
};

class TWebViewerForm : public cl::TForm {
 public:
  TWebViewerForm(cl::TComponent* owner, const std::string& address);
  cl::TWebBrowser* WebBrowser1 = nullptr;
  // Navigates to the address; false when the host has no browser control.
  bool NavigateToAddress();

 protected:
  void ReadFormData() override;

 private:
  std::string address_;
};

// Shows the page modally in the viewer; without a browser control the viewer is not shown, the
// page goes to OpenInstead and the result is OK all the same.
void RunWebViewer(cl::TComponent* owner, const TWebViewerInput& input);

}  // namespace orvia
