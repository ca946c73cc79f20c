#include "classlib/stdctrls.h"

#include <algorithm>

#include "classlib/forms.h"
#include "classlib/handles.h"

namespace cl {

// ---- TLabel ----

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
  ControlStyle = csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;
  SetParentColor(true);
  width_ = 65;
  height_ = 17;
}

UINT TLabel::DrawFlags() const {
  UINT f = DT_EXPANDTABS;
  f |= alignment_ == TAlignment::taCenter ? DT_CENTER : alignment_ == TAlignment::taRightJustify ? DT_RIGHT : DT_LEFT;
  if (wordWrap_) f |= DT_WORDBREAK;
  if (!ShowAccelChar) f |= DT_NOPREFIX;
  return f;
}

void TLabel::Paint() {
  RECT r = ClientRect();
  TCanvas& c = Canvas();
  c.Brush().SetStyle(TBrushStyle::bsClear);
  std::string t = Caption();
  if (!Enabled()) {
    OffsetRect(&r, 1, 1);
    c.Font().SetColor(clBtnHighlight);
    c.DrawText(t, r, DrawFlags());
    OffsetRect(&r, -1, -1);
    c.Font().SetColor(clBtnShadow);
  }
  c.DrawText(t, r, DrawFlags());
}

void TLabel::AdjustBounds() {
  if (!autoSize_ || IsLoading()) return;
  RECT r{0, 0, wordWrap_ ? width_ : 0, 0};
  {
    TScreenDC dc;
    dc.Select(Font().Handle());
    const std::string t = Caption().empty() ? std::string(1, ' ') : Caption();
    DrawTextA(dc.Get(), t.c_str(), static_cast<int>(t.size()), &r, DrawFlags() | DT_CALCRECT);
  }
  int left = left_;
  if (alignment_ == TAlignment::taRightJustify && !wordWrap_) left = left_ + width_ - r.right;
  SetBounds(left, top_, r.right, r.bottom);
}

void TLabel::Loaded() {
  TGraphicControl::Loaded();
  AdjustBounds();
}

void TLabel::SetAlignment(TAlignment a) {
  if (a == alignment_) return;
  alignment_ = a;
  Invalidate();
}

void TLabel::SetWordWrap(bool v) {
  if (v == wordWrap_) return;
  wordWrap_ = v;
  AdjustBounds();
  Invalidate();
}

void TLabel::SetAutoSize(bool v) {
  if (v == autoSize_) return;
  autoSize_ = v;
  AdjustBounds();
}

void TLabel::TextChanged() {
  AdjustBounds();
  Invalidate();
}

void TLabel::FontChanged() {
  AdjustBounds();
  Invalidate();
}

// ---- TImage ----

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {
  width_ = height_ = 105;
  picture_.OnChange = [this](TObject*) {
    if (AutoSize && picture_.Width() > 0) SetBounds(left_, top_, picture_.Width(), picture_.Height());
    Invalidate();
  };
}

void TImage::Paint() {
  TGraphic* g = picture_.Graphic();
  if (!g || g->Empty()) return;
  RECT c = ClientRect();
  int w = g->Width(), h = g->Height();
  RECT r;
  if (Stretch) {
    r = c;
    if (Proportional && w > 0 && h > 0) {
      double s = std::min(double(c.right) / w, double(c.bottom) / h);
      int nw = static_cast<int>(w * s), nh = static_cast<int>(h * s);
      r = RECT{0, 0, nw, nh};
    }
  } else {
    r = RECT{0, 0, w, h};
  }
  if (Center) OffsetRect(&r, (c.right - (r.right - r.left)) / 2, (c.bottom - (r.bottom - r.top)) / 2);
  Canvas().StretchDraw(r, g);
}

// ---- TSpeedButton ----

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner) {
  ControlStyle = csCaptureMouse | csDoubleClicks;
  width_ = height_ = 23;
  SetParentColor(true);
}

void TSpeedButton::SetDown(bool v) {
  if (GroupIndex == 0) v = false;
  if (v == down_) return;
  if (!v && !AllowAllUp && down_) {
    // One of a group stays down unless all may be up.
    bool other = false;
    if (Parent()) {
      for (int i = 0; i < Parent()->ControlCount(); ++i) {
        auto* b = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
        if (b && b != this && b->GroupIndex == GroupIndex && b->down_) other = true;
      }
    }
    if (!other) return;
  }
  down_ = v;
  if (v && Parent()) {
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
      auto* b = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
      if (b && b != this && b->GroupIndex == GroupIndex && b->down_) {
        b->down_ = false;
        b->Invalidate();
      }
    }
  }
  Invalidate();
}

int TSpeedButton::State() const {
  if (pressed_ || down_) return 2;
  return MouseInControl() && Enabled() ? 1 : 0;
}

void TSpeedButton::PaintFrame(RECT& r) {
  int s = State();
  if (!Flat || s > 0) Canvas().DrawEdge(r, s == 2 ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
}

void TSpeedButton::Paint() {
  RECT r = ClientRect();
  PaintFrame(r);
  int shift = State() == 2 ? 1 : 0;
  RECT t = r;
  OffsetRect(&t, shift, shift);
  if (!glyph_.Empty()) {
    int x = t.left + (t.right - t.left - glyph_.Width()) / 2;
    int y = t.top + (t.bottom - t.top - glyph_.Height()) / 2;
    glyph_.SetTransparent(true);
    Canvas().Draw(x, y, &glyph_);
  }
  if (!Caption().empty()) {
    Canvas().Brush().SetStyle(TBrushStyle::bsClear);
    if (!Enabled()) Canvas().Font().SetColor(clGrayText);
    Canvas().DrawText(Caption(), t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseDown(button, shift, x, y);
  if (button == TMouseButton::mbLeft && Enabled()) {
    pressed_ = true;
    Invalidate();
  }
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseUp(button, shift, x, y);
  if (button != TMouseButton::mbLeft || !pressed_) return;
  pressed_ = false;
  RECT r = ClientRect();
  POINT p{x, y};
  Invalidate();
  if (PtInRect(&r, p)) {
    if (GroupIndex > 0) SetDown(!down_);
    Click();
  }
}

void TSpeedButton::MouseEnter() {
  TGraphicControl::MouseEnter();
  if (Flat) Invalidate();
}

void TSpeedButton::MouseLeave() {
  TGraphicControl::MouseLeave();
  if (Flat) Invalidate();
}

void TSpeedButton::Click() {
  if (Enabled()) TGraphicControl::Click();
}

// ---- buttons ----

TButtonControl::TButtonControl(TComponent* owner) : TWinControl(owner) {
  ControlStyle = csSetCaption | csDoubleClicks;
  TabStop = true;
  SetParentColor(true);
}

bool TButtonControl::CNCommand(WORD code) {
  if (code == BN_CLICKED) {
    Click();
    return true;
  }
  return false;
}

TButton::TButton(TComponent* owner) : TButtonControl(owner) {
  width_ = 75;
  height_ = 25;
}

void TButton::CreateParams(TCreateParams& p) {
  TButtonControl::CreateParams(p);
  CreateSubClass(p, "BUTTON");
  p.Style |= default_ ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

void TButton::SetDefault(bool v) {
  if (v == default_) return;
  default_ = v;
  if (HandleAllocated()) SendMessageA(Handle(), BM_SETSTYLE, v ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

void TButton::Click() {
  if (TCustomForm* f = GetParentForm(this); f && ModalResult != mrNone) f->SetModalResult(ModalResult);
  TButtonControl::Click();
}

bool TButton::HandleDialogKey(WORD key, TShiftState shift) {
  TWinControl* focus = FindControl(GetFocus());
  bool active = focus == this || (default_ && !dynamic_cast<TButton*>(focus));
  if (((key == VK_RETURN && active) || (key == VK_ESCAPE && Cancel)) && CanFocus()) {
    Click();
    return true;
  }
  return TButtonControl::HandleDialogKey(key, shift);
}

TCheckBox::TCheckBox(TComponent* owner) : TButtonControl(owner) {
  width_ = 97;
  height_ = 17;
}

void TCheckBox::CreateParams(TCreateParams& p) {
  TButtonControl::CreateParams(p);
  CreateSubClass(p, "BUTTON");
  p.Style |= BS_AUTOCHECKBOX | (Alignment == TAlignment::taLeftJustify ? BS_LEFTTEXT : 0);
}

void TCheckBox::CreateHandleDone() { SendMessageA(Handle(), BM_SETCHECK, checked_ ? BST_CHECKED : BST_UNCHECKED, 0); }

bool TCheckBox::Checked() {
  if (HandleAllocated()) checked_ = SendMessageA(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
  return checked_;
}

void TCheckBox::SetChecked(bool v) {
  if (v == Checked()) return;
  checked_ = v;
  if (HandleAllocated()) SendMessageA(Handle(), BM_SETCHECK, v ? BST_CHECKED : BST_UNCHECKED, 0);
  if (!IsLoading()) Click();
}

bool TCheckBox::CNCommand(WORD code) {
  if (code == BN_CLICKED) {
    checked_ = SendMessageA(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
    Click();
    return true;
  }
  return false;
}

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner) {
  width_ = 113;
  height_ = 17;
}

void TRadioButton::CreateParams(TCreateParams& p) {
  TButtonControl::CreateParams(p);
  CreateSubClass(p, "BUTTON");
  p.Style |= BS_RADIOBUTTON;
}

void TRadioButton::CreateHandleDone() { SendMessageA(Handle(), BM_SETCHECK, checked_ ? BST_CHECKED : BST_UNCHECKED, 0); }

bool TRadioButton::Checked() { return checked_; }

void TRadioButton::SetChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  if (HandleAllocated()) SendMessageA(Handle(), BM_SETCHECK, v ? BST_CHECKED : BST_UNCHECKED, 0);
  if (v) {
    if (Parent()) {
      for (int i = 0; i < Parent()->ControlCount(); ++i) {
        if (auto* r = dynamic_cast<TRadioButton*>(Parent()->Controls(i)); r && r != this) r->SetChecked(false);
      }
    }
    if (!IsLoading()) Click();
  }
}

bool TRadioButton::CNCommand(WORD code) {
  if (code == BN_CLICKED) {
    if (!checked_) SetChecked(true);
    else Click();
    return true;
  }
  return false;
}

// ---- edits ----

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
  ControlStyle = csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;
  TabStop = true;
  width_ = 121;
  height_ = 21;
}

void TCustomEdit::CreateParams(TCreateParams& p) {
  TWinControl::CreateParams(p);
  CreateSubClass(p, "EDIT");
  p.Style |= ES_AUTOHSCROLL | (readOnly_ ? ES_READONLY : 0);
  p.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomEdit::CreateHandleDone() {
  if (maxLength_ > 0) SendMessageA(Handle(), EM_LIMITTEXT, maxLength_, 0);
}

void TCustomEdit::SetReadOnly(bool v) {
  readOnly_ = v;
  if (HandleAllocated()) SendMessageA(Handle(), EM_SETREADONLY, v, 0);
}

void TCustomEdit::SetMaxLength(int n) {
  maxLength_ = n;
  if (HandleAllocated()) SendMessageA(Handle(), EM_LIMITTEXT, n, 0);
}

int TCustomEdit::SelStart() {
  DWORD s = 0, e = 0;
  SendMessageA(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  return static_cast<int>(s);
}

void TCustomEdit::SetSelStart(int v) { SendMessageA(Handle(), EM_SETSEL, v, v); }

int TCustomEdit::SelLength() {
  DWORD s = 0, e = 0;
  SendMessageA(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  return static_cast<int>(e - s);
}

void TCustomEdit::SetSelLength(int v) {
  int s = SelStart();
  SendMessageA(Handle(), EM_SETSEL, s, s + v);
}

void TCustomEdit::SelectAll() { SendMessageA(Handle(), EM_SETSEL, 0, -1); }

void TCustomEdit::Change() {
  if (OnChange && !IsLoading()) OnChange(this);
}

bool TCustomEdit::CNCommand(WORD code) {
  if (code == EN_CHANGE) {
    Change();
    return true;
  }
  return false;
}

std::vector<std::string> TMemoStrings::Lines() const {
  TStringList l;
  l.SetText(memo_->GetText());
  return l.Items();
}

void TMemoStrings::SetLines(const std::vector<std::string>& lines) {
  std::string t;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) t += "\r\n";
    t += lines[i];
  }
  memo_->SetText(t);
}

int TMemoStrings::Count() const { return static_cast<int>(Lines().size()); }

std::string TMemoStrings::Get(int index) const {
  auto v = Lines();
  if (index < 0 || index >= static_cast<int>(v.size())) throw EListError("List index out of bounds");
  return v[index];
}

void TMemoStrings::Put(int index, const std::string& s) {
  auto v = Lines();
  if (index < 0 || index >= static_cast<int>(v.size())) throw EListError("List index out of bounds");
  v[index] = s;
  SetLines(v);
}

void TMemoStrings::Insert(int index, const std::string& s) {
  auto v = Lines();
  if (index < 0 || index > static_cast<int>(v.size())) throw EListError("List index out of bounds");
  v.insert(v.begin() + index, s);
  SetLines(v);
}

void TMemoStrings::Delete(int index) {
  auto v = Lines();
  if (index < 0 || index >= static_cast<int>(v.size())) throw EListError("List index out of bounds");
  v.erase(v.begin() + index);
  SetLines(v);
}

void TMemoStrings::Clear() { memo_->SetText(""); }

TMemo::TMemo(TComponent* owner) : TCustomEdit(owner), lines_(this) {
  width_ = 185;
  height_ = 89;
}

void TMemo::CreateParams(TCreateParams& p) {
  TCustomEdit::CreateParams(p);
  p.Style &= ~ES_AUTOHSCROLL;
  p.Style |= ES_MULTILINE | (WantReturns ? ES_WANTRETURN : 0) | (HideSelection ? 0 : ES_NOHIDESEL);
  if (!WordWrap) p.Style |= ES_AUTOHSCROLL;
  p.Style |= alignment_ == TAlignment::taCenter ? ES_CENTER : alignment_ == TAlignment::taRightJustify ? ES_RIGHT : ES_LEFT;
  if (ScrollBars == TScrollStyle::ssVertical || ScrollBars == TScrollStyle::ssBoth) p.Style |= WS_VSCROLL;
  if (ScrollBars == TScrollStyle::ssHorizontal || ScrollBars == TScrollStyle::ssBoth) p.Style |= WS_HSCROLL;
}

void TMemo::SetAlignment(TAlignment a) {
  if (a == alignment_) return;
  alignment_ = a;
  RecreateWnd();
}

void TMemo::ScrollLines(int lines) { SendMessageA(Handle(), EM_LINESCROLL, 0, lines); }

bool TMemo::WantsKey(WORD key) {
  if (key == VK_RETURN) return WantReturns;
  if (key == VK_ESCAPE || key == VK_TAB) return false;
  return true;
}

// ---- combo box ----

std::string TComboStrings::Get(int index) const {
  if (index < 0 || index >= Count()) throw EListError("List index out of bounds");
  return items_[index];
}

void TComboStrings::Put(int index, const std::string& s) {
  Delete(index);
  Insert(index, s);
}

void TComboStrings::Insert(int index, const std::string& s) {
  if (index < 0 || index > Count()) throw EListError("List index out of bounds");
  items_.insert(items_.begin() + index, s);
  if (combo_->HandleAllocated()) SendMessageA(combo_->Handle(), CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(s.c_str()));
}

void TComboStrings::Delete(int index) {
  if (index < 0 || index >= Count()) throw EListError("List index out of bounds");
  items_.erase(items_.begin() + index);
  if (combo_->HandleAllocated()) SendMessageA(combo_->Handle(), CB_DELETESTRING, index, 0);
  if (combo_->itemIndex_ >= Count()) combo_->itemIndex_ = -1;
}

void TComboStrings::Clear() {
  items_.clear();
  combo_->itemIndex_ = -1;
  if (combo_->HandleAllocated()) SendMessageA(combo_->Handle(), CB_RESETCONTENT, 0, 0);
}

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner), items_(this) {
  ControlStyle = csCaptureMouse | csSetCaption | csDoubleClicks;
  TabStop = true;
  width_ = 145;
  height_ = 21;
  items_.CaseSensitive = false;
}

void TComboBox::CreateParams(TCreateParams& p) {
  TWinControl::CreateParams(p);
  CreateSubClass(p, "COMBOBOX");
  p.Style |= WS_VSCROLL | CBS_AUTOHSCROLL;
  switch (Style) {
    case TComboBoxStyle::csDropDown: p.Style |= CBS_DROPDOWN; break;
    case TComboBoxStyle::csSimple: p.Style |= CBS_SIMPLE; break;
    case TComboBoxStyle::csDropDownList: p.Style |= CBS_DROPDOWNLIST; break;
    case TComboBoxStyle::csOwnerDrawFixed: p.Style |= CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS; break;
  }
  p.Height = height_ + ItemHeight * DropDownCount + 2;
}

void TComboBox::CreateHandleDone() {
  HWND h = Handle();
  for (const std::string& s : items_.items_) SendMessageA(h, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str()));
  if (itemIndex_ >= 0) SendMessageA(h, CB_SETCURSEL, itemIndex_, 0);
  else if (Style == TComboBoxStyle::csDropDown || Style == TComboBoxStyle::csSimple) SetWindowTextA(h, text_.c_str());
}

void TComboBox::SetBounds(int left, int top, int width, int height) {
  if (HandleAllocated()) {
    SetWindowPos(Handle(), nullptr, left, top, width, height + ItemHeight * DropDownCount + 2, SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  TWinControl::SetBounds(left, top, width, height);
}

int TComboBox::ItemIndex() {
  if (HandleAllocated()) itemIndex_ = static_cast<int>(SendMessageA(Handle(), CB_GETCURSEL, 0, 0));
  return itemIndex_;
}

void TComboBox::SetItemIndex(int index) {
  if (index < -1 || index >= items_.Count()) index = -1;
  itemIndex_ = index;
  if (HandleAllocated()) SendMessageA(Handle(), CB_SETCURSEL, index, 0);
}

std::string TComboBox::GetText() const {
  if (Style == TComboBoxStyle::csDropDownList || Style == TComboBoxStyle::csOwnerDrawFixed) {
    auto* self = const_cast<TComboBox*>(this);
    int i = self->ItemIndex();
    return i >= 0 && i < items_.Count() ? items_.items_[i] : std::string();
  }
  return TWinControl::GetText();
}

bool TComboBox::CNCommand(WORD code) {
  switch (code) {
    case CBN_SELCHANGE:
      itemIndex_ = static_cast<int>(SendMessageA(Handle(), CB_GETCURSEL, 0, 0));
      if (OnSelect) OnSelect(this);
      if (OnChange) OnChange(this);
      return true;
    case CBN_EDITCHANGE:
      if (OnChange) OnChange(this);
      return true;
  }
  return false;
}

bool TComboBox::CNDrawItem(DRAWITEMSTRUCT* d) {
  struct Bind {
    TCanvas& c;
    Bind(TCanvas& c, HDC dc) : c(c) { c.SetHandle(dc); }
    ~Bind() { c.SetHandle(nullptr); }
  } bind(canvas_, d->hDC);
  canvas_.Font().Assign(&Font());
  bool selected = d->itemState & ODS_SELECTED;
  canvas_.Brush().SetColor(selected ? clHighlight : Color());
  if (selected) canvas_.Font().SetColor(clHighlightText);
  if (OnDrawItem) {
    OnDrawItem(this, static_cast<int>(d->itemID), d->rcItem, d->itemState);
  } else {
    canvas_.FillRect(d->rcItem);
    if (static_cast<int>(d->itemID) >= 0 && static_cast<int>(d->itemID) < items_.Count())
      canvas_.TextOut(d->rcItem.left + 2, d->rcItem.top, items_.items_[d->itemID]);
  }
  return true;
}

bool TComboBox::CNMeasureItem(MEASUREITEMSTRUCT* m) {
  m->itemHeight = ItemHeight;
  return true;
}

// ---- panels ----

TCustomPanel::TCustomPanel(TComponent* owner) : TCustomControl(owner) {
  ControlStyle = csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption | csOpaque | csDoubleClicks;
  width_ = 185;
  height_ = 41;
  SetColor(clBtnFace);
}

void TCustomPanel::SetBevelInner(TBevelCut v) {
  bevelInner_ = v;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBevelOuter(TBevelCut v) {
  bevelOuter_ = v;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBevelWidth(int v) {
  bevelWidth_ = std::max(1, v);
  Realign();
  Invalidate();
}

void TCustomPanel::SetBorderWidth(int v) {
  borderWidth_ = std::max(0, v);
  Realign();
  Invalidate();
}

RECT TCustomPanel::InnerRect() {
  RECT r = ClientRect();
  int inset = borderWidth_;
  if (bevelOuter_ != TBevelCut::bvNone) inset += bevelWidth_;
  if (bevelInner_ != TBevelCut::bvNone) inset += bevelWidth_;
  InflateRect(&r, -inset, -inset);
  return r;
}

void TCustomPanel::AlignControls(TControl* control, RECT& rect) {
  RECT r = InnerRect();
  TCustomControl::AlignControls(control, r);
}

void TCustomPanel::Paint() {
  RECT r = ClientRect();
  TCanvas& c = Canvas();
  auto bevel = [&](TBevelCut cut) {
    if (cut == TBevelCut::bvNone) return;
    TColor top = cut == TBevelCut::bvLowered ? clBtnShadow : clBtnHighlight;
    TColor bottom = cut == TBevelCut::bvLowered ? clBtnHighlight : clBtnShadow;
    if (cut == TBevelCut::bvSpace) top = bottom = Color();
    c.Frame3D(r, top, bottom, bevelWidth_);
  };
  bevel(bevelOuter_);
  c.Brush().SetColor(Color());
  c.Brush().SetStyle(TBrushStyle::bsSolid);
  for (int i = 0; i < borderWidth_; ++i) {
    c.FrameRect(r);
    InflateRect(&r, -1, -1);
  }
  bevel(bevelInner_);
  c.FillRect(r);
  if (!Caption().empty()) {
    c.Brush().SetStyle(TBrushStyle::bsClear);
    UINT f = DT_SINGLELINE | DT_VCENTER |
             (Alignment == TAlignment::taCenter ? DT_CENTER : Alignment == TAlignment::taRightJustify ? DT_RIGHT : DT_LEFT);
    c.DrawText(Caption(), r, f);
  }
}

}  // namespace cl
