#include "themed/dkxstatusbar.h"

#include <windowsx.h>

#include <algorithm>
#include <vector>

#include "classlib/forms.h"
#include "platform/dkcommon.h"
#include "themed/dkxstatusbarhelpers.h"
#include "themed/dkxstatusbarlayout.h"

namespace dk {

namespace {

int ClampPercent(int value) { return std::clamp(value, 0, 100); }

UINT AlignmentFormat(cl::TAlignment a) {
  switch (a) {
    case cl::TAlignment::taRightJustify:
      return DT_RIGHT;
    case cl::TAlignment::taCenter:
      return DT_CENTER;
    default:
      return DT_LEFT;
  }
}

UINT TruncationFormat(TTextTruncation t) {
  switch (t) {
    case TTextTruncation::twEndEllipsis:
      return DT_END_ELLIPSIS;
    case TTextTruncation::twPathEllipsis:
      return DT_PATH_ELLIPSIS;
    default:
      return 0;
  }
}

int PanelFlags(bool enabled) { return tfStatusView | (enabled ? 0 : tfDisabled); }

}  // namespace

// ---- TDkxStatusPanel ------------------------------------------------------------------------

TDkxStatusPanel::TDkxStatusPanel(cl::TCollection* collection)
    : cl::TCollectionItem(collection), fontSettings_(std::make_unique<TFontSettings>()) {
  fontSettings_->OnOwnerChange = [this] { Changed(false); };
}

TDkxStatusPanel::~TDkxStatusPanel() {
  auto* w = dynamic_cast<cl::TWinControl*>(control_);
  if (w && !w->IsDestroying() && w->HandleAllocated()) {
    w->BringToFront();
    w->VisibleChanged();
  }
  control_ = nullptr;
}

TDkxCustomStatusBar* TDkxStatusPanel::StatusBar() const {
  auto* panels = dynamic_cast<TDkxStatusPanels*>(Collection());
  return panels ? panels->StatusBar() : nullptr;
}

void TDkxStatusPanel::SetAlignment(cl::TAlignment value) {
  alignment_ = value;
  Changed(false);
}

void TDkxStatusPanel::SetCaption(const std::string& value) {
  if (value == caption_) return;
  caption_ = value;
  Changed(false);
}

void TDkxStatusPanel::SetControl(cl::TControl* value) {
  if (value == control_) return;
  TDkxCustomStatusBar* bar = StatusBar();
  if (value && bar) {
    for (cl::TWinControl* p = bar; p; p = p->Parent()) {
      if (p == value) throw cl::EInvalidOperation("Can't insert own parent");
    }
    for (int i = 0; i < bar->Panels()->Count(); ++i) {
      TDkxStatusPanel* other = bar->Panels()->Items(i);
      if (other != this && other->control_ == value) other->control_ = nullptr;
    }
  }
  cl::TControl* previous = control_;
  control_ = value;
  if (value && bar) {
    value->SetParent(bar);
    value->FreeNotification(bar);
  }
  Changed(true);
  if (previous) previous->VisibleChanged();
}

void TDkxStatusPanel::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  Changed(false);
}

void TDkxStatusPanel::SetFramed(bool value) {
  if (value == framed_) return;
  framed_ = value;
  Changed(false);
}

void TDkxStatusPanel::SetImageIndex(int value) {
  if (value == imageIndex_) return;
  imageIndex_ = value;
  if (TDkxCustomStatusBar* bar = StatusBar(); bar && bar->Images()) Changed(false);
}

void TDkxStatusPanel::SetMaxSize(int value) {
  if (value == maxSize_) return;
  maxSize_ = value;
  Changed(true);
}

void TDkxStatusPanel::SetViewPriority(int value) {
  value = ClampPercent(value);
  if (value == viewPriority_) return;
  viewPriority_ = value;
  Changed(true);
}

void TDkxStatusPanel::SetSize(int value) {
  if (value == size_) return;
  size_ = value;
  Changed(true);
}

void TDkxStatusPanel::SetStretchPriority(int value) {
  value = ClampPercent(value);
  if (value == stretchPriority_) return;
  stretchPriority_ = value;
  Changed(true);
}

void TDkxStatusPanel::SetTextTruncation(TTextTruncation value) {
  truncation_ = value;
  Changed(false);
}

void TDkxStatusPanel::Assign(const cl::TPersistent* source) {
  auto* other = dynamic_cast<const TDkxStatusPanel*>(source);
  if (!other) {
    cl::TCollectionItem::Assign(source);
    return;
  }
  alignment_ = other->alignment_;
  caption_ = other->caption_;
  enabled_ = other->enabled_;
  framed_ = other->framed_;
  fontSettings_->OnOwnerChange = nullptr;
  fontSettings_->Assign(other->fontSettings_.get());
  fontSettings_->OnOwnerChange = [this] { Changed(false); };
  hint_ = other->hint_;
  imageIndex_ = other->imageIndex_;
  maxSize_ = other->maxSize_;
  size_ = other->size_;
  stretchPriority_ = other->stretchPriority_;
  Tag = other->Tag;
  truncation_ = other->truncation_;
  viewPriority_ = other->viewPriority_;
  cl::TControl* control = nullptr;
  TDkxCustomStatusBar* bar = StatusBar();
  if (other->control_ && bar && bar->Owner() && !other->control_->Name().empty())
    control = dynamic_cast<cl::TControl*>(bar->Owner()->FindComponent(other->control_->Name()));
  if (control != control_) {
    SetControl(control);
  } else {
    Changed(true);
  }
}

// ---- TDkxStatusPanels -----------------------------------------------------------------------

TDkxStatusPanels::TDkxStatusPanels(TDkxCustomStatusBar* bar)
    : cl::TCollection(bar, [](cl::TCollection* c) { return new TDkxStatusPanel(c); }), bar_(bar) {}

void TDkxStatusPanels::Update(cl::TCollectionItem*) {
  if (bar_) bar_->UpdatePanels();
}

// ---- TDkxCustomStatusBar --------------------------------------------------------------------

TDkxCustomStatusBar::TDkxCustomStatusBar(cl::TComponent* owner) : cl::TCustomControl(owner) {
  panels_ = std::make_unique<TDkxStatusPanels>(this);
  imageLink_ = std::make_unique<cl::TChangeLink>();
  imageLink_->OnChange = [this](cl::TObject* sender) { ImagesChanged(sender); };
  ControlStyle = cl::csAcceptsControls | cl::csCaptureMouse | cl::csClickEvents | cl::csDoubleClicks;
  DoubleBuffered = true;
  SetBounds(Left(), Top(), 150, 22);
  SetAlign(cl::TAlign::alBottom);
  AddThemeNotify(this);
}

TDkxCustomStatusBar::~TDkxCustomStatusBar() {
  RemoveThemeNotify(this);
  if (images_) images_->UnRegisterChanges(imageLink_.get());
  imageLink_.reset();
  panels_.reset();
}

void TDkxCustomStatusBar::BeforeDestruction() {
  RemoveThemeNotify(this);
  cl::TCustomControl::BeforeDestruction();
}

void TDkxCustomStatusBar::SetPanels(const TDkxStatusPanels* panels) { panels_->Assign(panels); }

void TDkxCustomStatusBar::SetImages(cl::TImageList* images) {
  if (images == images_) return;
  if (images_) {
    images_->UnRegisterChanges(imageLink_.get());
    images_->RemoveFreeNotification(this);
  }
  images_ = images;
  if (images_) {
    images_->RegisterChanges(imageLink_.get());
    images_->FreeNotification(this);
  }
  Invalidate();
}

void TDkxCustomStatusBar::ImagesChanged(cl::TObject*) { Invalidate(); }

void TDkxCustomStatusBar::SetSimplePanel(bool value) {
  if (value == simplePanel_) return;
  simplePanel_ = value;
  Invalidate();
}

void TDkxCustomStatusBar::SetSimpleText(const std::string& value) {
  if (value == simpleText_) return;
  simpleText_ = value;
  Invalidate();
}

void TDkxCustomStatusBar::SetSizeGrip(bool value) {
  sizeGrip_ = value;
  Invalidate();
}

void TDkxCustomStatusBar::SetUseSystemFont(bool value) {
  if (value == useSystemFont_) return;
  useSystemFont_ = value;
  if (value) {
    ApplySystemFont();
  } else {
    SetParentFont(true);
  }
  UpdatePanels();
  Invalidate();
}

void TDkxCustomStatusBar::ApplySystemFont() {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
    Font().SetFromLogFont(metrics.lfStatusFont);
}

void TDkxCustomStatusBar::AdjustContentRect(TDkxStatusPanel* panel, RECT& rect) {
  if (panel->Framed()) {
    rect.left += margins_.left;
    rect.top += margins_.top;
    rect.right -= margins_.right;
    rect.bottom -= margins_.bottom;
  }
  if (OnAdjustContentRect) OnAdjustContentRect(this, panel, rect);
}

void TDkxCustomStatusBar::AdjustPanelFont(TDkxStatusPanel* panel, cl::TFont& font) {
  if (OnAdjustFont) OnAdjustFont(this, panel, font);
}

void TDkxCustomStatusBar::PanelClick(TDkxStatusPanel* panel) {
  if (OnPanelClick) OnPanelClick(this, panel);
}

void TDkxCustomStatusBar::PanelDblClick(TDkxStatusPanel* panel) {
  if (OnPanelDblClick) OnPanelDblClick(this, panel);
}

void TDkxCustomStatusBar::CalcPanelRects() {
  int count = panels_->Count();
  if (count == 0) return;
  margins_ = RECT{};
  if (TDkxTheme* theme = Theme()) theme->MarginsFor(mgStatusPanel, margins_);
  RECT area = ClientRect();
  area.top += 2;
  std::vector<TPanelLayoutEntry> entries(count);
  for (int i = 0; i < count; ++i) {
    TDkxStatusPanel* p = panels_->Items(i);
    entries[i].ViewPriority = p->viewPriority_;
    entries[i].StretchPriority = p->stretchPriority_;
    entries[i].Size = p->size_;
    entries[i].MaxSize = p->maxSize_;
  }
  CalcPanelLayout(entries, area);
  for (int i = 0; i < count; ++i) {
    TDkxStatusPanel* p = panels_->Items(i);
    p->currentSize_ = entries[i].CurrentSize;
    p->visible_ = entries[i].Visible;
    p->last_ = entries[i].Last;
    p->rect_ = entries[i].Rect;
  }
}

void TDkxCustomStatusBar::UpdatePanels() {
  if (IsDestroying() || !panels_) return;
  Invalidate();
  CalcPanelRects();
  for (int i = 0; i < panels_->Count(); ++i) {
    TDkxStatusPanel* p = panels_->Items(i);
    if (!p->control_) continue;
    RECT r{0, 0, 0, 0};
    if (p->visible_) {
      r = p->rect_;
      if (p->framed_) {
        r.left += margins_.left;
        r.top += margins_.top;
        r.right -= margins_.right;
        r.bottom -= margins_.bottom;
      }
    }
    p->control_->SetBoundsRect(r);
  }
}

TDkxStatusPanel* TDkxCustomStatusBar::PanelAt(POINT client) const {
  for (int i = 0; i < panels_->Count(); ++i) {
    TDkxStatusPanel* p = panels_->Items(i);
    if (p->visible_ && PtInRect(&p->rect_, client)) return p;
  }
  return nullptr;
}

bool TDkxCustomStatusBar::SizeGripShown() {
  if (!sizeGrip_) return false;
  cl::TCustomForm* form = cl::GetParentForm(this);
  if (!form || form == static_cast<cl::TWinControl*>(this) || form->WindowState() != cl::TWindowState::wsNormal)
    return false;
  RECT mine = ClientRect(), its = form->ClientRect();
  POINT a = ClientToScreen(POINT{mine.right, mine.bottom});
  POINT b = form->ClientToScreen(POINT{its.right, its.bottom});
  return a.x == b.x && a.y == b.y;
}

RECT TDkxCustomStatusBar::SizeGripRect() {
  RECT r = ClientRect();
  r.top += 3;
  r.left = r.right - GetSystemMetrics(SM_CXVSCROLL);
  return r;
}

void TDkxCustomStatusBar::Paint() {
  cl::TCanvas& canvas = Canvas();
  TDkxTheme* theme = Theme();
  if (!theme) return;
  RECT client = ClientRect();
  theme->DrawStatusBarPart(canvas, client, 0);
  RECT area = client;
  area.top += 2;

  if (simplePanel_) {
    if (!simpleText_.empty()) {
      int flags = PanelFlags(Enabled());
      canvas.Font().Assign(&Font());
      canvas.Font().SetColor(ThemeTextColour(*theme, flags));
      canvas.Brush().SetStyle(cl::TBrushStyle::bsClear);
      RECT r = area;
      r.left += 4;
      r.right -= 4;
      ThemeDrawText(*theme, canvas, r, simpleText_, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX, flags);
    }
  } else {
    RECT clip = canvas.ClipRect();
    for (int i = 0; i < panels_->Count(); ++i) {
      TDkxStatusPanel* p = panels_->Items(i);
      RECT common;
      if (!p->visible_ || !IntersectRect(&common, &p->rect_, &clip)) continue;
      if (p->framed_) theme->DrawStatusBarPart(canvas, p->rect_, p->last_ ? 2 : 1);
      canvas.Font().Assign(&Font());
      canvas.Font().SetColor(ThemeTextColour(*theme, PanelFlags(p->enabled_)));
      ApplyFontSettings(canvas.Font(), *p->fontSettings_);
      AdjustPanelFont(p, canvas.Font());
      RECT content = p->rect_;
      AdjustContentRect(p, content);
      PaintPanel(content, p, p->last_);
    }
  }

  if (SizeGripShown()) theme->DrawStatusBarPart(canvas, SizeGripRect(), 3);
}

void TDkxCustomStatusBar::PaintPanel(const RECT& rect, TDkxStatusPanel* panel, bool) {
  cl::TCanvas& canvas = Canvas();
  TDkxTheme* theme = Theme();
  RECT r = rect;
  r.left += 1;
  r.right -= 1;
  int flags = PanelFlags(panel->Enabled());
  int index = panel->ImageIndex();
  if (index >= 0 && images_ && index < images_->Count()) {
    int w = images_->Width(), h = images_->Height();
    int y = r.top + (r.bottom - r.top - h) / 2;
    int x;
    switch (panel->Alignment()) {
      case cl::TAlignment::taRightJustify:
        x = r.right - w;
        r.right = x - 4;
        break;
      case cl::TAlignment::taCenter:
        x = r.left + (r.right - r.left - w) / 2;
        break;
      default:
        x = r.left;
        r.left = x + w + 4;
        break;
    }
    if (panel->Enabled()) {
      images_->Draw(canvas, x, y, index, true);
    } else if (theme) {
      ThemeDrawImage(*theme, canvas, x, y, images_, index, flags);
    }
  }
  if (!theme || panel->Caption().empty()) return;
  canvas.Brush().SetStyle(cl::TBrushStyle::bsClear);
  UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | AlignmentFormat(panel->Alignment()) |
                TruncationFormat(panel->TextTruncation());
  ThemeDrawText(*theme, canvas, r, panel->Caption(), format, flags);
}

namespace {

// Where the pointer was when the message being handled was sent.
POINT MessagePointer() {
  DWORD pos = GetMessagePos();
  return POINT{GET_X_LPARAM(pos), GET_Y_LPARAM(pos)};
}

}  // namespace

void TDkxCustomStatusBar::Click() {
  cl::TCustomControl::Click();
  if (TDkxStatusPanel* panel = PanelAt(ScreenToClient(MessagePointer()))) PanelClick(panel);
}

void TDkxCustomStatusBar::DblClick() {
  cl::TCustomControl::DblClick();
  if (TDkxStatusPanel* panel = PanelAt(ScreenToClient(MessagePointer()))) PanelDblClick(panel);
}

void TDkxCustomStatusBar::HintShow(cl::THintInfo& info) {
  cl::TCustomControl::HintShow(info);
  if (TDkxStatusPanel* panel = PanelAt(info.CursorPos)) {
    info.HintStr = panel->Hint();
    info.CursorRect = panel->Rect();
  }
}

void TDkxCustomStatusBar::WndProc(cl::TMessage& m) {
  switch (m.Msg) {
    case StatusBarThemeChange:
      if (useSystemFont_ && m.WParam == tnMetrics) ApplySystemFont();
      UpdatePanels();
      m.Result = 0;
      return;
    case WM_ERASEBKGND:
      m.Result = 1;
      return;
    case WM_PRINT:
      m.Result = PrintWindowEmulation(Handle(), static_cast<UINT>(m.LParam), [](HDC) {},
                                      reinterpret_cast<HDC>(m.WParam));
      return;
    case WM_NCHITTEST: {
      cl::TCustomControl::WndProc(m);
      if (m.Result == HTCLIENT && SizeGripShown()) {
        POINT p = ScreenToClient(POINT{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)});
        RECT grip = SizeGripRect();
        if (PtInRect(&grip, p)) m.Result = HTBOTTOMRIGHT;
      }
      return;
    }
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
      // The system would size the bar itself; the press on the grip sizes the form instead.
      if (m.WParam == HTBOTTOMRIGHT) {
        if (cl::TCustomForm* form = cl::GetParentForm(this); form && form != static_cast<cl::TWinControl*>(this)) {
          m.Result = SendMessageA(form->Handle(), m.Msg, m.WParam, m.LParam);
          return;
        }
      }
      cl::TCustomControl::WndProc(m);
      return;
    default:
      cl::TCustomControl::WndProc(m);
  }
}

void TDkxCustomStatusBar::CreateParams(cl::TCreateParams& params) {
  cl::TCustomControl::CreateParams(params);
  params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TDkxCustomStatusBar::CreateHandleDone() {
  cl::TCustomControl::CreateHandleDone();
  if (!IsLoading()) UpdatePanels();
}

void TDkxCustomStatusBar::Loaded() {
  cl::TCustomControl::Loaded();
  UpdatePanels();
}

void TDkxCustomStatusBar::FontChanged() {
  cl::TCustomControl::FontChanged();
  UpdatePanels();
}

void TDkxCustomStatusBar::Resize() {
  cl::TCustomControl::Resize();
  UpdatePanels();
}

void TDkxCustomStatusBar::VisibleChanged() {
  if (FixAlign && Parent()) SetTop(Parent()->ClientHeight());
  cl::TCustomControl::VisibleChanged();
}

void TDkxCustomStatusBar::AlignControls(cl::TControl* control, RECT& rect) {
  cl::TCustomControl::AlignControls(control, rect);
  if (dynamic_cast<cl::TWinControl*>(control) || panels_->Count() > 0) UpdatePanels();
}

void TDkxCustomStatusBar::ControlListChange(cl::TControl* control, bool inserting) {
  cl::TCustomControl::ControlListChange(control, inserting);
  if (IsDestroying() || !panels_) return;
  for (int i = 0; i < panels_->Count(); ++i) {
    TDkxStatusPanel* p = panels_->Items(i);
    if (p->control_ != control) continue;
    if (!inserting) {
      p->control_ = nullptr;
      delete p;
    }
    return;
  }
  if (inserting && !IsLoading() && dynamic_cast<cl::TWinControl*>(control)) panels_->Add()->SetControl(control);
}

void TDkxCustomStatusBar::Notification(cl::TComponent* component, cl::TOperation operation) {
  cl::TCustomControl::Notification(component, operation);
  if (operation != cl::TOperation::opRemove) return;
  if (component == images_) {
    images_ = nullptr;
    Invalidate();
  }
  // Also while the bar is destroyed: its children go before its panels.
  if (!panels_) return;
  bool forgot = false;
  for (int i = 0; i < panels_->Count(); ++i) {
    TDkxStatusPanel* p = panels_->Items(i);
    if (p->control_ == component) {
      p->control_ = nullptr;
      forgot = true;
    }
  }
  if (forgot && !IsDestroying()) UpdatePanels();
}

}  // namespace dk
