#include "items/dkview.h"

#include <algorithm>
#include <climits>

#include "access/dkaccnotify.h"
#include "classlib/graphics.h"
#include "menu/dkpopup.h"
#include "platform/dkcommon.h"
#include "platform/winhandles.h"

namespace dk {

// ---- system services --------------------------------------------------------------------------

void TDkViewServices::StartTimer(HWND wnd, int number, UINT interval) {
  if (wnd) SetTimer(wnd, kTimerIdBase + number, interval, nullptr);
}
void TDkViewServices::StopTimer(HWND wnd, int number) {
  if (wnd) KillTimer(wnd, kTimerIdBase + number);
}
int TDkViewServices::SubmenuDelay() { return dk::SubmenuDelay(); }
int TDkViewServices::WheelScrollLines() {
  UINT lines = 3;
  if (!SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0)) return 3;
  return static_cast<int>(lines);
}
bool TDkViewServices::ShowKeyboardCues() { return dk::ShowKeyboardCues(); }
bool TDkViewServices::FlatMenusOn() { return dk::FlatMenusOn(); }
void TDkViewServices::NotifyFocusEvent(HWND wnd, int child) {
  NotifyAccEvent(kAccEventFocus, wnd, kAccClientObject, child);
}
bool TDkViewServices::ShiftHeld() { return GetKeyState(VK_SHIFT) < 0; }
POINT TDkViewServices::LastMessagePos() {
  DWORD p = GetMessagePos();
  return POINT{static_cast<short>(LOWORD(p)), static_cast<short>(HIWORD(p))};
}
HWND TDkViewServices::WindowAt(POINT screen) {
  HWND wnd = WindowFromPoint(screen);
  // Disabled children do not answer WindowFromPoint; look below it.
  if (wnd) {
    POINT client = screen;
    ::ScreenToClient(wnd, &client);
    if (HWND child = ChildWindowFromPointEx(wnd, client, CWP_SKIPINVISIBLE)) wnd = child;
  }
  return wnd;
}

TDkViewServices& DefaultViewServices() {
  static TDkViewServices services;
  return services;
}

POINT& LastMousePos() {
  static POINT pos{INT_MIN, 0};
  return pos;
}
void ForgetLastMousePos() { LastMousePos() = POINT{INT_MIN, 0}; }

// ---- metrics of a device context -------------------------------------------------------------

TDcMetrics::TDcMetrics(HDC dc, cl::TFont* font) : dc_(dc), font_(font) { Select(); }

TDcMetrics::~TDcMetrics() {
  if (old_) SelectObject(dc_, old_);
  if (bold_) DeleteObject(bold_);
}

void TDcMetrics::Select() {
  HFONT f = nullptr;
  if (isBold_) {
    if (!bold_) {
      LOGFONTA lf{};
      HFONT base = font_ ? font_->Handle() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
      GetObjectA(base, sizeof lf, &lf);
      lf.lfWeight = FW_BOLD;
      bold_ = CreateFontIndirectA(&lf);
    }
    f = bold_;
  } else {
    f = font_ ? font_->Handle() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  }
  HGDIOBJ prev = SelectObject(dc_, f);
  if (!old_) old_ = static_cast<HFONT>(prev);
}

int TDcMetrics::TextHeight() { return TextHeightOf(dc_); }
int TDcMetrics::ExternalLeading() {
  TEXTMETRICA tm{};
  GetTextMetricsA(dc_, &tm);
  return tm.tmExternalLeading;
}
int TDcMetrics::TextWidth(std::string_view text, bool stripAccel) { return TextWidthOf(dc_, text, stripAccel); }
void TDcMetrics::SetBold(bool bold) {
  if (bold == isBold_) return;
  isBold_ = bold;
  Select();
}
int TDcMetrics::MenuCheckWidth() { return GetSystemMetrics(SM_CXMENUCHECK); }

// ---- construction -----------------------------------------------------------------------------

TDkView::TDkView(cl::TComponent* owner, TDkView* parentView, TDkCustomItem* parentItem, cl::TWinControl* window,
                 bool isToolbar, bool customizing, bool usePriorityList)
    : cl::TComponent(owner),
      customizing_(customizing),
      popup_(!isToolbar),
      toolbar_(isToolbar),
      parentView_(parentView),
      parentItem_(parentItem),
      usePriority_(usePriorityList),
      window_(window) {
  if (parentItem_) {
    parentItem_->RegisterListener(&TDkView::ParentItemChanged, this);
    parentItem_->FreeNotification(this);
  }
  if (parentView_) parentView_->FreeNotification(this);
  ResolveCurrentItem();
}

TDkView::~TDkView() {
  if (!IsDestroying()) Destroying();
  DetachAccObject();
  CloseSubmenus();
  if (parentView_ && parentView_->IsToolbar()) {
    parentView_->state_ |= vsChildPopupGone;
    if (parentView_->openViewer_) parentView_->InvalidateViewer(parentView_->openViewer_);
  }
  if (parentView_ && parentView_->openView_ == this) {
    parentView_->openView_ = nullptr;
    parentView_->openViewer_ = nullptr;
    parentView_->openWindow_ = nullptr;
  }
  if (currentItem_) currentItem_->UnregisterListener(&TDkView::ItemChanged, this);
  if (parentItem_) parentItem_->UnregisterListener(&TDkView::ParentItemChanged, this);
  FreeViewers();
  if (parentView_) parentView_->NotifyFocus();
}

void TDkView::Notification(cl::TComponent* component, cl::TOperation operation) {
  cl::TComponent::Notification(component, operation);
  if (operation != cl::TOperation::opRemove) return;
  if (component == parentItem_) {
    parentItem_ = nullptr;
    if (currentItem_) currentItem_->UnregisterListener(&TDkView::ItemChanged, this);
    currentItem_ = nullptr;
    ResolveCurrentItem();
  }
  if (component == parentView_) parentView_ = nullptr;
  if (component == ChevronSourceView) ChevronSourceView = nullptr;
  if (component == openWindow_ || component == openView_) {
    openViewer_ = nullptr;
    openView_ = nullptr;
    openWindow_ = nullptr;
  }
  if (component == ChevronSourceView) ChevronSourceView = nullptr;
}

HWND TDkView::WindowHandle() const { return window_ && window_->HandleAllocated() ? window_->Handle() : nullptr; }

cl::TFont* TDkView::ViewFont() {
  if (cl::TFont* f = ToolbarSystemFont()) return f;
  return window_ ? &window_->Font() : nullptr;
}

void TDkView::Margins(TDkOrientation orientation, RECT& rect) {
  rect = orientation == TDkOrientation::Floating ? RECT{4, 2, 4, 1} : RECT{0, 0, 0, 0};
}

void TDkView::SetOrientation(TDkOrientation o) {
  if (o == orientation_) return;
  orientation_ = o;
  InvalidateLayout();
}

void TDkView::ResolveCurrentItem() {
  TDkCustomItem* item = parentItem_ ? parentItem_->ShownChildrenOf() : nullptr;
  if (item == currentItem_) return;
  CloseSubmenus();
  if (currentItem_) currentItem_->UnregisterListener(&TDkView::ItemChanged, this);
  currentItem_ = item;
  if (currentItem_) currentItem_->RegisterListener(&TDkView::ItemChanged, this);
  Rebuild();
  if (currentItem_) {
    for (int i = 0; i < currentItem_->Count(); ++i) currentItem_->Items(i)->RefreshFromAction();
  }
}

// ---- viewers ----------------------------------------------------------------------------------

void TDkView::FreeViewers() {
  selected_ = nullptr;
  openViewer_ = nullptr;
  priority_.clear();
  viewers_.clear();
  trailingCount_ = 0;
}

void TDkView::Rebuild() {
  CloseSubmenus();
  Select(nullptr, false);
  InvalidateLayout();
  FreeViewers();
  if (currentItem_) {
    for (int i = 0; i < currentItem_->Count(); ++i)
      InsertViewers(ViewerCount(), currentItem_->Items(i), false, true, 0);
  }
  if (TDkCustomItem* chevron = ChevronItem()) trailingCount_ += InsertViewers(ViewerCount(), chevron, false, false, 0);
}

int TDkView::InsertViewers(int index, TDkCustomItem* item, bool front, bool addToPriority, int depth) {
  if (depth > 10) return 0;
  std::unique_ptr<TDkItemViewer> viewer = item->CreateViewer(this, depth);
  TDkItemViewer* v = viewer.get();
  viewers_.insert(viewers_.begin() + index, std::move(viewer));
  int inserted = 1;
  if (addToPriority && usePriority_ && std::find(priority_.begin(), priority_.end(), v) == priority_.end()) {
    if (front) priority_.insert(priority_.begin(), v);
    else priority_.push_back(v);
  }
  if (!customizing_ && (item->StyleFlags() & tbisEmbedGroup)) {
    TDkCustomItem* children = item->ShownChildrenOf();
    for (int i = 0; i < children->Count(); ++i)
      inserted += InsertViewers(index + inserted, children->Items(i), front, addToPriority, depth + 1);
  }
  return inserted;
}

void TDkView::RecreateViewer(int index) {
  TDkItemViewer* old = viewers_.at(index).get();
  std::unique_ptr<TDkItemViewer> fresh = old->Item()->CreateViewer(this, old->GroupLevel);
  if (selected_ == old) selected_ = nullptr;
  if (openViewer_ == old) CloseSubmenus();
  std::replace(priority_.begin(), priority_.end(), old, fresh.get());
  viewers_[index] = std::move(fresh);
  InvalidateLayout();
}

void TDkView::RemoveViewerAt(int index) {
  TDkItemViewer* v = viewers_.at(index).get();
  if (selected_ == v) Select(nullptr, false);
  if (selected_ == v) selected_ = nullptr;
  if (openViewer_ == v) CloseSubmenus();
  priority_.erase(std::remove(priority_.begin(), priority_.end(), v), priority_.end());
  viewers_.erase(viewers_.begin() + index);
}

int TDkView::IndexOfViewer(const TDkItemViewer* viewer) const {
  if (!viewer) return -1;
  for (int i = 0; i < ViewerCount(); ++i)
    if (viewers_[i].get() == viewer) return i;
  return -1;
}

TDkItemViewer* TDkView::ViewerOf(const TDkCustomItem* item) const {
  for (auto& v : viewers_)
    if (v->Item() == item) return v.get();
  return nullptr;
}

TDkItemViewer* TDkView::ViewerAt(POINT point) {
  ValidatePositions();
  for (auto& v : viewers_)
    if (v->Show && PtInRect(&v->ItemRect, point)) return v.get();
  return nullptr;
}

void TDkView::SetUsePriorityList(bool v) {
  if (v == usePriority_) return;
  usePriority_ = v;
  Rebuild();
}

void TDkView::GivePriority(TDkItemViewer* viewer) {
  if (ChevronSourceView) {
    int i = IndexOfViewer(viewer);
    if (i >= 0) {
      int j = i + ChevronSourceView->LeadingCount();
      if (j < ChevronSourceView->ViewerCount()) ChevronSourceView->GivePriority(ChevronSourceView->Viewers(j));
    }
  } else if (viewer && usePriority_) {
    auto it = std::find(priority_.begin(), priority_.end(), viewer);
    if (it != priority_.end()) {
      priority_.erase(it);
      priority_.insert(priority_.begin(), viewer);
      if (!positionsValid_ || viewer->OffEdge) {
        InvalidateLayout();
        ValidatePositions();
      }
    }
  }
  if (parentView_ && parentView_->openViewer_) parentView_->GivePriority(parentView_->openViewer_);
}

// ---- item changes -----------------------------------------------------------------------------

void TDkView::ItemChanged(void* target, TDkCustomItem* ancestor, bool relayed, TItemChangeKind kind, int index,
                          TDkCustomItem* item) {
  static_cast<TDkView*>(target)->HandleItemChange(ancestor, relayed, kind, index, item);
}

void TDkView::ParentItemChanged(void* target, TDkCustomItem*, bool, TItemChangeKind kind, int, TDkCustomItem*) {
  auto* view = static_cast<TDkView*>(target);
  if (kind == TItemChangeKind::ChangeSubitemsReplaced) view->ResolveCurrentItem();
  else if (kind == TItemChangeKind::ChangeSubmenuImages && view->parentItem_ != view->currentItem_)
    view->InvalidateLayoutBelow();
}

void TDkView::InvalidateLayoutBelow() {
  for (TDkView* v = this; v; v = v->openView_) v->InvalidateLayout();
}

int TDkView::InsertPosition(TDkCustomItem* ancestor, int index, TDkCustomItem* item, int& level) {
  int runStart = 0, runEnd = ViewerCount() - trailingCount_;
  level = 0;
  TDkCustomItem* parent = item->Parent();
  if (ancestor != currentItem_) {
    // Inside an embedded group: the run of viewers after the group's own viewer.
    TDkItemViewer* group = nullptr;
    for (auto& v : viewers_)
      if (v->Item() == parent || v->Item()->LinkSubitems() == parent) group = v.get();
    if (!group) return -1;
    int g = IndexOfViewer(group);
    level = group->GroupLevel + 1;
    runStart = g + 1;
    runEnd = runStart;
    while (runEnd < ViewerCount() - trailingCount_ && viewers_[runEnd]->GroupLevel >= level) ++runEnd;
  }
  if (parent && index + 1 < parent->Count()) {
    TDkCustomItem* next = parent->Items(index + 1);
    for (int i = runStart; i < runEnd; ++i)
      if (viewers_[i]->Item() == next && viewers_[i]->GroupLevel == level) return i;
  }
  return runEnd;
}

void TDkView::HandleItemChange(TDkCustomItem* ancestor, bool relayed, TItemChangeKind kind, int index,
                               TDkCustomItem* item) {
  switch (kind) {
    case TItemChangeKind::ChangeInserted: {
      InvalidateLayout();
      int level = 0;
      int at = InsertPosition(ancestor, index, item, level);
      if (at < 0) break;
      bool front = !item->IsLoading() && AllowFrontPriority;
      InsertViewers(at, item, front, true, level);
      break;
    }
    case TItemChangeKind::ChangeDeleting: {
      InvalidateLayout();
      for (int i = ViewerCount() - 1; i >= 0; --i) {
        if (i >= ViewerCount() || viewers_[i]->Item() != item) continue;
        int level = viewers_[i]->GroupLevel;
        while (i + 1 < ViewerCount() && viewers_[i + 1]->GroupLevel > level) RemoveViewerAt(i + 1);
        RemoveViewerAt(i);
      }
      break;
    }
    case TItemChangeKind::ChangeSubitemsReplaced:
      if (relayed) Rebuild();
      break;
    case TItemChangeKind::ChangeBeginUpdate:
      BeginUpdate();
      break;
    case TItemChangeKind::ChangeEndUpdate:
      EndUpdate();
      break;
    case TItemChangeKind::ChangeInvalidate:
      for (auto& v : viewers_)
        if (v->Item() == item) InvalidateViewer(v.get());
      break;
    case TItemChangeKind::ChangeInvalidateResize:
      InvalidateLayout();
      break;
    case TItemChangeKind::ChangeSubmenuImages:
      InvalidateLayoutBelow();
      break;
    default:
      return;
  }
  TryValidatePositions();
}

// ---- layout -----------------------------------------------------------------------------------

void TDkView::InvalidateLayout() {
  if (!positionsValid_) return;
  positionsValid_ = false;
  if (HWND wnd = WindowHandle()) ::InvalidateRect(wnd, nullptr, TRUE);
}

void TDkView::EndUpdate() {
  if (--updateCount_ <= 0) {
    updateCount_ = 0;
    TryValidatePositions();
  }
}

void TDkView::ValidatePositions() {
  if (positionsValid_) return;
  SIZE size{};
  LayoutAndFit(size);
}

void TDkView::TryValidatePositions() {
  if (updateCount_ != 0) return;
  if (parentItem_ && (parentItem_->IsLoading() || (parentItem_->Owner() && parentItem_->Owner()->IsLoading())))
    return;
  ValidatePositions();
}

bool TDkView::CalculatePositions(bool moveControls, TDkOrientation orientation, SIZE& totalSize, SIZE& baseSize,
                                 int chevronSize, int availableLength, int wrapLength) {
  struct Restore {
    TDkOrientation& field;
    TDkOrientation saved;
    ~Restore() { field = saved; }
  } restore{orientation_, orientation_};
  orientation_ = orientation;
  ++layoutCount_;

  std::unique_ptr<TScreenDC> screen;
  std::unique_ptr<TDcMetrics> dcMetrics;
  TDkTextMetrics* metrics = metrics_;
  if (!metrics) {
    screen = std::make_unique<TScreenDC>();
    dcMetrics = std::make_unique<TDcMetrics>(screen->Get(), ViewFont());
    metrics = dcMetrics.get();
  }

  TDkCustomItem* chevron = ChevronItem();
  bool chevronPopup = ChevronSourceView != nullptr;
  std::vector<TLayoutEntry> work(viewers_.size());
  for (size_t i = 0; i < viewers_.size(); ++i) {
    TDkItemViewer* v = viewers_[i].get();
    TDkCustomItem* item = v->Item();
    TLayoutEntry& e = work[i];
    TDkStyleFlags style = item->StyleFlags();
    auto* control = dynamic_cast<TDkControlItem*>(item);
    e.Chevron = chevron && item == chevron;
    e.Separator = (style & tbisSeparator) != 0;
    e.Control = control != nullptr;
    e.ToolbarSize = v->IsToolbarSize();
    e.Stretch = (style & tbisStretch) != 0;
    e.RightAlign = (style & tbisRightAlign) != 0;
    e.NoLineBreak = (style & tbisNoLineBreak) != 0;
    if (e.Chevron) continue;
    if (chevronPopup) {
      int j = static_cast<int>(i) + ChevronSourceView->LeadingCount();
      bool offEdge = j < ChevronSourceView->ViewerCount() && ChevronSourceView->Viewers(j)->OffEdge;
      e.Candidate = !control && item->Visible() && (offEdge || e.Separator);
    } else if (control) {
      cl::TControl* c = control->Control();
      e.Candidate = c && window_ && c->Parent() == window_ && c->Visible();
    } else if (style & tbisEmbedGroup) {
      e.Candidate = customizing_;
    } else {
      e.Candidate = item->Visible();
    }
    if (!e.Candidate) continue;
    if (control) {
      e.Width = control->Control()->Width();
      e.Height = control->Control()->Height();
    } else {
      metrics->SetBold((item->ResolvedOptions() & dkoDefault) != 0);
      v->MeasureSize(*metrics, e.Width, e.Height);
      metrics->SetBold(false);
      e.SameWidth = v->UsesSameWidth();
    }
  }

  TLayoutParams params;
  params.Orientation = orientation;
  params.Toolbar = toolbar_;
  params.ChevronPopup = chevronPopup;
  params.ChevronSize = chevronSize;
  params.AvailableLength = availableLength;
  params.WrapLength = wrapLength;
  Margins(orientation, params.Margins);
  params.MaximumHeight = MaximumHeight;
  params.ScrollOffset = scrollOffset_;
  if (usePriority_) {
    for (TDkItemViewer* p : priority_) params.Priority.push_back(IndexOfViewer(p));
    params.Priority.erase(std::remove(params.Priority.begin(), params.Priority.end(), -1), params.Priority.end());
  }
  TLayoutResult result = LayoutEntries(work, params);
  totalSize = result.Total;
  baseSize = result.Base;
  if (!moveControls) return false;

  scrollOffset_ = result.ScrollOffset;
  topArrow_ = result.TopArrow;
  bottomArrow_ = result.BottomArrow;
  bool changed = false;
  for (size_t i = 0; i < viewers_.size(); ++i) {
    TDkItemViewer* v = viewers_[i].get();
    const TLayoutEntry& e = work[i];
    if (auto* control = dynamic_cast<TDkControlItem*>(v->Item()); control && control->Control()) {
      cl::TControl* c = control->Control();
      if (e.Show) {
        RECT now = c->BoundsRect();
        if (!EqualRect(&now, &e.Rect)) c->SetBoundsRect(e.Rect);
      } else if ((e.OffEdge || e.Clipped) && window_) {
        c->SetBounds(window_->ClientWidth(), window_->ClientHeight(), c->Width(), c->Height());
      }
    }
    bool rowBreak = (v->State & vbRowBreak) != 0;
    if (!EqualRect(&v->ItemRect, &e.Rect) || v->Show != e.Show || v->OffEdge != e.OffEdge ||
        v->Clipped != e.Clipped || rowBreak != e.RowBreak) {
      changed = true;
      v->ItemRect = e.Rect;
      v->Show = e.Show;
      v->OffEdge = e.OffEdge;
      v->Clipped = e.Clipped;
      v->State = static_cast<unsigned char>(e.RowBreak ? (v->State | vbRowBreak) : (v->State & ~vbRowBreak));
    }
  }
  if (chevron && result.ChevronUsed) chevron->SetEnabled(result.ChevronEnabled);
  return changed;
}

void TDkView::LayoutAndFit(SIZE& requiredSize) {
  SIZE base{};
  bool changed = CalculatePositions(true, orientation_, requiredSize, base, ChevronSize, AvailableLength, WrapLength);
  baseSize_ = base;
  totalSize_ = requiredSize;
  positionsValid_ = true;
  HWND wnd = WindowHandle();
  if (changed && wnd) ValidateRect(wnd, nullptr);
  FitToSize(requiredSize.cx, requiredSize.cy);
  if (!changed || !wnd || !IsWindowVisible(wnd)) return;
  RECT client;
  GetClientRect(wnd, &client);
  if (IsRectEmpty(&client)) return;
  // The new layout goes on the screen at once, through a bitmap, without flicker.
  TScreenDC windowDc(wnd);
  TMemoryDC memory(windowDc.Get());
  TGdiBitmap bitmap(CreateCompatibleBitmap(windowDc.Get(), client.right, client.bottom));
  TSelectObject select(memory.Get(), bitmap.Get());
  SendMessageA(wnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory.Get()), 0);
  SendMessageA(wnd, WM_PAINT, reinterpret_cast<WPARAM>(memory.Get()), 0);
  BitBlt(windowDc.Get(), 0, 0, client.right, client.bottom, memory.Get(), 0, 0, SRCCOPY);
  ValidateRect(wnd, nullptr);
}

void TDkView::Relayout() {
  InvalidateLayout();
  ValidatePositions();
}

// ---- painting ---------------------------------------------------------------------------------

void TDkView::InvalidateViewer(TDkItemViewer* viewer) {
  HWND wnd = WindowHandle();
  if (!positionsValid_ || !wnd || !viewer || !viewer->Show || IsRectEmpty(&viewer->ItemRect)) return;
  if (dynamic_cast<TDkControlItem*>(viewer->Item())) return;
  viewer->State |= vbRepaintOffscreen;
  ::InvalidateRect(wnd, &viewer->ItemRect, FALSE);
}

void TDkView::DrawAll(HDC dc) {
  bool inOrder = (state_ & vsDrawInOrder) != 0;
  for (auto& v : viewers_)
    if (inOrder || v.get() != selected_) DrawViewer(v.get(), dc, false);
  if (!inOrder && selected_) DrawViewer(selected_, dc, false);
  state_ &= ~vsDrawInOrder;
}

void TDkView::DrawViewer(TDkItemViewer* viewer, HDC dc, bool offscreen) {
  ValidatePositions();
  if (viewer->State & vbRepaintOffscreen) {
    viewer->State &= ~vbRepaintOffscreen;
    offscreen = true;
  }
  RECT r = viewer->ItemRect;
  if (!viewer->Show || IsRectEmpty(&r) || dynamic_cast<TDkControlItem*>(viewer->Item())) return;
  bool selected = viewer == selected_;
  bool pushed = selected && (viewer == openViewer_ || (mouseOverSelected_ && capture_));
  TSavedDC saved(dc);
  IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
  RECT clip;
  if (GetClipBox(dc, &clip) == NULLREGION || IsRectEmpty(&clip)) return;
  int w = r.right - r.left, h = r.bottom - r.top;
  HDC target = dc;
  std::unique_ptr<TMemoryDC> memory;
  TGdiBitmap bitmap;
  std::unique_ptr<TSelectObject> selectBitmap;
  HWND wnd = WindowHandle();
  if (offscreen) {
    memory = std::make_unique<TMemoryDC>(dc);
    bitmap.Reset(CreateCompatibleBitmap(dc, w, h));
    selectBitmap = std::make_unique<TSelectObject>(memory->Get(), bitmap.Get());
    target = memory->Get();
    SetWindowOrgEx(target, r.left, r.top, nullptr);
    if (wnd) SendMessageA(wnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(target), 0);
    SetWindowOrgEx(target, 0, 0, nullptr);
  } else {
    SetWindowOrgEx(dc, -r.left, -r.top, nullptr);
    SetBrushOrgEx(dc, r.left % 2, r.top % 2, nullptr);
  }
  bool toolbarStyle = viewer->IsToolbarStyle();
  bool enabled = viewer->Item()->Enabled();
  TGdiBrush highlight;
  if (selected && !toolbarStyle) {
    highlight.Reset(CreateSolidBrush(GetSysColor(Services->FlatMenusOn() ? COLOR_MENUHILIGHT : COLOR_HIGHLIGHT)));
    SelectObject(target, highlight.Get());
  } else {
    SelectObject(target, GetStockObject(NULL_BRUSH));
  }
  cl::TFont* font = ViewFont();
  SelectObject(target, font ? font->Handle() : GetStockObject(DEFAULT_GUI_FONT));
  bool shadow = false;
  if (enabled) {
    SetTextColor(target, GetSysColor(selected && !toolbarStyle ? COLOR_HIGHLIGHTTEXT
                                     : toolbarStyle            ? COLOR_BTNTEXT
                                                               : COLOR_MENUTEXT));
  } else {
    SetTextColor(target, GetSysColor(COLOR_GRAYTEXT));
    COLORREF windowColour = window_ ? static_cast<COLORREF>(GetSysColor(COLOR_BTNFACE)) : GetSysColor(COLOR_MENU);
    COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    shadow = toolbarStyle || (selected ? windowColour == grey
                                       : windowColour == GetSysColor(COLOR_BTNFACE) || windowColour == grey);
  }
  RECT local{0, 0, w, h};
  viewer->Paint(target, local, selected, pushed, shadow);
  if (offscreen) BitBlt(dc, r.left, r.top, w, h, target, 0, 0, SRCCOPY);
}

void TDkView::ListWindowedControls(std::vector<cl::TWinControl*>& list) {
  for (auto& v : viewers_) {
    auto* control = dynamic_cast<TDkControlItem*>(v->Item());
    if (!control || !v->Show) continue;
    if (auto* w = dynamic_cast<cl::TWinControl*>(control->Control())) list.push_back(w);
  }
}

}  // namespace dk
