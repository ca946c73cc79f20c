// Controls, windowed controls and the one window procedure.
#include "classlib/controls.h"

#include <windowsx.h>

#include <algorithm>
#include <map>

#include "classlib/actions.h"
#include "classlib/forms.h"
#include "classlib/handles.h"

namespace cl {

namespace {

const char kProp[] = "ClasslibControl";
thread_local TWinControl* g_creating = nullptr;

struct ClassProcs {
  std::map<std::string, WNDPROC> original;  // superclassed system classes
};
ClassProcs& Procs() {
  static ClassProcs p;
  return p;
}

bool IsMouseMessage(UINT m) {
  return (m >= WM_MOUSEFIRST && m <= WM_MBUTTONDBLCLK) && m != WM_MOUSEWHEEL;
}

// Runs paint with the canvas on dc in the control's font and colour; the canvas lets dc go after.
template <class Paint>
void PaintOnDc(TCanvas& canvas, HDC dc, TFont& font, TColor color, Paint paint) {
  struct Bind {
    TCanvas& c;
    Bind(TCanvas& c, HDC dc) : c(c) { c.SetHandle(dc); }
    ~Bind() { c.SetHandle(nullptr); }
  } bind(canvas, dc);
  canvas.Font().Assign(&font);
  canvas.Brush().SetColor(color);
  paint();
}

}  // namespace

TShiftState KeysToShiftState(WPARAM keys) {
  TShiftState s = 0;
  if (keys & MK_SHIFT) s |= ssShift;
  if (keys & MK_CONTROL) s |= ssCtrl;
  if (keys & MK_LBUTTON) s |= ssLeft;
  if (keys & MK_RBUTTON) s |= ssRight;
  if (keys & MK_MBUTTON) s |= ssMiddle;
  if (GetKeyState(VK_MENU) < 0) s |= ssAlt;
  return s;
}

TShiftState KeyboardShiftState() {
  TShiftState s = 0;
  if (GetKeyState(VK_SHIFT) < 0) s |= ssShift;
  if (GetKeyState(VK_CONTROL) < 0) s |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) s |= ssAlt;
  return s;
}

bool KeyHeldDown(int vk) { return GetKeyState(vk) < 0 || GetAsyncKeyState(vk) < 0; }

void HandleBoundaryException() {
  try {
    throw;
  } catch (const std::exception& e) {
    try {
      Application()->HandleException(e);
    } catch (...) {
    }
  } catch (...) {
    try {
      Application()->HandleException(Exception("Unknown exception"));
    } catch (...) {
    }
  }
}

LRESULT CALLBACK ControlWndProc(HWND wnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  TWinControl* c = static_cast<TWinControl*>(GetPropA(wnd, kProp));
  if (!c && g_creating) {
    c = g_creating;
    g_creating = nullptr;
    c->handle_ = wnd;
    SetPropA(wnd, kProp, c);
  }
  if (!c) return DefWindowProcA(wnd, msg, wparam, lparam);
  TMessage m{msg, wparam, lparam, 0};
  try {
    c->WndProc(m);
  } catch (...) {
    HandleBoundaryException();
  }
  if (msg == WM_NCDESTROY) {
    RemovePropA(wnd, kProp);
    if (c->handle_ == wnd) c->handle_ = nullptr;
  }
  return m.Result;
}

TCustomForm* GetParentForm(TControl* control) {
  while (control && control->Parent()) control = control->Parent();
  return dynamic_cast<TCustomForm*>(control);
}

// ---- TControl ----

class TControlActionLink : public TActionLink {
 public:
  explicit TControlActionLink(TControl* c) : TActionLink(c), c_(c) {
    OnChange = [this](TObject* action) {
      if (action) c_->ActionChange(action, false);
    };
  }
  bool IsCaptionLinked() override { return TActionLink::IsCaptionLinked() && c_->Caption() == Custom()->Caption(); }
  bool IsEnabledLinked() override { return TActionLink::IsEnabledLinked() && c_->Enabled() == Custom()->Enabled(); }
  bool IsHintLinked() override { return TActionLink::IsHintLinked() && c_->Hint() == Custom()->Hint(); }
  bool IsVisibleLinked() override { return TActionLink::IsVisibleLinked() && c_->Visible() == Custom()->Visible(); }
  void SetCaption(const std::string& v) override {
    if (IsCaptionLinked()) c_->SetCaption(v);
  }
  void SetEnabled(bool v) override {
    if (IsEnabledLinked()) c_->SetEnabled(v);
  }
  void SetHint(const std::string& v) override {
    if (IsHintLinked()) c_->SetHint(v);
  }
  void SetVisible(bool v) override {
    if (IsVisibleLinked()) c_->SetVisible(v);
  }

 private:
  TControl* c_;
};


TControl::TControl(TComponent* owner) : TComponent(owner) {
  font_.OnChange = [this](TObject*) {
    if (!updatingFromParent_) parentFont_ = false;
    FontChanged();
  };
}

TControl::~TControl() {
  if (!IsDestroying()) Destroying();
  Application()->ControlDestroyed(this);
  if (parent_) parent_->RemoveControl(this);
}

void TControl::BeforeDestruction() {
  TComponent::BeforeDestruction();
  Application()->ControlDestroyed(this);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent == this) throw EInvalidOperation("A control cannot have itself as its parent");
  if (parent_) parent_->RemoveControl(this);
  if (parent) parent->InsertControl(this);
}

TComponent* TControl::GetParentComponent() const { return parent_; }

void TControl::SetParentComponent(TComponent* parent) {
  if (auto* w = dynamic_cast<TWinControl*>(parent)) SetParent(w);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  bool sized = width != width_ || height != height_;
  Invalidate();
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Invalidate();
  if (align_ != TAlign::alNone) RequestAlign();
  if (sized) Resize();
}

void TControl::UpdateBoundsRect(const RECT& r) {
  left_ = r.left;
  top_ = r.top;
  width_ = r.right - r.left;
  height_ = r.bottom - r.top;
}

RECT TControl::ClientRect() { return RECT{0, 0, width_, height_}; }

void TControl::SetClientSize(int width, int height) { SetBounds(left_, top_, width, height); }

POINT TControl::ClientOrigin() {
  if (!parent_) return POINT{left_, top_};
  POINT p = parent_->ClientOrigin();
  return POINT{p.x + left_, p.y + top_};
}

POINT TControl::ClientToScreen(POINT p) {
  POINT o = ClientOrigin();
  return POINT{p.x + o.x, p.y + o.y};
}

POINT TControl::ScreenToClient(POINT p) {
  POINT o = ClientOrigin();
  return POINT{p.x - o.x, p.y - o.y};
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  if (!visible) Invalidate();
  visible_ = visible;
  VisibleChanged();
  if (align_ != TAlign::alNone) RequestAlign();
}

bool TControl::Showing() const { return visible_ && parent_ && parent_->Showing(); }

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  EnabledChanged();
}

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  align_ = align;
  if (align == TAlign::alLeft || align == TAlign::alRight || align == TAlign::alClient) Anchors = akLeft | akTop | akBottom;
  if (align == TAlign::alTop || align == TAlign::alBottom || align == TAlign::alClient) Anchors |= akLeft | akRight;
  RequestAlign();
}

void TControl::RequestAlign() {
  if (parent_) parent_->Realign();
}

void TControl::SetColor(TColor color) {
  if (color == color_ && !parentColor_) return;
  color_ = color;
  parentColor_ = false;
  ColorChanged();
}

void TControl::SetParentColor(bool value) {
  if (value == parentColor_) return;
  parentColor_ = value;
  if (value && parent_) ParentColorChanged();
}

void TControl::ParentColorChanged(const TColor* colour) {
  if (parentColor_ && parent_) {
    color_ = colour ? *colour : parent_->Color();
    ColorChanged();
  }
}

void TControl::SetFontFromParent() {
  if (!parent_) return;
  updatingFromParent_ = true;
  try {
    font_.Assign(&parent_->Font());
  } catch (...) {
    updatingFromParent_ = false;
    throw;
  }
  updatingFromParent_ = false;
}

void TControl::SetParentFont(bool value) {
  if (value == parentFont_) return;
  parentFont_ = value;
  if (value) SetFontFromParent();
}

void TControl::ParentFontChanged() {
  if (parentFont_) SetFontFromParent();
}

void TControl::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  TextChanged();
}

bool TControl::ShowHint() const {
  if (parentShowHint_ && parent_) return parent_->ShowHint();
  return showHint_;
}

void TControl::SetShowHint(bool value) {
  parentShowHint_ = false;
  if (value == showHint_) return;
  showHint_ = value;
  ShowHintChanged();
}

void TControl::SetPopupMenu(TCustomPopupMenu* menu) {
  if (menu == popupMenu_) return;
  if (popupMenu_) popupMenu_->RemoveFreeNotification(this);
  popupMenu_ = menu;
  if (menu) menu->FreeNotification(this);
}

void TControl::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == TOperation::opRemove && component == popupMenu_) popupMenu_ = nullptr;
}

void TControl::Loaded() { TComponent::Loaded(); }

void TControl::VisibleChanged() { Invalidate(); }
void TControl::EnabledChanged() { Invalidate(); }
void TControl::ColorChanged() { Invalidate(); }
void TControl::FontChanged() { Invalidate(); }
void TControl::TextChanged() { Invalidate(); }

void TControl::MouseEnter() {
  mouseInControl_ = true;
  if (OnMouseEnter) OnMouseEnter(this);
}

void TControl::MouseLeave() {
  mouseInControl_ = false;
  if (OnMouseLeave) OnMouseLeave(this);
}

TBasicAction* TControl::Action() const { return actionLink_ ? actionLink_->Action() : nullptr; }

void TControl::SetAction(TBasicAction* action) {
  if (!action) {
    actionLink_.reset();
    return;
  }
  if (!actionLink_) actionLink_ = std::make_unique<TControlActionLink>(this);
  actionLink_->SetAction(action);
  ActionChange(action, IsLoading());
}

void TControl::ActionChange(TObject* sender, bool checkDefaults) {
  auto* a = dynamic_cast<TCustomAction*>(sender);
  if (!a) return;
  if (!checkDefaults || Caption().empty()) SetCaption(a->Caption());
  if (!checkDefaults || Enabled()) SetEnabled(a->Enabled());
  if (!checkDefaults || Hint().empty()) SetHint(a->Hint());
  if (!checkDefaults || Visible()) SetVisible(a->Visible());
}

void TControl::InitiateAction() {
  if (actionLink_) actionLink_->Update();
}

void TControl::Click() {
  if (OnClick) OnClick(this);
  else if (actionLink_) actionLink_->Execute(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::Resize() {
  if (OnResize) OnResize(this);
}

void TControl::DoContextPopup(POINT mousePos, bool& handled) {
  if (OnContextPopup) OnContextPopup(this, mousePos, handled);
}

void TControl::Invalidate() {
  if (parent_ && parent_->HandleAllocated() && visible_) {
    RECT r = BoundsRect();
    ::InvalidateRect(parent_->Handle(), &r, !(ControlStyle & csOpaque));
  }
}

void TControl::InvalidateRect(const RECT& rect) {
  if (auto* w = dynamic_cast<TWinControl*>(this)) {
    if (w->HandleAllocated()) ::InvalidateRect(w->Handle(), &rect, TRUE);
    return;
  }
  if (parent_ && parent_->HandleAllocated()) {
    RECT r = rect;
    OffsetRect(&r, left_, top_);
    ::InvalidateRect(parent_->Handle(), &r, TRUE);
  }
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

void TControl::Update() {
  if (parent_) parent_->Update();
}

void TControl::BringToFront() {
  if (!parent_) return;
  auto& v = parent_->controls_;
  v.erase(std::find(v.begin(), v.end(), this));
  v.push_back(this);
  if (auto* w = dynamic_cast<TWinControl*>(this); w && w->HandleAllocated())
    SetWindowPos(w->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  Invalidate();
  if (align_ != TAlign::alNone) RequestAlign();
}

void TControl::SendToBack() {
  if (!parent_) return;
  auto& v = parent_->controls_;
  v.erase(std::find(v.begin(), v.end(), this));
  v.insert(v.begin(), this);
  if (auto* w = dynamic_cast<TWinControl*>(this); w && w->HandleAllocated())
    SetWindowPos(w->Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  Invalidate();
  if (align_ != TAlign::alNone) RequestAlign();
}

LRESULT TControl::Perform(UINT msg, WPARAM wparam, LPARAM lparam) {
  TMessage m{msg, wparam, lparam, 0};
  WndProc(m);
  return m.Result;
}

void TControl::WndProc(TMessage& m) {
  int x = GET_X_LPARAM(m.LParam), y = GET_Y_LPARAM(m.LParam);
  TShiftState shift = KeysToShiftState(m.WParam);
  switch (m.Msg) {
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
      bool dbl = m.Msg == WM_LBUTTONDBLCLK || m.Msg == WM_RBUTTONDBLCLK || m.Msg == WM_MBUTTONDBLCLK;
      TMouseButton b = (m.Msg == WM_LBUTTONDOWN || m.Msg == WM_LBUTTONDBLCLK) ? TMouseButton::mbLeft
                       : (m.Msg == WM_RBUTTONDOWN || m.Msg == WM_RBUTTONDBLCLK) ? TMouseButton::mbRight
                                                                                : TMouseButton::mbMiddle;
      if (b == TMouseButton::mbLeft) {
        mouseDown_ = true;
        if (dbl && (ControlStyle & csDoubleClicks)) DblClick();
      }
      MouseDown(b, shift | (dbl ? static_cast<TShiftState>(ssDouble) : 0u), x, y);
      break;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      TMouseButton b = m.Msg == WM_LBUTTONUP ? TMouseButton::mbLeft : m.Msg == WM_RBUTTONUP ? TMouseButton::mbRight : TMouseButton::mbMiddle;
      bool wasDown = mouseDown_;
      if (b == TMouseButton::mbLeft) mouseDown_ = false;
      MouseUp(b, shift, x, y);
      RECT r = ClientRect();
      POINT p{x, y};
      if (b == TMouseButton::mbLeft && wasDown && (ControlStyle & csClickEvents) && PtInRect(&r, p) && !IsDestroying())
        Click();
      break;
    }
    case WM_MOUSEMOVE:
      MouseMove(shift, x, y);
      break;
  }
  DefaultHandler(m);
}

// ---- TGraphicControl ----

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) {}

void TGraphicControl::PaintControl(HDC dc) {
  PaintOnDc(canvas_, dc, Font(), Color(), [this] { Paint(); });
}

// ---- TWinControl ----

TWinControl::TWinControl(TComponent* owner) : TControl(owner) { ControlStyle |= csAcceptsControls; }

TWinControl::~TWinControl() {
  if (TCustomForm* f = GetParentForm(this); f && f != this && f->ActiveControl() == this) f->SetActiveControl(nullptr);
  if (handle_) DestroyHandle();
  while (!controls_.empty()) controls_.back()->Free();
  if (brush_) DeleteObject(brush_);
}

void TWinControl::Loaded() {
  TControl::Loaded();
  if (alignPending_) Realign();
}

bool TWinControl::HandleDialogKey(WORD key, TShiftState shift) {
  for (TControl* c : std::vector<TControl*>(controls_)) {
    if (auto* w = dynamic_cast<TWinControl*>(c); w && w->HandleDialogKey(key, shift)) return true;
  }
  return false;
}

bool TWinControl::HandleDialogChar(char key, TShiftState shift) {
  for (TControl* c : std::vector<TControl*>(controls_)) {
    if (auto* w = dynamic_cast<TWinControl*>(c); w && w->HandleDialogChar(key, shift)) return true;
  }
  return false;
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) {
  std::vector<TWinControl*> kids;
  for (TControl* c : controls_) {
    if (auto* w = dynamic_cast<TWinControl*>(c)) kids.push_back(w);
  }
  std::stable_sort(kids.begin(), kids.end(), [](TWinControl* a, TWinControl* b) { return a->TabOrder < b->TabOrder; });
  for (TWinControl* w : kids) {
    list.push_back(w);
    w->GetTabOrderList(list);
  }
}

void TWinControl::BeforeDestruction() {
  if (TCustomForm* f = GetParentForm(this); f && f != this && f->ActiveControl() == this) f->SetActiveControl(nullptr);
  TControl::BeforeDestruction();
  if (handle_) DestroyHandle();
  while (!controls_.empty()) controls_.back()->Free();
}

TWinControl* TWinControl::FromHandle(HWND wnd) {
  return wnd ? static_cast<TWinControl*>(GetPropA(wnd, kProp)) : nullptr;
}

TWinControl* TWinControl::FindControl(HWND wnd) {
  while (wnd) {
    if (TWinControl* c = FromHandle(wnd)) return c;
    if (!(GetWindowLongA(wnd, GWL_STYLE) & WS_CHILD)) return nullptr;
    wnd = GetParent(wnd);
  }
  return nullptr;
}

HWND TWinControl::Handle() {
  HandleNeeded();
  return handle_;
}

void TWinControl::HandleNeeded() {
  if (handle_) return;
  if (Parent()) Parent()->HandleNeeded();
  if (!handle_) CreateWnd();
}

void TWinControl::CreateParams(TCreateParams& p) {
  p.Caption = text_;
  p.Style = WS_CHILD | WS_CLIPSIBLINGS;
  if (ControlStyle & csAcceptsControls) {
    p.Style |= WS_CLIPCHILDREN;
    p.ExStyle |= WS_EX_CONTROLPARENT;
  }
  if (visible_) p.Style |= WS_VISIBLE;
  if (!enabled_) p.Style |= WS_DISABLED;
  if (TabStop) p.Style |= WS_TABSTOP;
  p.X = left_;
  p.Y = top_;
  p.Width = width_;
  p.Height = height_;
  p.WndParent = Parent() ? Parent()->Handle() : nullptr;
  p.WindowClass.style = CS_DBLCLKS;
  p.WindowClass.lpfnWndProc = DefWindowProcA;
  p.WindowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  p.WindowClass.hInstance = GetModuleHandleA(nullptr);
  p.WinClassName = ClassName();
}

void TWinControl::CreateSubClass(TCreateParams& p, const char* className) {
  WNDCLASSA wc{};
  if (!GetClassInfoA(nullptr, className, &wc)) {
    if (!GetClassInfoA(GetModuleHandleA("comctl32.dll"), className, &wc)) return;
  }
  HINSTANCE inst = p.WindowClass.hInstance;
  p.WindowClass = wc;
  p.WindowClass.hInstance = inst;
  p.WindowClass.lpszClassName = nullptr;
}

void TWinControl::CreateWnd() {
  TCreateParams p;
  CreateParams(p);
  if ((p.Style & WS_CHILD) && !p.WndParent) throw EInvalidOperation("Control '" + Name() + "' has no parent window");
  HINSTANCE inst = GetModuleHandleA(nullptr);
  WNDCLASSA existing{};
  if (!GetClassInfoA(inst, p.WinClassName.c_str(), &existing)) {
    WNDCLASSA wc = p.WindowClass;
    Procs().original[p.WinClassName] = wc.lpfnWndProc;
    wc.lpfnWndProc = ControlWndProc;
    wc.hInstance = inst;
    wc.lpszClassName = p.WinClassName.c_str();
    if (!RegisterClassA(&wc)) throw EOutOfResources("Cannot register window class " + p.WinClassName);
  }
  auto it = Procs().original.find(p.WinClassName);
  defWndProc_ = it != Procs().original.end() && it->second ? it->second : DefWindowProcA;
  g_creating = this;
  HWND h = CreateWindowExA(p.ExStyle, p.WinClassName.c_str(), p.Caption.c_str(), p.Style, p.X, p.Y, p.Width, p.Height,
                           p.WndParent, nullptr, inst, p.Param);
  g_creating = nullptr;
  if (!h) throw EOutOfResources("Error creating window");
  if (!handle_) {
    handle_ = h;
    SetPropA(h, kProp, this);
  }
  SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), 0);
  RECT r{};
  GetClientRect(h, &r);
  lastClientW_ = r.right;
  lastClientH_ = r.bottom;
  CreateHandleDone();
  CreateChildHandles();
}

void TWinControl::CreateChildHandles() {
  for (size_t i = 0; i < controls_.size(); ++i) {
    if (auto* w = dynamic_cast<TWinControl*>(controls_[i]); w && !w->handle_) w->CreateWnd();
  }
  Realign();
}

void TWinControl::DestroyWnd() {
  if (!handle_) return;
  int n = GetWindowTextLengthA(handle_);
  if (n >= 0 && (ControlStyle & csSetCaption)) {
    std::string t(n + 1, '\0');
    GetWindowTextA(handle_, t.data(), n + 1);
    t.resize(n);
    text_ = t;
  }
  DestroyWindow(handle_);
}

void TWinControl::DestroyHandle() {
  if (!handle_) return;
  DestroyWnd();
  handle_ = nullptr;
}

void TWinControl::RecreateWnd() {
  if (!handle_) return;
  DestroyHandle();
  HandleNeeded();
}

void TWinControl::InsertControl(TControl* control) {
  control->parent_ = this;
  controls_.push_back(control);
  if (control->parentFont_) control->SetFontFromParent();
  if (control->parentColor_) control->color_ = Color();
  if (auto* w = dynamic_cast<TWinControl*>(control)) {
    if (handle_) {
      if (w->handle_) {
        ::SetParent(w->handle_, handle_);
        SetWindowPos(w->handle_, nullptr, w->left_, w->top_, w->width_, w->height_,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
      } else {
        w->CreateWnd();
      }
    }
  }
  ControlListChange(control, true);
  if (control->Align() != TAlign::alNone) Realign();
  control->Invalidate();
}

void TWinControl::RemoveControl(TControl* control) {
  auto it = std::find(controls_.begin(), controls_.end(), control);
  if (it == controls_.end()) return;
  control->Invalidate();
  if (captureControl_ == control) captureControl_ = nullptr;
  if (hoverControl_ == control) hoverControl_ = nullptr;
  controls_.erase(it);
  control->parent_ = nullptr;
  if (auto* w = dynamic_cast<TWinControl*>(control); w && w->handle_ && !w->IsDestroying()) {
    // Kept alive under the application window until it gets a new parent.
    ShowWindow(w->handle_, SW_HIDE);
    ::SetParent(w->handle_, Application()->Handle());
  }
  if (!IsDestroying()) {
    ControlListChange(control, false);
    if (control->Align() != TAlign::alNone) Realign();
  }
}

TControl* TWinControl::ControlAtPos(POINT p, bool allowDisabled, bool allowWinControls) {
  for (size_t i = controls_.size(); i-- > 0;) {
    TControl* c = controls_[i];
    if (!c->Visible() || (!c->Enabled() && !allowDisabled)) continue;
    if (!allowWinControls && dynamic_cast<TWinControl*>(c)) continue;
    RECT r = c->BoundsRect();
    if (PtInRect(&r, p)) return c;
  }
  return nullptr;
}

void TWinControl::AlignControls(TControl* control, RECT& rect) {
  static const TAlign order[] = {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient};
  for (TAlign a : order) {
    std::vector<TControl*> list;
    for (TControl* c : controls_) {
      if (c->Align() == a && c->Visible()) list.push_back(c);
    }
    auto before = [a](TControl* x, TControl* y) {
      switch (a) {
        case TAlign::alTop: return x->Top() < y->Top();
        case TAlign::alBottom: return x->Top() + x->Height() > y->Top() + y->Height();
        case TAlign::alLeft: return x->Left() < y->Left();
        case TAlign::alRight: return x->Left() + x->Width() > y->Left() + y->Width();
        default: return false;
      }
    };
    std::stable_sort(list.begin(), list.end(), before);
    for (TControl* c : list) {
      int w = rect.right - rect.left, h = rect.bottom - rect.top;
      switch (a) {
        case TAlign::alTop:
          c->SetBounds(rect.left, rect.top, w, c->Height());
          rect.top += c->Height();
          break;
        case TAlign::alBottom:
          c->SetBounds(rect.left, rect.bottom - c->Height(), w, c->Height());
          rect.bottom -= c->Height();
          break;
        case TAlign::alLeft:
          c->SetBounds(rect.left, rect.top, c->Width(), h);
          rect.left += c->Width();
          break;
        case TAlign::alRight:
          c->SetBounds(rect.right - c->Width(), rect.top, c->Width(), h);
          rect.right -= c->Width();
          break;
        case TAlign::alClient:
          c->SetBounds(rect.left, rect.top, w, h);
          break;
        default:
          break;
      }
    }
  }
}

void TWinControl::Realign() {
  if (alignLevel_ > 0 || IsLoading() || IsDestroying()) {
    alignPending_ = true;
    return;
  }
  alignPending_ = false;
  RECT r = ClientRect();
  ++alignLevel_;
  try {
    AlignControls(nullptr, r);
  } catch (...) {
    --alignLevel_;
    throw;
  }
  --alignLevel_;
  alignPending_ = false;
}

void TWinControl::EnableAlign() {
  if (alignLevel_ > 0 && --alignLevel_ == 0 && alignPending_) Realign();
}

void TWinControl::AnchorChildren(int oldW, int oldH) {
  RECT r = ClientRect();
  int dx = r.right - oldW, dy = r.bottom - oldH;
  if (oldW < 0 || (dx == 0 && dy == 0)) return;
  for (TControl* c : controls_) {
    if (c->Align() != TAlign::alNone) continue;
    int l = c->Left(), t = c->Top(), w = c->Width(), h = c->Height();
    if (c->Anchors & akRight) {
      if (c->Anchors & akLeft) w += dx;
      else l += dx;
    }
    if (c->Anchors & akBottom) {
      if (c->Anchors & akTop) h += dy;
      else t += dy;
    }
    c->SetBounds(l, t, w, h);
  }
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  if (handle_) {
    // The window reports the new bounds back (WM_WINDOWPOSCHANGED).
    SetWindowPos(handle_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  bool sized = width != width_ || height != height_;
  RECT old = ClientRect();
  if (handle_) {
    // Measuring the client area may have made the parent's window, and this one with it.
    SetWindowPos(handle_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (sized) {
    AnchorChildren(old.right, old.bottom);
    Realign();
  }
  if (Align() != TAlign::alNone) RequestAlign();
  if (sized) Resize();
}

RECT TWinControl::ClientRect() {
  if (handle_) {
    RECT r{};
    GetClientRect(handle_, &r);
    return r;
  }
  TCreateParams p;
  CreateParams(p);
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, p.Style, FALSE, p.ExStyle);
  return RECT{0, 0, std::max(0L, width_ - (frame.right - frame.left)), std::max(0L, height_ - (frame.bottom - frame.top))};
}

void TWinControl::SetClientSize(int width, int height) {
  RECT c = ClientRect();
  SetBounds(left_, top_, width + (width_ - c.right), height + (height_ - c.bottom));
}

POINT TWinControl::ClientOrigin() {
  if (handle_) {
    POINT p{0, 0};
    ::ClientToScreen(handle_, &p);
    return p;
  }
  return TControl::ClientOrigin();
}

bool TWinControl::Showing() const {
  if (handle_) return IsWindowVisible(handle_) != 0;
  return TControl::Showing();
}

void TWinControl::SetText(const std::string& text) {
  if (handle_) {
    text_ = text;
    SetWindowTextA(handle_, text.c_str());
    TextChanged();
    return;
  }
  TControl::SetText(text);
}

std::string TWinControl::GetText() const {
  if (!handle_) return text_;
  int n = GetWindowTextLengthA(handle_);
  std::string t(n + 1, '\0');
  int got = GetWindowTextA(handle_, t.data(), n + 1);
  t.resize(got > 0 ? got : 0);
  return t;
}

void TWinControl::Invalidate() {
  if (handle_) ::InvalidateRect(handle_, nullptr, !(ControlStyle & csOpaque));
}

void TWinControl::Update() {
  if (handle_) UpdateWindow(handle_);
}

void TWinControl::VisibleChanged() { ShowingChanged(); }

void TWinControl::ShowingChanged() {
  if (!handle_) return;
  SetWindowPos(handle_, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | (visible_ ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void TWinControl::EnabledChanged() {
  if (handle_) EnableWindow(handle_, enabled_);
  TControl::EnabledChanged();
}

void TWinControl::FontChanged() {
  if (handle_) {
    SendMessageA(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), 0);
    Invalidate();
  }
  for (TControl* c : controls_) c->ParentFontChanged();
}

void TWinControl::ColorChanged() {
  Invalidate();
  for (TControl* c : controls_) c->ParentColorChanged();
}

void TWinControl::SendParentColour(TColor colour) {
  for (TControl* c : controls_) c->ParentColorChanged(&colour);
}

HBRUSH TWinControl::ColorBrush() {
  if (!brush_ || brushColor_ != Color()) {
    if (brush_) DeleteObject(brush_);
    brush_ = CreateSolidBrush(ColorToRGB(Color()));
    brushColor_ = Color();
  }
  return brush_;
}

HBRUSH TWinControl::CNCtlColor(HDC dc) {
  SetTextColor(dc, ColorToRGB(Font().Color()));
  SetBkColor(dc, ColorToRGB(Color()));
  return ColorBrush();
}

bool TWinControl::CanFocus() {
  if (!visible_ || !enabled_) return false;
  for (TWinControl* p = Parent(); p; p = p->Parent()) {
    if (!p->Visible() || !p->Enabled()) return false;
  }
  return true;
}

void TWinControl::SetFocus() {
  if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  ::SetFocus(Handle());
}

bool TWinControl::Focused() { return handle_ && GetFocus() == handle_; }

bool TWinControl::WantsKey(WORD key) {
  if (!handle_) return false;
  LRESULT code = SendMessageA(handle_, WM_GETDLGCODE, key, 0);
  switch (key) {
    case VK_TAB: return (code & DLGC_WANTTAB) != 0;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: return (code & DLGC_WANTARROWS) != 0;
    case VK_RETURN:
    case VK_ESCAPE: return (code & DLGC_WANTALLKEYS) != 0;
    default: return true;
  }
}

void TWinControl::KeyDown(WORD& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(WORD& key, TShiftState shift) {
  if (OnKeyUp) OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(char& key) {
  if (OnKeyPress) OnKeyPress(this, key);
}

bool TWinControl::DoKeyDown(WORD& key, TShiftState shift) {
  TCustomForm* form = GetParentForm(this);
  if (form && form != this && form->KeyPreview) {
    form->KeyDown(key, shift);
    if (key == 0) return true;
  }
  KeyDown(key, shift);
  return key == 0;
}

bool TWinControl::DoKeyPress(char& key) {
  TCustomForm* form = GetParentForm(this);
  if (form && form != this && form->KeyPreview) {
    form->KeyPress(key);
    if (key == 0) return true;
  }
  KeyPress(key);
  return key == 0;
}

bool TWinControl::DoMouseWheel(TShiftState shift, int delta, POINT pos) {
  bool handled = false;
  if (delta < 0 && OnMouseWheelDown) OnMouseWheelDown(this, shift, pos, handled);
  else if (delta > 0 && OnMouseWheelUp) OnMouseWheelUp(this, shift, pos, handled);
  return handled;
}

void TWinControl::PaintWindow(HDC dc) {}

void TWinControl::PaintControls(HDC dc, const RECT& clip) {
  for (TControl* c : std::vector<TControl*>(controls_)) {
    if (!c->Visible() || dynamic_cast<TWinControl*>(c)) continue;
    RECT r = c->BoundsRect(), x;
    if (!IntersectRect(&x, &r, &clip)) continue;
    TSavedDC saved(dc);
    POINT org;
    OffsetViewportOrgEx(dc, r.left, r.top, &org);
    IntersectClipRect(dc, 0, 0, r.right - r.left, r.bottom - r.top);
    c->PaintControl(dc);
  }
}

void TWinControl::PaintTo(HDC dc, int x, int y) {
  TSavedDC saved(dc);
  POINT org;
  OffsetViewportOrgEx(dc, x, y, &org);
  RECT r = ClientRect();
  IntersectClipRect(dc, 0, 0, r.right, r.bottom);
  if (defWndProc_ == DefWindowProcA) {
    if (!(ControlStyle & csOpaque)) FillRect(dc, &r, ColorBrush());
    PaintWindow(dc);
    PaintControls(dc, r);
  } else if (handle_) {
    SendMessageA(handle_, WM_PRINT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
  }
  for (TControl* c : controls_) {
    if (auto* w = dynamic_cast<TWinControl*>(c); w && w->Visible()) w->PaintTo(dc, w->Left(), w->Top());
  }
}

void TWinControl::PaintHandler() {
  TPaintScope paint(handle_);
  if (!paint.Get()) return;
  if (DoubleBuffered) {
    RECT r = ClientRect();
    TDoubleBuffer buffer(paint.Get(), std::max(1L, r.right), std::max(1L, r.bottom));
    if (!(ControlStyle & csOpaque)) FillRect(buffer.Get(), &r, ColorBrush());
    PaintWindow(buffer.Get());
    PaintControls(buffer.Get(), paint.Info().rcPaint);
    buffer.CopyTo();
  } else {
    PaintWindow(paint.Get());
    PaintControls(paint.Get(), paint.Info().rcPaint);
  }
}

void TWinControl::UpdateHover(TControl* now) {
  if (now == hoverControl_) return;
  TControl* old = hoverControl_;
  hoverControl_ = now;
  if (old && old != this) old->MouseLeave();
  if (now && now != this) now->MouseEnter();
}

void TWinControl::RouteMouse(TMessage& m) {
  POINT p{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
  if (m.Msg == WM_MOUSEMOVE && !tracking_ && handle_) {
    TRACKMOUSEEVENT t{sizeof t, TME_LEAVE, handle_, 0};
    tracking_ = TrackMouseEvent(&t) != 0;
    if (!MouseInControl()) MouseEnter();
  }
  TControl* target = captureControl_ ? captureControl_ : ControlAtPos(p, false);
  if (m.Msg == WM_MOUSEMOVE) UpdateHover(target ? target : this);
  if (target && target != this) {
    TMessage cm = m;
    POINT cp{p.x - target->Left(), p.y - target->Top()};
    cm.LParam = MAKELPARAM(cp.x, cp.y);
    bool down = m.Msg == WM_LBUTTONDOWN || m.Msg == WM_RBUTTONDOWN || m.Msg == WM_MBUTTONDOWN || m.Msg == WM_LBUTTONDBLCLK;
    bool up = m.Msg == WM_LBUTTONUP || m.Msg == WM_RBUTTONUP || m.Msg == WM_MBUTTONUP;
    if (down && (target->ControlStyle & csCaptureMouse)) {
      captureControl_ = target;
      SetCapture(handle_);
    }
    if (m.Msg == WM_MOUSEMOVE) Application()->HintMouseMessage(target, cp);
    target->WndProc(cm);
    if (up && captureControl_) {
      captureControl_ = nullptr;
      if (GetCapture() == handle_) ReleaseCapture();
    }
    m.Result = 0;
    return;
  }
  if (m.Msg == WM_MOUSEMOVE) Application()->HintMouseMessage(this, p);
  TControl::WndProc(m);
}

void TWinControl::DefaultHandler(TMessage& m) {
  if (handle_) m.Result = CallWindowProcA(defWndProc_, handle_, m.Msg, m.WParam, m.LParam);
}

void TWinControl::WndProc(TMessage& m) {
  if (PaintMessage(m) || ChildNotification(m) || FocusMessage(m) || KeyMessage(m) || MouseMessage(m) ||
      WindowMessage(m))
    return;
  DefaultHandler(m);
}

// Painting of the class library's own window classes; other classes paint themselves.
bool TWinControl::PaintMessage(TMessage& m) {
  if (defWndProc_ != DefWindowProcA) return false;
  switch (m.Msg) {
    case WM_PAINT:
      if (m.WParam) {
        // A paint message carrying a DC paints into it (painting a control into another context).
        HDC dc = reinterpret_cast<HDC>(m.WParam);
        RECT clip;
        if (GetClipBox(dc, &clip) == ERROR) clip = ClientRect();
        PaintWindow(dc);
        PaintControls(dc, clip);
        m.Result = 0;
        return true;
      }
      PaintHandler();
      m.Result = 0;
      return true;
    case WM_ERASEBKGND:
      if (!DoubleBuffered && !(ControlStyle & csOpaque)) {
        RECT r;
        GetClientRect(handle_, &r);
        FillRect(reinterpret_cast<HDC>(m.WParam), &r, ColorBrush());
      }
      m.Result = 1;
      return true;
    case WM_PRINTCLIENT:
      PaintTo(reinterpret_cast<HDC>(m.WParam), 0, 0);
      m.Result = 0;
      return true;
    default:
      return false;
  }
}

// Notifications a child window sends its parent, handed back to the child control.
bool TWinControl::ChildNotification(TMessage& m) {
  switch (m.Msg) {
    case WM_COMMAND:
      if (m.LParam) {
        if (TWinControl* c = FromHandle(reinterpret_cast<HWND>(m.LParam)); c && c != this && c->CNCommand(HIWORD(m.WParam))) {
          m.Result = 0;
          return true;
        }
      }
      return false;
    case WM_NOTIFY: {
      auto* h = reinterpret_cast<NMHDR*>(m.LParam);
      if (TWinControl* c = h ? FromHandle(h->hwndFrom) : nullptr; c && c != this) {
        LRESULT r = 0;
        if (c->CNNotify(h, r)) {
          m.Result = r;
          return true;
        }
      }
      return false;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
      if (TWinControl* c = FromHandle(reinterpret_cast<HWND>(m.LParam)); c && c != this) {
        m.Result = reinterpret_cast<LRESULT>(c->CNCtlColor(reinterpret_cast<HDC>(m.WParam)));
        return true;
      }
      return false;
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (TWinControl* c = FromHandle(reinterpret_cast<HWND>(m.LParam)); c && c != this) {
        c->CNScroll(LOWORD(m.WParam), static_cast<short>(HIWORD(m.WParam)));
        m.Result = 0;
        return true;
      }
      return false;
    case WM_DRAWITEM: {
      auto* d = reinterpret_cast<DRAWITEMSTRUCT*>(m.LParam);
      if (d->CtlType != ODT_MENU) {
        if (TWinControl* c = FromHandle(d->hwndItem); c && c != this && c->CNDrawItem(d)) {
          m.Result = TRUE;
          return true;
        }
      }
      return false;
    }
    case WM_MEASUREITEM: {
      auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(m.LParam);
      if (mi->CtlType != ODT_MENU && handle_) {
        if (TWinControl* c = FromHandle(GetDlgItem(handle_, mi->CtlID)); c && c != this && c->CNMeasureItem(mi)) {
          m.Result = TRUE;
          return true;
        }
      }
      return false;
    }
    default:
      return false;
  }
}

// Focus changes run the events; the default handler runs as well.
bool TWinControl::FocusMessage(TMessage& m) {
  switch (m.Msg) {
    case WM_SETFOCUS:
      if (TCustomForm* f = GetParentForm(this); f && f != this) f->SetActiveControl(this);
      if (OnEnter) OnEnter(this);
      return false;
    case WM_KILLFOCUS:
      if (OnExit && !IsDestroying()) OnExit(this);
      return false;
    default:
      return false;
  }
}

// Keys the application has not already handled go to the key events first.
bool TWinControl::KeyMessage(TMessage& m) {
  switch (m.Msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      if (Application()->TakePreprocessed(handle_, m.Msg, m.WParam)) return false;
      WORD key = static_cast<WORD>(m.WParam);
      if (DoKeyDown(key, KeyboardShiftState())) {
        m.Result = 0;
        return true;
      }
      m.WParam = key;
      return false;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP: {
      WORD key = static_cast<WORD>(m.WParam);
      KeyUp(key, KeyboardShiftState());
      if (key == 0) {
        m.Result = 0;
        return true;
      }
      return false;
    }
    case WM_CHAR: {
      if (Application()->TakePreprocessed(handle_, m.Msg, m.WParam)) return false;
      char key = static_cast<char>(m.WParam);
      if (DoKeyPress(key)) {
        m.Result = 0;
        return true;
      }
      m.WParam = static_cast<unsigned char>(key);
      return false;
    }
    case WM_SYSCHAR: {
      // Offered to the form's controls before the default handling makes it the menu key.
      char key = static_cast<char>(m.WParam);
      if (DoKeyPress(key)) {
        m.Result = 0;
        return true;
      }
      TCustomForm* form = GetParentForm(this);
      TWinControl* root = form ? static_cast<TWinControl*>(form) : this;
      if (key && root->HandleDialogChar(key, KeyboardShiftState())) {
        m.Result = 0;
        return true;
      }
      m.WParam = static_cast<unsigned char>(key);
      return false;
    }
    default:
      return false;
  }
}

// The mouse: hover, wheel, context menu, cursor, and the button and move messages routed to the
// control under the pointer.
bool TWinControl::MouseMessage(TMessage& m) {
  switch (m.Msg) {
    case WM_MOUSELEAVE:
      tracking_ = false;
      UpdateHover(nullptr);
      if (MouseInControl()) MouseLeave();
      Application()->CancelHint();
      return false;
    case WM_MOUSEWHEEL: {
      POINT p{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
      if (DoMouseWheel(KeysToShiftState(GET_KEYSTATE_WPARAM(m.WParam)), GET_WHEEL_DELTA_WPARAM(m.WParam), p)) {
        m.Result = 0;
        return true;
      }
      if (Parent()) {
        m.Result = Parent()->Perform(m.Msg, m.WParam, m.LParam);
        return true;
      }
      return false;
    }
    case WM_CONTEXTMENU: {
      POINT sp{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
      TControl* target = this;
      if (sp.x == -1 && sp.y == -1) {
        sp = ClientToScreen(POINT{width_ / 2, height_ / 2});
      } else if (TControl* c = ControlAtPos(ScreenToClient(sp), false)) {
        target = c;
      }
      bool handled = false;
      target->DoContextPopup(target->ScreenToClient(sp), handled);
      if (!handled) {
        TControl* withMenu = target;
        while (withMenu && !withMenu->PopupMenu()) withMenu = withMenu == this ? nullptr : this;
        if (withMenu && withMenu->PopupMenu()->AutoPopup) {
          withMenu->PopupMenu()->PopupComponent = target;
          withMenu->PopupMenu()->PopupPoint = sp;
          withMenu->PopupMenu()->Popup(sp.x, sp.y);
          handled = true;
        }
      }
      if (handled) m.Result = 0;
      return handled;
    }
    case WM_SETCURSOR:
      if (LOWORD(m.LParam) == HTCLIENT && reinterpret_cast<HWND>(m.WParam) == handle_) {
        TCursor cur = Screen()->Cursor();
        if (cur == crDefault) {
          POINT p;
          GetCursorPos(&p);
          TControl* c = ControlAtPos(ScreenToClient(p), true);
          cur = c && c->Cursor != crDefault ? c->Cursor : Cursor;
        }
        if (cur != crDefault) {
          ::SetCursor(Screen()->Cursors(cur));
          m.Result = TRUE;
          return true;
        }
      }
      return false;
    default:
      if (!IsMouseMessage(m.Msg)) return false;
      RouteMouse(m);
      return true;
  }
}

// Moves, sizes and system colours.
bool TWinControl::WindowMessage(TMessage& m) {
  switch (m.Msg) {
    case WM_SYSCOMMAND:
      // A child's menu key (Alt with a letter while it has the focus) goes to the application's
      // hooks first, as the form's does.
      if ((GetWindowLongA(handle_, GWL_STYLE) & WS_CHILD) && (m.WParam & 0xFFF0) == SC_KEYMENU &&
          m.LParam != VK_SPACE && !GetCapture() &&
          SendMessageA(Application()->Handle(), CM_APPSYSCOMMAND, m.WParam, m.LParam) == 1) {
        m.Result = 0;
        return true;
      }
      return false;
    case WM_WINDOWPOSCHANGED: {
      DefaultHandler(m);
      RECT r;
      GetWindowRect(handle_, &r);
      if (GetWindowLongA(handle_, GWL_STYLE) & WS_CHILD) MapWindowPoints(nullptr, GetParent(handle_), reinterpret_cast<POINT*>(&r), 2);
      bool sized = r.right - r.left != width_ || r.bottom - r.top != height_;
      UpdateBoundsRect(r);
      RECT c;
      GetClientRect(handle_, &c);
      if (c.right != lastClientW_ || c.bottom != lastClientH_) {
        int ow = lastClientW_, oh = lastClientH_;
        lastClientW_ = c.right;
        lastClientH_ = c.bottom;
        AnchorChildren(ow, oh);
        Realign();
        sized = true;
      }
      if (Align() != TAlign::alNone && sized) RequestAlign();
      if (sized && !IsDestroying()) Resize();
      return true;
    }
    case WM_SYSCOLORCHANGE:
      SysColorChange();
      return false;
    default:
      return false;
  }
}

// ---- TCustomControl ----

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner) {}

void TCustomControl::PaintWindow(HDC dc) {
  PaintOnDc(canvas_, dc, Font(), Color(), [this] { Paint(); });
}

}  // namespace cl
