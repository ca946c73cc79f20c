// A test host control: a top-level window that shows a view of plain viewers, so painting,
// ViewerAt, LayoutAndFit and the accessibility object can be seen before popups and toolbars exist.
#pragma once

#include <memory>

#include "classlib/controls.h"
#include "items/dkview.h"

namespace dktest {

class TViewHost;

// A view that sizes its host to the laid-out size.
class THostView : public dk::TDkView {
 public:
  THostView(dk::TDkCustomItem* item, TViewHost* host, bool toolbar);
  void FitToSize(int width, int height) override;

 private:
  TViewHost* host_;
};

class TViewHost : public cl::TCustomControl {
 public:
  TViewHost(dk::TDkCustomItem* item, bool toolbar) : cl::TCustomControl(nullptr) {
    SetBounds(40, 40, 10, 10);
    view_.reset(new THostView(item, this, toolbar));
  }
  ~TViewHost() override { view_.reset(); }
  dk::TDkView& View() { return *view_; }
  int Paints = 0;

 protected:
  void CreateParams(cl::TCreateParams& p) override {
    cl::TCustomControl::CreateParams(p);
    p.Style = WS_POPUP;
    p.WndParent = nullptr;
  }
  // The object request goes to the view first, as the toolbars and popups do.
  void WndProc(cl::TMessage& m) override {
    if (m.Msg == WM_GETOBJECT && view_ && view_->AnswerObjectRequest(m.WParam, m.LParam, m.Result)) return;
    cl::TCustomControl::WndProc(m);
  }
  void Paint() override {
    ++Paints;
    RECT r = ClientRect();
    FillRect(Canvas().Handle(), &r, GetSysColorBrush(COLOR_BTNFACE));
    view_->DrawAll(Canvas().Handle());
  }

 private:
  std::unique_ptr<THostView, cl::TComponentDeleter> view_;
};

inline THostView::THostView(dk::TDkCustomItem* item, TViewHost* host, bool toolbar)
    : dk::TDkView(nullptr, nullptr, item, host, toolbar, false, true), host_(host) {}

inline void THostView::FitToSize(int width, int height) {
  if (host_->Width() != width || host_->Height() != height) host_->SetBounds(host_->Left(), host_->Top(), width, height);
}

}  // namespace dktest
