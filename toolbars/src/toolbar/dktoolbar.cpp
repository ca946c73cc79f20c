#include "toolbar/dktoolbar.h"

#include <windowsx.h>

#include <algorithm>
#include <set>

#include "classlib/sysutils.h"
#include "dock/dkdock.h"
#include "dock/dkdrag.h"
#include "dock/dkfloating.h"
#include "menu/dkpopup.h"
#include "platform/dkcommon.h"
#include "toolbar/dkchevron.h"

namespace dk {

namespace {

TDkRootItem* MakePlainRoot(TDkCustomToolbar* toolbar) { return new TDkRootItem(toolbar); }
TDkChevronItem* MakePlainChevron(TDkCustomToolbar* toolbar) { return new TDkChevronItem(toolbar); }
TDkToolbarView* MakePlainView(TDkCustomToolbar* toolbar, TDkCustomItem* root) {
  return new TDkToolbarView(toolbar, root);
}

struct TCounter {
  int& n;
  explicit TCounter(int& c) : n(c) { ++n; }
  ~TCounter() { --n; }
};
struct TFlag {
  bool& f;
  bool saved;
  explicit TFlag(bool& flag) : f(flag), saved(flag) { f = true; }
  ~TFlag() { f = saved; }
};

// The class library has no MDI forms: no form has an MDI client window.
HWND MdiClientOf(cl::TCustomForm*) { return nullptr; }

void DefaultBeep() { MessageBeep(0); }

// The timer that checks whether the pointer left a toolbar with a hot item.
constexpr UINT_PTR kHotCheckTimer = 0x4E01;

}  // namespace

TBeepFunction& MenuBarBeep() {
  static TBeepFunction beep = DefaultBeep;
  return beep;
}

// ---- the view ---------------------------------------------------------------------------------

TDkToolbarView::TDkToolbarView(TDkCustomToolbar* toolbar, TDkCustomItem* root)
    : TDkView(toolbar, nullptr, root, toolbar, true, false, true),
      BackgroundColour(GetSysColor(COLOR_BTNFACE)),
      toolbar_(toolbar) {
  // The base class listed the viewers before this class could name its chevron.
  Rebuild();
}

TDkCustomItem* TDkToolbarView::ChevronItem() { return toolbar_->Chevron(); }

cl::TFont* TDkToolbarView::ViewFont() {
  if (toolbar_->SystemFont()) {
    if (cl::TFont* f = ToolbarSystemFont()) return f;
  }
  return &toolbar_->Font();
}

void TDkToolbarView::InvalidateLayout() {
  if (!toolbar_->Arranging) toolbar_->CurrentSize = 0;
  TDkView::InvalidateLayout();
}

void TDkToolbarView::LayoutAndFit(SIZE& requiredSize) {
  if (!toolbar_->ViewReady()) {
    TDkView::LayoutAndFit(requiredSize);
    return;
  }
  if (!toolbar_->Arranging) {
    toolbar_->CurrentSize = 0;
    toolbar_->PrepareView();
  }
  TCounter updates(toolbar_->PositionUpdates);
  TDkView::LayoutAndFit(requiredSize);
}

void TDkToolbarView::FitToSize(int width, int height) {
  if (!toolbar_->ViewReady() || toolbar_->Arranging) return;
  toolbar_->Arrange();
}

// ---- the toolbar ------------------------------------------------------------------------------

TDkCustomToolbar::TDkCustomToolbar(cl::TComponent* owner)
    : TDkCustomToolbar(owner, MakePlainRoot, MakePlainChevron, MakePlainView) {}

TDkCustomToolbar::TDkCustomToolbar(cl::TComponent* owner, TRootMaker makeRoot, TChevronMaker makeChevron,
                                   TViewMaker makeView)
    : TDkCustomDockableWindow(owner), chevronHint_(kChevronHintText) {
  ControlStyle = (ControlStyle | cl::csAcceptsControls) & ~cl::csCaptureMouse;
  root_ = makeRoot(this);
  root_->SetParentComponentRef(this);
  chevron_ = makeChevron(this);
  chevron_->SetLinkSubitems(root_);
  view_.reset(makeView(this, root_));
  view_->SetAccelsVisible(false);
  SetColor(cl::clBtnFace);
  SetBounds(Left(), Top(), 23, 22);
}

TDkCustomToolbar::~TDkCustomToolbar() {
  if (!IsDestroying()) Destroying();
  ReleaseParts();
}

void TDkCustomToolbar::BeforeDestruction() {
  ReleaseParts();
  TDkCustomDockableWindow::BeforeDestruction();
}

void TDkCustomToolbar::ReleaseParts() {
  UnregisterShortCutToolbar(this);
  registered_ = false;
  SetRedirectHook(false);
  resize_.reset();
  view_.reset();
  if (chevron_) {
    TDkChevronItem* c = chevron_;
    chevron_ = nullptr;
    c->Free();
  }
  if (root_) {
    TDkRootItem* r = root_;
    root_ = nullptr;
    r->Free();
  }
}

// ---- published state

void TDkCustomToolbar::SetChevronHint(const std::string& value) {
  chevronHint_ = value;
  chevron_->SetHint(value);
  chevron_->SetCaption(DoubleAmpersands(cl::GetShortHint(value)));
}

void TDkCustomToolbar::SetChevronMoveItems(bool value) {
  if (value == chevronMoveItems_) return;
  chevronMoveItems_ = value;
  view_->InvalidateLayout();
  view_->TryValidatePositions();
}

void TDkCustomToolbar::SetChevronPriorityForNewItems(TDkChevronPriorityForNewItems value) {
  chevronPriority_ = value;
  view_->AllowFrontPriority = value == TDkChevronPriorityForNewItems::dkcpHighest;
}

void TDkCustomToolbar::SetMenuBar(bool value) {
  if (value == menuBar_) return;
  menuBar_ = value;
  if (value) ControlStyle |= cl::csMenuEvents;
  else ControlStyle &= ~cl::csMenuEvents;
  unsigned char style = view_->Style();
  style = value ? (style | vstMenuBar | vstHideAccels) : (style & ~(vstMenuBar | vstHideAccels));
  view_->SetStyle(style);
  view_->SetAccelsVisible(false);
  if (!IsLoading()) {
    SetFullSize(value);
    SetShrinkMode(value ? TDkShrinkMode::dksmWrap : TDkShrinkMode::dksmChevron);
    SetCloseButton(!value);
    SetProcessShortCuts(value);
  }
  SetRedirectHook(value);
  UpdateShortCutRegistration();
  Invalidate();
}

void TDkCustomToolbar::SetProcessShortCuts(bool value) {
  processShortCuts_ = value;
  UpdateShortCutRegistration();
}

void TDkCustomToolbar::SetShrinkMode(TDkShrinkMode value) {
  if (value == shrinkMode_) return;
  shrinkMode_ = value;
  if (Floating()) return;
  view_->InvalidateLayout();
  Arrange();
}

void TDkCustomToolbar::SetSystemFont(bool value) {
  if (value == systemFont_) return;
  systemFont_ = value;
  Rearrange();
}

void TDkCustomToolbar::SetFloatingWidth(int value) {
  if (value == floatingWidth_) return;
  floatingWidth_ = value;
  if (Floating()) Rearrange();
}

void TDkCustomToolbar::Rearrange() {
  view_->InvalidateLayout();
  if (Parent()) Arrange();
  else view_->TryValidatePositions();
}

void TDkCustomToolbar::UpdateShortCutRegistration() {
  bool want = (processShortCuts_ || menuBar_) && !IsDestroying() && view_;
  if (want == registered_) return;
  registered_ = want;
  if (want) RegisterShortCutToolbar(this);
  else UnregisterShortCutToolbar(this);
}

void TDkCustomToolbar::SetRedirectHook(bool on) {
  if (on == redirectHooked_) return;
  redirectHooked_ = on;
  if (on) InstallHookRoutine(this, SysCharRedirectHook, HookCodeBit(hcGetMessage));
  else RemoveHookRoutine(this, SysCharRedirectHook);
}

void TDkCustomToolbar::SysCharRedirectHook(THookCode code, HWND, WPARAM, LPARAM lParam) {
  if (code != hcGetMessage || !lParam) return;
  MSG* msg = reinterpret_cast<MSG*>(lParam);
  if (msg->message != WM_SYSCHAR) return;
  cl::TCustomForm* main = cl::Application()->MainForm();
  if (!main || !main->HandleAllocated() || GetCapture()) return;
  HWND client = MdiClientOf(main);
  if (!client) return;
  if (msg->hwnd == client || (msg->wParam == '-' && IsChild(client, msg->hwnd))) msg->hwnd = main->Handle();
}

// ---- layout

void TDkCustomToolbar::PrepareView() {
  ApplyViewLimits(LimitsFor(PlacementKind(), CurrentDock()));
}

TDkDockKind TDkCustomToolbar::PlacementKind() const {
  if (Floating()) return dkFloating;
  if (Docked() && CurrentDock()) return CurrentDock()->IsVertical() ? dkVerticalDock : dkHorizontalDock;
  return dkNotDocked;
}

TDkViewLimits TDkCustomToolbar::LimitsFor(TDkDockKind kind, TDkDock* dock) {
  TDkViewLimitInput in;
  in.Kind = kind;
  in.Shrink = shrinkMode_;
  const bool docking = kind == dkHorizontalDock || kind == dkVerticalDock;
  in.AssignedLength = docking && dock && dock == CurrentDock() ? CurrentSize : 0;
  if (docking) {
    if (dock == CurrentDock() && Docked()) DockedNonClientSize(in.NonClient);
    else AddDockedFrame(in.NonClient, kind == dkVerticalDock);
  }
  in.FloatingWidth = floatingWidth_;
  if (dock) {
    const bool vertical = dock->IsVertical();
    in.DockLength = vertical ? dock->Height() : dock->Width();
    in.BoundAlong = vertical ? dock->BoundExtraHeight() : dock->BoundExtraWidth();
  }
  in.AnchoredLeftRight = (Anchors & cl::akLeft) && (Anchors & cl::akRight);
  in.AutoResize = AutoResize();
  in.Width = Width();
  return ViewLimits(in);
}

void TDkCustomToolbar::ApplyViewLimits(const TDkViewLimits& limits) {
  TFlag arranging(Arranging);
  view_->SetOrientation(limits.Orientation);
  view_->ChevronSize = limits.ChevronSize;
  if (view_->AvailableLength != limits.ChevronLimit || view_->WrapLength != limits.WrapLimit) {
    view_->AvailableLength = limits.ChevronLimit;
    view_->WrapLength = limits.WrapLimit;
    view_->InvalidateLayout();
  }
}

void TDkCustomToolbar::ComputeSize(bool apply, TDkDockKind kind, SIZE& size, TDkDock* target, bool) {
  if (!view_) {
    size = SIZE{Width(), Height()};
    return;
  }
  TDkViewLimits limits = LimitsFor(kind, target);
  if (apply) {
    TFlag arranging(Arranging);
    ApplyViewLimits(limits);
    TCounter updates(PositionUpdates);
    view_->LayoutAndFit(size);
  } else {
    SIZE base{};
    view_->CalculatePositions(false, limits.Orientation, size, base, limits.ChevronSize, limits.ChevronLimit,
                              limits.WrapLimit);
  }
  // Across the row a docked toolbar is as thick as the other windows of its row.
  if (kind == dkHorizontalDock || kind == dkVerticalDock) {
    if (FullSize() && limits.WrapLimit > 0) {
      LONG& along = kind == dkVerticalDock ? size.cy : size.cx;
      along = std::max<LONG>(along, limits.WrapLimit);
    }
  }
}

void TDkCustomToolbar::BaseSize(SIZE& size) {
  if (!view_) {
    size = SIZE{Width(), Height()};
    return;
  }
  TDkViewLimits limits = LimitsFor(PlacementKind(), CurrentDock());
  if (view_->PositionsValid() && view_->Orientation() == limits.Orientation) {
    size = view_->BaseSize();
    return;
  }
  SIZE total{};
  view_->CalculatePositions(false, limits.Orientation, total, size, limits.ChevronSize, 0, 0);
}

void TDkCustomToolbar::MinShrinkSize(SIZE& size) {
  size = SIZE{0, 0};
  if (!view_) return;
  view_->ValidatePositions();
  const bool vertical = PlacementKind() == dkVerticalDock;
  int extent = 0;
  for (TDkItemViewer* v : view_->PriorityList()) {
    if (!v->Show) continue;
    extent = vertical ? v->ItemRect.bottom - v->ItemRect.top : v->ItemRect.right - v->ItemRect.left;
    break;
  }
  SIZE nc{0, 0};
  DockedNonClientSize(nc);
  const int length = SmallestChevronLength(extent, vertical ? nc.cy : nc.cx);
  size = SIZE{length, length};
}

void TDkCustomToolbar::AlignControls(cl::TControl*, RECT&) {
  // A child's size or visibility changed, or the dock gave a new length: lay out again (the
  // length the dock assigned stays).
  if (PositionUpdates == 0 && view_) Arrange();
}

// ---- control items

bool TDkCustomToolbar::HasControlItem(cl::TControl* control) const {
  for (int i = 0; i < root_->Count(); ++i) {
    auto* item = dynamic_cast<TDkControlItem*>(root_->Items(i));
    if (item && item->Control() == control) return true;
  }
  return false;
}

void TDkCustomToolbar::AddControlItem(cl::TControl* control) {
  auto* item = new TDkControlItem(Owner() ? Owner() : this, control);
  root_->Add(item);
}

void TDkCustomToolbar::Loaded() {
  for (int i = 0; i < ControlCount(); ++i) {
    cl::TControl* c = Controls(i);
    if (!HasControlItem(c)) AddControlItem(c);
  }
  TDkCustomDockableWindow::Loaded();
}

void TDkCustomToolbar::ControlListChange(cl::TControl* control, bool inserting) {
  TDkCustomDockableWindow::ControlListChange(control, inserting);
  if (!root_ || IsDestroying()) return;
  if (inserting) {
    if (!IsLoading() && PositionUpdates == 0 && !HasControlItem(control)) AddControlItem(control);
    return;
  }
  for (int i = root_->Count() - 1; i >= 0; --i) {
    auto* item = dynamic_cast<TDkControlItem*>(root_->Items(i));
    if (!item || item->Control() != control) continue;
    item->DontFreeControl = true;
    item->Free();
  }
}

void TDkCustomToolbar::GetTabOrderList(std::vector<cl::TWinControl*>& list) {
  TDkCustomDockableWindow::GetTabOrderList(list);
  if (!view_) return;
  std::vector<cl::TWinControl*> shown;
  view_->ListWindowedControls(shown);
  auto inside = [&](cl::TWinControl* c) {
    for (cl::TWinControl* s : shown)
      for (cl::TControl* p = c; p; p = p->Parent())
        if (p == s) return true;
    return false;
  };
  list.erase(std::remove_if(list.begin(), list.end(), inside), list.end());
}

void TDkCustomToolbar::InitiateAction() {
  TDkCustomDockableWindow::InitiateAction();
  if (!UpdateActions || !view_) return;
  for (int i = 0; i < view_->ViewerCount(); ++i) {
    if (TDkCustomItemActionLink* link = view_->Viewers(i)->Item()->ActionLink()) link->Update();
  }
}

// ---- keyboard

bool TDkCustomToolbar::OpenByKey(char key, bool primaryOnly) {
  view_->SetAccelsVisible(true);
  TDkItemViewer* viewer = nullptr;
  if (key == 0) {
    viewer = view_->FirstSelectable();
    if (!viewer) return false;
    view_->Select(viewer, false);
    view_->EnterModal(0);
    view_->SetAccelsVisible(false);
    return true;
  }
  bool unique = false;
  viewer = view_->FindAccelViewer(view_->Selected(), key, unique, false);
  if (!viewer || !viewer->Item()->Enabled()) return false;
  if (primaryOnly && LastAccelChar(viewer->CaptionText()) == 0) return false;
  bool result = true;
  if (unique) {
    view_->Select(viewer, false);
    view_->EnterModal(emExecuteAtOnce);
  } else if (!menuBar_) {
    result = false;
  } else {
    view_->Select(viewer, false);
    view_->EnterModal(0);
  }
  view_->SetAccelsVisible(false);
  return result;
}

bool TDkCustomToolbar::SystemCommand(cl::TMessage& m) {
  if (!(menuBar_ && Enabled() && Showing())) return false;
  if ((m.WParam & 0xFFF0) != SC_KEYMENU || m.LParam == VK_SPACE || GetCapture()) return false;
  char key = 0;
  const WCHAR unit = static_cast<WCHAR>(LOWORD(m.LParam));
  if (unit != 0) {
    char bytes[4] = {};
    if (WideCharToMultiByte(KeyboardCodePage(), 0, &unit, 1, bytes, sizeof bytes, nullptr, nullptr) != 1)
      return false;
    key = bytes[0];
  }
  switch (AltKeyOutcome(OpenByKey(key, false), key)) {
    case TDkAltOutcome::Opened:
      break;
    case TDkAltOutcome::DefaultProcessing:
      return false;
    case TDkAltOutcome::Beep:
      if (TBeepFunction beep = MenuBarBeep()) beep();
      break;
  }
  m.Result = 1;
  return true;
}

bool TDkCustomToolbar::HandleDialogKey(WORD key, cl::TShiftState shift) {
  if (key == VK_MENU && menuBar_ && view_) view_->SetAccelsVisible(true);
  return TDkCustomDockableWindow::HandleDialogKey(key, shift);
}

bool TDkCustomToolbar::HandleDialogChar(char key, cl::TShiftState shift) {
  if (!menuBar_ && Enabled() && Showing() && key != 0 && view_ && OpenByKey(key, true)) return true;
  return TDkCustomDockableWindow::HandleDialogChar(key, shift);
}

// ---- mouse, hints and cursor

void TDkCustomToolbar::ChildControlAt(POINT point, bool& found) {
  TDkCustomDockableWindow::ChildControlAt(point, found);
  if (found || !view_) return;
  TDkItemViewer* v = view_->ViewerAt(point);
  if (v && !(v->Item()->StyleFlags() & tbisClicksTransparent)) found = true;
}

void TDkCustomToolbar::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
  cl::TWinControl* parentBefore = Parent();
  TDkCustomDockableWindow::MouseDown(button, shift, x, y);
  if (Parent() != parentBefore || button != cl::TMouseButton::mbLeft || !view_) return;
  TDkItemViewer* v = view_->ViewerAt(POINT{x, y});
  if (!v || (v->Item()->StyleFlags() & tbisClicksTransparent)) return;
  if (view_->Selected() != v) view_->Select(v, true);
  {
    TFlag loop(mouseDownLoop_);
    view_->EnterModal(emMouseDownStart);
  }
  // The run may leave the item under the pointer hot: its leaving clears it.
  TrackLeave();
}

void TDkCustomToolbar::MouseMove(cl::TShiftState shift, int x, int y) {
  TDkCustomDockableWindow::MouseMove(shift, x, y);
  if (!view_) return;
  if (!(view_->State() & vsModal)) {
    POINT screen = ClientToScreen(POINT{x, y});
    view_->UpdateSelectionFromMouse(&screen, true);
  }
  TDkItemViewer* hot = view_->Selected();
  if (hot && !(hot->Item()->ResolvedOptions() & dkoLongHintInMenuOnly)) SetHint(hot->Item()->Hint());
  else SetHint("");
  TrackLeave();
}

void TDkCustomToolbar::TrackLeave() {
  if (!HandleAllocated()) return;
  TRACKMOUSEEVENT t{sizeof t, TME_LEAVE, Handle(), 0};
  TrackMouseEvent(&t);
  // A thread tracks one window's leaving at a time: another control's tracking can take it, so
  // a hot item is also checked for now and then.
  if (view_ && view_->Selected()) SetTimer(Handle(), kHotCheckTimer, 100, nullptr);
}

void TDkCustomToolbar::MouseLeave() {
  TDkCustomDockableWindow::MouseLeave();
  ClearHot();
}

void TDkCustomToolbar::ClearHot() {
  if (view_ && !mouseDownLoop_ && !(view_->State() & vsModal)) view_->Select(nullptr, false);
}

void TDkCustomToolbar::HintShow(cl::THintInfo& info) {
  TDkCustomDockableWindow::HintShow(info);
  TDkItemViewer* v = view_ ? view_->ViewerAt(info.CursorPos) : nullptr;
  if (!v || IsRectEmpty(&v->ItemRect)) {
    info.HintStr.clear();
    return;
  }
  info.CursorRect = v->ItemRect;
  info.HintStr = v->HintText();
}

bool TDkCustomToolbar::SetCursorMessage(cl::TMessage& m) {
  if (LOWORD(m.LParam) != HTCLIENT || !view_ || !HandleAllocated()) return false;
  POINT p;
  if (!GetCursorPos(&p)) return false;
  p = ScreenToClient(p);
  TDkItemViewer* v = view_->ViewerAt(p);
  if (!v) return false;
  HCURSOR cursor = nullptr;
  v->CursorAt(POINT{p.x - v->ItemRect.left, p.y - v->ItemRect.top}, cursor);
  if (!cursor) return false;
  SetCursor(cursor);
  m.Result = 1;
  return true;
}

void TDkCustomToolbar::Paint() {
  if (view_) view_->DrawAll(Canvas().Handle());
}

void TDkCustomToolbar::ColorChanged() {
  TDkCustomDockableWindow::ColorChanged();
  if (view_) view_->BackgroundColour = cl::ColorToRGB(Color());
}

void TDkCustomToolbar::FontChanged() {
  TDkCustomDockableWindow::FontChanged();
  if (!systemFont_ && view_) Rearrange();
}

void TDkCustomToolbar::ShowHintChanged() {
  TDkCustomDockableWindow::ShowHintChanged();
  if (!view_) return;
  unsigned char style = view_->Style();
  view_->SetStyle(ShowHint() ? (style | vstShowHints) : (style & ~vstShowHints));
}

void TDkCustomToolbar::WndProc(cl::TMessage& m) {
  if (view_) {
    switch (m.Msg) {
      case WM_SYSCOMMAND:
        if (SystemCommand(m)) return;
        if ((m.WParam & 0xFFF0) == SC_KEYMENU) {
          // Not ours: the form's default handling takes it (a child's would start a second run).
          m.Result = 0;
          return;
        }
        break;
      case WM_SETCURSOR:
        if (SetCursorMessage(m)) return;
        break;
      case WM_SETTINGCHANGE:
        if (m.WParam == SPI_SETNONCLIENTMETRICS) {
          CreateToolbarSystemFont();
          Rearrange();
        }
        break;
      case WM_GETOBJECT:
        if (view_->AnswerObjectRequest(m.WParam, m.LParam, m.Result)) return;
        break;
      case WM_CANCELMODE:
        if (view_->State() & vsModal) view_->EndModal();
        break;
      case WM_NCMOUSEMOVE:
        SetHint("");
        ClearHot();
        break;
      case WM_MOUSELEAVE:
        ClearHot();
        break;
      case WM_TIMER:
        if (m.WParam == kHotCheckTimer) {
          POINT p;
          HWND under = GetCursorPos(&p) ? WindowFromPoint(p) : nullptr;
          if (under != Handle() && !IsChild(Handle(), under)) ClearHot();
          if (!view_->Selected() || (view_->State() & vsModal)) KillTimer(Handle(), kHotCheckTimer);
          m.Result = 0;
          return;
        }
        break;
      case WM_CONTEXTMENU:
        ClearHot();
        break;
      default:
        break;
    }
  }
  TDkCustomDockableWindow::WndProc(m);
}

// ---- floating sizes

std::vector<TDkFloatingSize> TDkCustomToolbar::FloatingSizeList() {
  RECT margins{};
  view_->Margins(TDkOrientation::Floating, margins);
  const int saved = floatingWidth_;
  std::vector<TDkFloatingSize> list;
  {
    TFlag arranging(Arranging);
    TCounter updates(PositionUpdates);
    list = BuildFloatingSizes(
        [&](int width) {
          floatingWidth_ = width;
          TDkFloatingLayout out;
          SIZE base{};
          view_->CalculatePositions(true, TDkOrientation::Floating, out.Size, base, kToolbarChevronSize, 0, width);
          std::set<LONG> tops;
          for (int i = 0; i < view_->ViewerCount(); ++i)
            if (view_->Viewers(i)->Show) tops.insert(view_->Viewers(i)->ItemRect.top);
          out.Lines = static_cast<int>(tops.size());
          return out;
        },
        margins.left + margins.right);
  }
  floatingWidth_ = saved;
  Rearrange();
  return list;
}

void TDkCustomToolbar::ResizeBegin(int hitCode) {
  resize_ = std::make_unique<TDkToolbarResizeRecord>();
  TDkToolbarResizeRecord& r = *resize_;
  r.HitCode = hitCode;
  if (TDkFloatingWindowParent* tool = FloatingParent()) r.ParentBounds = tool->BoundsRect();
  r.Offset = POINT{Left(), Top()};
  r.NewFloatingWidth = floatingWidth_;
  std::vector<TDkFloatingSize> sizes = FloatingSizeList();
  for (TDkFloatingSize& s : sizes) {
    s.Size.cx += 2 * r.Offset.x;
    s.Size.cy += 2 * r.Offset.y;
  }
  const bool byHeight = ResizeSortsByHeight(hitCode);
  SortFloatingSizes(sizes, byHeight);
  r.Sizes = sizes;
  r.Current = 0;
  for (size_t i = 0; i < sizes.size(); ++i) {
    if (sizes[i].FloatingWidth == floatingWidth_) {
      r.Current = static_cast<int>(i);
      break;
    }
  }
  r.SnapDistance = FloatingSnapDistance(sizes, r.Current, byHeight);
}

void TDkCustomToolbar::ResizeTrack(RECT& newRect, const RECT& startRect) {
  if (!resize_ || resize_->Sizes.empty()) return;
  TDkToolbarResizeRecord& r = *resize_;
  const bool byHeight = ResizeSortsByHeight(r.HitCode);
  // The frame around the client: what the start rectangle has beyond the current size.
  const SIZE current = r.Sizes[r.Current].Size;
  SIZE frame{(startRect.right - startRect.left) - current.cx, (startRect.bottom - startRect.top) - current.cy};
  if (TDkFloatingWindowParent* tool = FloatingParent()) {
    RECT client = tool->ClientRect();
    frame = SIZE{tool->Width() - client.right, tool->Height() - client.bottom};
  }
  const int requested = byHeight ? (newRect.bottom - newRect.top) - frame.cy : (newRect.right - newRect.left) - frame.cx;
  const int chosen = ChooseFloatingSize(r.Sizes, r.Current, r.SnapDistance, requested, byHeight);
  if (chosen < 0) return;
  const TDkFloatingSize& s = r.Sizes[chosen];
  r.NewFloatingWidth = s.FloatingWidth;
  const TDkSizingEdges edges = EdgesOfHitCode(r.HitCode);
  const int w = s.Size.cx + frame.cx, h = s.Size.cy + frame.cy;
  if (edges.Left) newRect.left = newRect.right - w;
  else newRect.right = newRect.left + w;
  if (edges.Top) newRect.top = newRect.bottom - h;
  else newRect.bottom = newRect.top + h;
}

void TDkCustomToolbar::ResizeTrackAccept() {
  if (!resize_) return;
  SetFloatingWidth(resize_->NewFloatingWidth);
}

void TDkCustomToolbar::ResizeEnd() {
  if (resize_) SetFloatingWidth(resize_->NewFloatingWidth);
  resize_.reset();
}

// ---- position data

void TDkCustomToolbar::ReadPositionData(TDkPositionStore& store) {
  floatingWidth_ = store.ReadInt(Name(), "FloatRightX", 0);
}

void TDkCustomToolbar::WritePositionData(TDkPositionStore& store) {
  store.WriteInt(Name(), "FloatRightX", floatingWidth_);
}

// ---- the shortcut hook ------------------------------------------------------------------------

namespace {

struct TShortCutState {
  std::vector<TDkCustomToolbar*> toolbars;
  int hookId = 0;
};
TShortCutState& ShortCutState() {
  static TShortCutState state;
  return state;
}

cl::TCustomForm* ActiveFormOfThread() {
  return dynamic_cast<cl::TCustomForm*>(cl::TWinControl::FromHandle(GetActiveWindow()));
}

bool OfferShortCut(cl::TCustomForm* form, WPARAM key, LPARAM keyData) {
  if (!form || !form->HandleAllocated() || !IsWindowEnabled(form->Handle())) return false;
  const std::vector<TDkCustomToolbar*> toolbars = ShortCutState().toolbars;
  for (TDkCustomToolbar* t : toolbars) {
    const std::vector<TDkCustomToolbar*>& now = ShortCutState().toolbars;
    if (std::find(now.begin(), now.end(), t) == now.end()) continue;
    if (!t->ProcessShortCuts() || TDkCustomDockableWindow::ParentFormOf(t) != form) continue;
    if (t->OnShortCut) {
      MSG msg{form->Handle(), static_cast<UINT>((keyData & (1 << 29)) ? WM_SYSKEYDOWN : WM_KEYDOWN), key, keyData, 0,
              {}};
      bool handled = false;
      t->OnShortCut(msg, handled);
      if (handled) return true;
    }
    if (t->Items()->HandleShortcutKey(key, keyData)) return true;
  }
  return false;
}

LRESULT OfferSystemCommand(cl::TWinControl* control, WPARAM wParam, LPARAM lParam) {
  for (int i = 0; i < control->ControlCount(); ++i) {
    auto* child = dynamic_cast<cl::TWinControl*>(control->Controls(i));
    if (!child) continue;
    const bool target = (dynamic_cast<TDkDock*>(child) || dynamic_cast<TDkCustomToolbar*>(child)) &&
                        (child->ControlStyle & cl::csMenuEvents) && child->Visible() && child->Enabled();
    if (target) {
      if (LRESULT r = child->Perform(WM_SYSCOMMAND, wParam, lParam)) return r;
    }
    if (LRESULT r = OfferSystemCommand(child, wParam, lParam)) return r;
  }
  return 0;
}

bool ShortCutHook(cl::TMessage& m) {
  switch (m.Msg) {
    case cl::CM_APPKEYDOWN: {
      cl::TCustomForm* active = ActiveFormOfThread();
      if (!active) return false;
      // An MDI parent's active child would come first; the class library has no MDI forms.
      bool handled = OfferShortCut(active, m.WParam, m.LParam);
      cl::TCustomForm* main = cl::Application()->MainForm();
      if (!handled && main && main != active) handled = OfferShortCut(main, m.WParam, m.LParam);
      if (!handled) return false;
      m.Result = 1;
      return true;
    }
    case cl::CM_APPSYSCOMMAND: {
      cl::TCustomForm* active = ActiveFormOfThread();
      if (!active || !active->HandleAllocated() || !IsWindowEnabled(active->Handle()) ||
          !IsWindowVisible(active->Handle()))
        return false;
      LRESULT r = OfferSystemCommand(active, m.WParam, m.LParam);
      if (!r) return false;
      m.Result = 1;
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

void RegisterShortCutToolbar(TDkCustomToolbar* toolbar) {
  TShortCutState& s = ShortCutState();
  if (std::find(s.toolbars.begin(), s.toolbars.end(), toolbar) != s.toolbars.end()) return;
  s.toolbars.push_back(toolbar);
  if (s.toolbars.size() == 1 && s.hookId == 0) s.hookId = cl::Application()->HookMainWindow(ShortCutHook);
}

void UnregisterShortCutToolbar(TDkCustomToolbar* toolbar) {
  TShortCutState& s = ShortCutState();
  auto it = std::find(s.toolbars.begin(), s.toolbars.end(), toolbar);
  if (it == s.toolbars.end()) return;
  s.toolbars.erase(it);
  if (s.toolbars.empty() && s.hookId != 0) {
    cl::Application()->UnhookMainWindow(s.hookId);
    s.hookId = 0;
  }
}

const std::vector<TDkCustomToolbar*>& ShortCutToolbars() { return ShortCutState().toolbars; }
bool ShortCutHookInstalled() { return ShortCutState().hookId != 0; }

}  // namespace dk
