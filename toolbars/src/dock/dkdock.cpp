#include "dock/dkdock.h"
#include "platform/winhandles.h"

#include <algorithm>

#include "classlib/forms.h"
#include "dock/dkdockable.h"
#include "platform/dkcommon.h"
#include "platform/dkxutils.h"

namespace dk {

namespace {

template <class T>
bool Contains(const std::vector<T*>& list, const T* item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

template <class T>
void Erase(std::vector<T*>& list, const T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

int CompareRowPos(TDkCustomDockableWindow* a, TDkCustomDockableWindow* b) {
  if (a->DockRow() != b->DockRow()) return a->DockRow() < b->DockRow() ? -1 : 1;
  if (a->DockPos() != b->DockPos()) return a->DockPos() < b->DockPos() ? -1 : 1;
  return 0;
}

}  // namespace

TDkDock* DockOf(cl::TControl* control) { return control ? dynamic_cast<TDkDock*>(control->Parent()) : nullptr; }

TDkDock::TDkDock(cl::TComponent* owner) : cl::TCustomControl(owner) {
  ControlStyle = (ControlStyle | cl::csAcceptsControls | cl::csMenuEvents) &
                 ~(cl::csCaptureMouse | cl::csClickEvents | cl::csOpaque);
  SetColor(cl::clBtnFace);
  SetAlign(cl::TAlign::alTop);
}

TDkDock::~TDkDock() {
  if (background_) background_->RemoveChangeListener(TDkChangeMethod{BackgroundChanged, this});
  background_ = nullptr;
  memberBars_.clear();
  shownBars_.clear();
}

void TDkDock::BeforeDestruction() {
  if (background_) {
    background_->RemoveChangeListener(TDkChangeMethod{BackgroundChanged, this});
    background_->RemoveFreeNotification(this);
    background_ = nullptr;
  }
  cl::TCustomControl::BeforeDestruction();
}

// ---- virtual operations

bool TDkDock::AcceptsBar(TDkCustomDockableWindow*) { return allowDrag_; }

void TDkDock::PaintBackground(HDC dc, const RECT& rect) {
  if (background_) background_->DrawBackgroundRect(dc, rect);
}

bool TDkDock::HasBackground() { return background_ && background_->DrawsBackground(); }

// ---- properties

void TDkDock::SetPosition(TDkDockPosition value) {
  if (value == position_) return;
  if (ControlCount() > 0)
    throw cl::EInvalidOperation("Cannot change Position of a TDkDock if it already contains controls");
  position_ = value;
  static const cl::TAlign aligns[] = {cl::TAlign::alTop, cl::TAlign::alBottom, cl::TAlign::alLeft, cl::TAlign::alRight};
  SetAlign(aligns[static_cast<int>(value)]);
}

void TDkDock::SetAllowDrag(bool value) {
  if (value == allowDrag_) return;
  allowDrag_ = value;
  RecalcBarFrames();
  LayoutBars();
}

void TDkDock::RecalcBarFrames() {
  for (int i = 0; i < ControlCount(); ++i) {
    auto* bar = dynamic_cast<TDkCustomDockableWindow*>(Controls(i));
    if (bar && bar->HandleAllocated())
      SetWindowPos(bar->Handle(), nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void TDkDock::SetBoundLines(TDkDockBoundLines value) {
  value &= blTop | blBottom | blLeft | blRight;
  if (value == boundLines_) return;
  boundLines_ = value;
  ComputeBoundExtra();
  if (HandleAllocated())
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  LayoutBars();
}

void TDkDock::ComputeBoundExtra() {
  boundExtraWidth_ = ((boundLines_ & blLeft) ? 1 : 0) + ((boundLines_ & blRight) ? 1 : 0);
  boundExtraHeight_ = ((boundLines_ & blTop) ? 1 : 0) + ((boundLines_ & blBottom) ? 1 : 0);
}

void TDkDock::SetBackground(TDkBasicBackground* value) {
  if (value == background_) return;
  if (background_) {
    background_->RemoveChangeListener(TDkChangeMethod{BackgroundChanged, this});
    background_->RemoveFreeNotification(this);
  }
  background_ = value;
  if (background_) {
    background_->FreeNotification(this);
    background_->AddChangeListener(TDkChangeMethod{BackgroundChanged, this});
  }
  RepaintBackgrounds();
}

void TDkDock::SetBackgroundOnToolbars(bool value) {
  if (value == backgroundOnToolbars_) return;
  backgroundOnToolbars_ = value;
  RepaintBackgrounds();
}

void TDkDock::SetFixAlign(bool value) {
  if (value == fixAlign_) return;
  fixAlign_ = value;
  LayoutBars();
}

void TDkDock::SetLimitToOneRow(bool value) {
  if (value == limitToOneRow_) return;
  limitToOneRow_ = value;
  LayoutBars();
}

void TDkDock::BackgroundChanged(void* dock) { static_cast<TDkDock*>(dock)->RepaintBackgrounds(); }

void TDkDock::SetParent(cl::TWinControl* parent) {
  if (dynamic_cast<TDkCustomDockableWindow*>(parent) || dynamic_cast<TDkDock*>(parent))
    throw cl::EInvalidOperation("A TDkDock control cannot be placed inside a tool window or another TDkDock");
  cl::TCustomControl::SetParent(parent);
}

void TDkDock::EndLayoutLock() {
  if (layoutLock_ > 0 && --layoutLock_ == 0 && layoutPending_) LayoutBars();
}

// ---- members

bool TDkDock::BarShownOnDock(TDkCustomDockableWindow* bar) const {
  return bar && bar->Parent() == this && bar->Visible();
}

bool TDkDock::HasShownBars() const {
  for (TDkCustomDockableWindow* bar : memberBars_) {
    if (BarShownOnDock(bar)) return true;
  }
  return false;
}

int TDkDock::RowThickness(int row, bool& fullSizeRow) const {
  fullSizeRow = false;
  if (row < 0) return 0;
  int result = 0;
  for (TDkCustomDockableWindow* bar : shownBars_) {
    if (bar->EffectiveRow != row) continue;
    result = std::max(result, IsVertical() ? bar->Width() : bar->Height());
    fullSizeRow = bar->FullSize();
  }
  return result;
}

int TDkDock::RowThicknessWithout(int row, TDkCustomDockableWindow* without) const {
  int result = 0;
  for (TDkCustomDockableWindow* bar : shownBars_) {
    if (bar != without && bar->EffectiveRow == row) result = std::max(result, bar->RowThicknessStored);
  }
  return result;
}

int TDkDock::RowAt(int coordinate) const {
  int highest = HighestRow(true), sum = 0;
  for (int row = 0; row <= highest; ++row) {
    bool fullSize;
    sum += RowThickness(row, fullSize);
    if (sum > coordinate) return row;
  }
  return highest + 1;
}

int TDkDock::HighestRow(bool effective) const {
  int result = -1;
  for (TDkCustomDockableWindow* bar : memberBars_) result = std::max(result, effective ? bar->EffectiveRow : bar->DockRow());
  return result;
}

void TDkDock::StorePositions() {
  // The values are those of the last layout: the writers' layouts are not run again.
  bool pending = layoutPending_;
  ++layoutLock_;
  for (TDkCustomDockableWindow* bar : shownBars_) {
    bar->SetDockRow(bar->EffectiveRow);
    bar->SetDockPos(bar->EffectiveOffset);
  }
  --layoutLock_;
  layoutPending_ = pending;
}

void TDkDock::ChangeMembership(TDkCustomDockableWindow* bar, bool insert) {
  if (!bar) return;
  if (insert) {
    if (!Contains(memberBars_, bar)) {
      memberBars_.push_back(bar);
      bar->FreeNotification(this);
    }
  } else {
    Erase(memberBars_, bar);
  }
  UpdateShown(bar, false);
}

void TDkDock::UpdateShown(TDkCustomDockableWindow* bar, bool forceRemove) {
  if (!bar) return;
  bool should = !forceRemove && BarShownOnDock(bar);
  bool listed = Contains(shownBars_, bar);
  if (should == listed) return;
  if (should) shownBars_.push_back(bar);
  else Erase(shownBars_, bar);
  LayoutBars();
  if (OnInsertRemoveBar) OnInsertRemoveBar(this, should, bar);
}

void TDkDock::RepaintBackgrounds() {
  Invalidate();
  for (TDkCustomDockableWindow* bar : shownBars_) {
    if (bar->HandleAllocated())
      RedrawWindow(bar->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_ALLCHILDREN);
  }
}

RECT TDkDock::BackgroundRectAt(POINT origin) {
  // The pattern starts at the parent's client origin.
  int x = Left() + origin.x;
  int y = Top() + origin.y;
  RECT parent = Parent() ? Parent()->ClientRect() : RECT{0, 0, Width(), Height()};
  return RECT{-x, -y, -x + std::max(parent.right, static_cast<LONG>(Width())),
              -y + std::max(parent.bottom, static_cast<LONG>(Height()))};
}

HPALETTE TDkDock::GetPalette() { return HasBackground() ? background_->BackgroundPalette() : nullptr; }

std::vector<TDkCustomDockableWindow*> TDkDock::ForwardTargets() const {
  std::vector<TDkCustomDockableWindow*> result;
  for (TDkCustomDockableWindow* bar : memberBars_) {
    if ((bar->ControlStyle & cl::csMenuEvents) && bar->Floating() && bar->Showing() && bar->Enabled())
      result.push_back(bar);
  }
  return result;
}

bool TDkDock::HandleDialogKey(WORD key, cl::TShiftState shift) {
  for (TDkCustomDockableWindow* bar : ForwardTargets()) {
    if (static_cast<cl::TWinControl*>(bar)->HandleDialogKey(key, shift)) return true;
  }
  return cl::TCustomControl::HandleDialogKey(key, shift);
}

bool TDkDock::HandleDialogChar(char key, cl::TShiftState shift) {
  for (TDkCustomDockableWindow* bar : ForwardTargets()) {
    if (static_cast<cl::TWinControl*>(bar)->HandleDialogChar(key, shift)) return true;
  }
  return cl::TCustomControl::HandleDialogChar(key, shift);
}

// ---- layout

void TDkDock::SortShownBars() { SortList(shownBars_, CompareRowPos); }

void TDkDock::LayoutBars() {
  cl::TCustomForm* form = cl::GetParentForm(this);
  if (layoutLock_ > 0 || IsLoading() || (form && form->IsLoading())) {
    layoutPending_ = true;
    return;
  }
  ++layoutLock_;
  ++layoutCount_;
  struct TDone {
    TDkDock* dock;
    ~TDone() {
      --dock->layoutLock_;
      dock->layoutPending_ = false;
      dock->StorePlacement = false;
    }
  } done{this};

  const bool vertical = IsVertical();
  if (!HasShownBars()) {
    ResizeToThickness(fixAlign_ ? 1 : 0);
    return;
  }
  int rowSpace = std::max(0, vertical ? Height() - boundExtraHeight_ : Width() - boundExtraWidth_);

  for (size_t i = memberBars_.size(); i-- > 0;) {
    if (i < memberBars_.size() && memberBars_[i]->IsDestroying()) {
      TDkCustomDockableWindow* bar = memberBars_[i];
      Erase(memberBars_, bar);
      Erase(shownBars_, bar);
    }
  }
  if (limitToOneRow_) {
    for (TDkCustomDockableWindow* bar : memberBars_) {
      if (bar->DockRow() != 0) bar->SetDockRow(0);
    }
  }

  const std::vector<TDkCustomDockableWindow*> members = memberBars_;
  TDkLayoutRequest request;
  request.RowSpace = rowSpace;
  request.LimitToOneRow = limitToOneRow_;
  for (size_t i = 0; i < members.size(); ++i) {
    TDkCustomDockableWindow* bar = members[i];
    TDkLayoutBar b;
    b.DockRow = bar->DockRow();
    b.DockPos = bar->DockPos();
    b.Shown = BarShownOnDock(bar);
    b.FullSize = bar->FullSize();
    b.Stretch = bar->Stretch();
    b.NewRowWanted = bar->NewRowWanted;
    b.CurrentSize = bar->CurrentSize;
    if (bar->Dragging) {
      request.Dragged = static_cast<int>(i);
      request.DragSplitting = bar->DragSplitting;
    }
    if (b.Shown) {
      SIZE base{0, 0}, frame{0, 0}, least{0, 0};
      bar->BaseSize(base);
      bar->DockedNonClientSize(frame);
      bar->MinShrinkSize(least);
      RECT client = bar->ClientRect();
      b.NaturalLength = vertical ? base.cy + frame.cy : base.cx + frame.cx;
      b.MinLength = vertical ? least.cy : least.cx;
      b.Shrink = bar->ShrinkMode();
      b.BaseThickness = vertical ? base.cx : base.cy;
      b.ClientThickness = vertical ? client.right : client.bottom;
    }
    request.Bars.push_back(b);
  }
  SortShownBars();

  TDkLayoutResult result = LayoutDockRows(request);
  if (request.Dragged >= 0 && result.DragMaySplit) members[request.Dragged]->DragMaySplit = true;

  // Where the layout put every member (written back when the placement is to be stored).
  for (size_t i = 0; i < members.size(); ++i) {
    members[i]->EffectiveRow = result.Slots[i].Row;
    members[i]->EffectiveOffset = result.Slots[i].Offset;
  }
  if (StorePlacement) {
    for (size_t i = 0; i < members.size(); ++i) {
      members[i]->SetDockRow(result.Slots[i].Row);
      members[i]->SetDockPos(result.Slots[i].Offset);
    }
    memberBars_.clear();
    for (int i : result.Order) memberBars_.push_back(members[i]);
  }

  // Across the dock: each window's thickness, its bounds.
  const TDkDockKind kind = vertical ? dkVerticalDock : dkHorizontalDock;
  LayDockRowsAcross(request, result, [&](int i, int currentSize) {
    TDkCustomDockableWindow* bar = members[i];
    bar->CurrentSize = currentSize;
    SIZE size{0, 0};
    bar->ComputeSize(false, kind, size, this, false);
    return vertical ? static_cast<int>(size.cx) : static_cast<int>(size.cy);
  });
  for (size_t i = 0; i < members.size(); ++i) {
    const TDkLayoutPlace& p = result.Places[i];
    if (!p.Moved) continue;
    TDkCustomDockableWindow* bar = members[i];
    bar->CurrentSize = p.CurrentSize;
    bar->RowThicknessStored = p.OwnThickness;
  }
  for (int i : result.Order) {
    const TDkLayoutPlace& p = result.Places[i];
    if (!p.Moved) continue;
    TDkCustomDockableWindow* bar = members[i];
    ++bar->BoundsLock;
    try {
      if (vertical) bar->SetBounds(p.Cross, p.Along, p.Thickness, p.Length);
      else bar->SetBounds(p.Along, p.Cross, p.Length, p.Thickness);
    } catch (...) {
      --bar->BoundsLock;
      throw;
    }
    --bar->BoundsLock;
    if (result.Slots[i].Relayout) bar->Realign();
  }

  // The dock takes the thickness of its rows.
  ResizeToThickness((vertical ? boundExtraWidth_ : boundExtraHeight_) + result.Thickness);
}

void TDkDock::ResizeToThickness(int thickness) {
  int l = Left(), t = Top(), w = Width(), h = Height();
  switch (Align()) {
    case cl::TAlign::alClient:
    case cl::TAlign::alCustom:
      return;
    case cl::TAlign::alBottom:
      t += h - thickness;
      h = thickness;
      break;
    case cl::TAlign::alRight:
      l += w - thickness;
      w = thickness;
      break;
    default:
      if (IsVertical()) w = thickness;
      else h = thickness;
      break;
  }
  SetBounds(l, t, w, h);
}

// ---- platform overrides

RECT TDkDock::ClientRect() {
  if (HandleAllocated()) return cl::TCustomControl::ClientRect();
  return RECT{0, 0, std::max(0, Width() - boundExtraWidth_), std::max(0, Height() - boundExtraHeight_)};
}

void TDkDock::AlignControls(cl::TControl*, RECT&) { LayoutBars(); }

void TDkDock::Loaded() {
  // The alignment the base class runs now is the layout below: it runs once.
  ++layoutLock_;
  try {
    cl::TCustomControl::Loaded();
  } catch (...) {
    --layoutLock_;
    throw;
  }
  --layoutLock_;
  LayoutBars();
}

void TDkDock::Notification(cl::TComponent* component, cl::TOperation operation) {
  cl::TCustomControl::Notification(component, operation);
  if (operation != cl::TOperation::opRemove) return;
  if (component == background_) {
    background_ = nullptr;
    RepaintBackgrounds();
  }
  // A window being destroyed is no longer of its class here: it is found by address.
  auto drop = [component](std::vector<TDkCustomDockableWindow*>& list) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [component](TDkCustomDockableWindow* bar) { return static_cast<cl::TComponent*>(bar) == component; }),
               list.end());
  };
  drop(memberBars_);
  drop(shownBars_);
}

void TDkDock::CreateParams(cl::TCreateParams& params) {
  cl::TCustomControl::CreateParams(params);
  params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TDkDock::SysColorChange() {
  if (background_) background_->SysColorsChanged();
}

void TDkDock::DrawNonClient(HDC dc) {
  RECT window;
  GetWindowRect(Handle(), &window);
  int w = window.right - window.left, h = window.bottom - window.top;
  RECT client{(boundLines_ & blLeft) ? 1 : 0, (boundLines_ & blTop) ? 1 : 0, w - ((boundLines_ & blRight) ? 1 : 0),
              h - ((boundLines_ & blBottom) ? 1 : 0)};
  TSavedDC saved(dc);
  ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
  FillRectColour(dc, RECT{0, 0, w, h}, PaintColour());
  if (boundLines_ == 0 || !HasShownBars()) return;
  if (boundLines_ & blTop) DrawLineColour(dc, 0, 0, w, 0, cl::clBtnShadow);
  if (boundLines_ & blLeft) DrawLineColour(dc, 0, 0, 0, h, cl::clBtnShadow);
  if (boundLines_ & blBottom) DrawLineColour(dc, 0, h - 1, w, h - 1, cl::clBtnHighlight);
  if (boundLines_ & blRight) DrawLineColour(dc, w - 1, 0, w - 1, h, cl::clBtnHighlight);
}

void TDkDock::EraseWithBackground(HDC dc) {
  RECT client = ClientRect();
  TSavedDC saved(dc);
  IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
  PaintBackground(dc, BackgroundRectAt(POINT{(boundLines_ & blLeft) ? 1 : 0, (boundLines_ & blTop) ? 1 : 0}));
}

void TDkDock::WndProc(cl::TMessage& m) {
  switch (m.Msg) {
    case WM_NCCALCSIZE: {
      auto* r = reinterpret_cast<RECT*>(m.LParam);  // rgrc[0] of the parameters, or the rect
      if (boundLines_ & blLeft) ++r->left;
      if (boundLines_ & blTop) ++r->top;
      if (boundLines_ & blRight) --r->right;
      if (boundLines_ & blBottom) --r->bottom;
      if (r->right < r->left) r->right = r->left;
      if (r->bottom < r->top) r->bottom = r->top;
      m.Result = 0;
      return;
    }
    case WM_NCPAINT: {
      TWindowDC dc(Handle());
      if (dc) {
        SelectNonClientRegion(Handle(), dc.Get(), reinterpret_cast<HRGN>(m.WParam));
        DrawNonClient(dc.Get());
      }
      m.Result = 0;
      return;
    }
    case WM_PRINT:
      m.Result = PrintWindowEmulation(
          Handle(), static_cast<UINT>(m.LParam), [this](HDC dc) { DrawNonClient(dc); }, reinterpret_cast<HDC>(m.WParam));
      return;
    case WM_PRINTCLIENT: {
      // The dock paints nothing but its background; children print themselves.
      HDC dc = reinterpret_cast<HDC>(m.WParam);
      if (!(m.LParam & PRF_ERASEBKGND)) {
        if (HasBackground()) EraseWithBackground(dc);
        else {
          RECT r = ClientRect();
          FillRectColour(dc, r, PaintColour());
        }
      }
      m.Result = 0;
      return;
    }
    case WM_ERASEBKGND:
      if (HasBackground()) {
        EraseWithBackground(reinterpret_cast<HDC>(m.WParam));
        m.Result = 1;
        return;
      }
      break;
    case WM_SYSCOMMAND:
      for (TDkCustomDockableWindow* bar : ForwardTargets()) {
        LRESULT r = bar->Perform(m.Msg, m.WParam, m.LParam);
        if (r != 0) {
          m.Result = r;
          return;
        }
      }
      m.Result = 0;
      return;
    case WM_WINDOWPOSCHANGED: {
      int l = Left(), t = Top();
      cl::TCustomControl::WndProc(m);
      if ((Left() != l || Top() != t) && HasBackground()) RepaintBackgrounds();
      return;
    }
    default:
      break;
  }
  cl::TCustomControl::WndProc(m);
}

}  // namespace dk
