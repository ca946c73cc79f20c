// A web-browser host: the platform's browser control inside a child window, or, where none can be
// made, the page opened in the user's own browser.
#pragma once

#include <string>

#include "classlib/controls.h"

namespace cl {

class TWebBrowser : public TWinControl {
 public:
  explicit TWebBrowser(TComponent* owner);
  ~TWebBrowser() override;
  // Whether the browser control, with the HTML engine it needs, could be made in this window.
  bool Available();
  // Shows url in the control; without one, opens it with the shell ("open"). False when neither worked.
  bool Navigate(const std::wstring& url);

 protected:
  void CreateParams(TCreateParams& p) override;

 private:
  void* browser_ = nullptr;  // IWebBrowser2
  bool tried_ = false;
};

}  // namespace cl
