#include "classlib/comctrls.h"

#include <algorithm>

namespace cl {

// ---- TTrackBar ----

TTrackBar::TTrackBar(TComponent* owner) : TWinControl(owner) {
  ControlStyle = csCaptureMouse | csSetCaption;
  TabStop = true;
  width_ = 150;
  height_ = 45;
}

void TTrackBar::CreateParams(TCreateParams& p) {
  TWinControl::CreateParams(p);
  CreateSubClass(p, TRACKBAR_CLASSA);
  p.Style |= TBS_AUTOTICKS | (Orientation == TTrackBarOrientation::trVertical ? TBS_VERT : TBS_HORZ);
}

void TTrackBar::CreateHandleDone() {
  HWND h = Handle();
  SendMessageA(h, TBM_SETRANGEMIN, FALSE, min_);
  SendMessageA(h, TBM_SETRANGEMAX, FALSE, max_);
  SendMessageA(h, TBM_SETLINESIZE, 0, LineSize);
  SendMessageA(h, TBM_SETPAGESIZE, 0, PageSize);
  SendMessageA(h, TBM_SETTICFREQ, Frequency, 0);
  SendMessageA(h, TBM_SETPOS, TRUE, position_);
}

void TTrackBar::SetRange(int min, int max) {
  if (max < min) max = min;
  min_ = min;
  max_ = max;
  position_ = std::clamp(position_, min_, max_);
  if (HandleAllocated()) {
    SendMessageA(Handle(), TBM_SETRANGEMIN, FALSE, min_);
    SendMessageA(Handle(), TBM_SETRANGEMAX, TRUE, max_);
    SendMessageA(Handle(), TBM_SETPOS, TRUE, position_);
  }
}

int TTrackBar::Position() {
  if (HandleAllocated()) position_ = static_cast<int>(SendMessageA(Handle(), TBM_GETPOS, 0, 0));
  return position_;
}

void TTrackBar::SetPosition(int v) {
  position_ = std::clamp(v, min_, max_);
  if (HandleAllocated()) SendMessageA(Handle(), TBM_SETPOS, TRUE, position_);
}

void TTrackBar::CNScroll(WORD code, int pos) {
  int now = static_cast<int>(SendMessageA(Handle(), TBM_GETPOS, 0, 0));
  if (now != position_) {
    position_ = now;
    if (OnChange) OnChange(this);
  }
}

// ---- TUpDown ----

TUpDown::TUpDown(TComponent* owner) : TWinControl(owner) {
  ControlStyle = csCaptureMouse;
  width_ = 17;
  height_ = 21;
}

void TUpDown::CreateParams(TCreateParams& p) {
  TWinControl::CreateParams(p);
  CreateSubClass(p, UPDOWN_CLASSA);
  p.Style |= UDS_SETBUDDYINT | (ArrowKeys ? UDS_ARROWKEYS : 0) | (Thousands ? 0 : UDS_NOTHOUSANDS) | (Wrap ? UDS_WRAP : 0);
  if (AlignButton == TUDAlignButton::udLeft) p.Style |= UDS_ALIGNLEFT;
  if (AlignButton == TUDAlignButton::udRight) p.Style |= UDS_ALIGNRIGHT;
}

void TUpDown::SetIncrement(int v) {
  Increment = v;
  if (!HandleAllocated()) return;
  UDACCEL accel{0, static_cast<UINT>(Increment)};
  SendMessageA(Handle(), UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
}

void TUpDown::CreateHandleDone() {
  HWND h = Handle();
  SendMessageA(h, UDM_SETRANGE32, Min, Max);
  SetIncrement(Increment);
  if (associate_) SendMessageA(h, UDM_SETBUDDY, reinterpret_cast<WPARAM>(associate_->Handle()), 0);
  SendMessageA(h, UDM_SETPOS32, 0, position_);
}

void TUpDown::SetAssociate(TWinControl* buddy) {
  if (associate_) associate_->RemoveFreeNotification(this);
  associate_ = buddy;
  if (buddy) buddy->FreeNotification(this);
  if (HandleAllocated()) {
    SendMessageA(Handle(), UDM_SETBUDDY, buddy ? reinterpret_cast<WPARAM>(buddy->Handle()) : 0, 0);
    if (buddy) SendMessageA(Handle(), UDM_SETPOS32, 0, position_);
  }
}

int TUpDown::Position() {
  if (HandleAllocated()) position_ = static_cast<int>(SendMessageA(Handle(), UDM_GETPOS32, 0, 0));
  return position_;
}

void TUpDown::SetPosition(int v) {
  position_ = std::clamp(v, std::min(Min, Max), std::max(Min, Max));
  if (HandleAllocated()) SendMessageA(Handle(), UDM_SETPOS32, 0, position_);
}

bool TUpDown::CNNotify(NMHDR* h, LRESULT& result) {
  if (h->code == UDN_DELTAPOS) {
    auto* d = reinterpret_cast<NMUPDOWN*>(h);
    if (OnClick) OnClick(this, d->iDelta > 0 ? TUDBtnType::btNext : TUDBtnType::btPrev);
    result = 0;
    return true;
  }
  return false;
}

void TUpDown::Notification(TComponent* c, TOperation op) {
  TWinControl::Notification(c, op);
  if (op == TOperation::opRemove && c == associate_) associate_ = nullptr;
}

// ---- TProgressBar ----

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner) {
  ControlStyle = 0;
  width_ = 150;
  height_ = 16;
}

void TProgressBar::CreateParams(TCreateParams& p) {
  TWinControl::CreateParams(p);
  CreateSubClass(p, PROGRESS_CLASSA);
}

void TProgressBar::CreateHandleDone() {
  SendMessageA(Handle(), PBM_SETRANGE32, min_, max_);
  SendMessageA(Handle(), PBM_SETSTEP, Step, 0);
  SendMessageA(Handle(), PBM_SETPOS, position_, 0);
}

void TProgressBar::SetMin(int v) {
  min_ = v;
  if (HandleAllocated()) SendMessageA(Handle(), PBM_SETRANGE32, min_, max_);
}

void TProgressBar::SetMax(int v) {
  max_ = v;
  if (HandleAllocated()) SendMessageA(Handle(), PBM_SETRANGE32, min_, max_);
}

void TProgressBar::SetPosition(int v) {
  position_ = std::clamp(v, min_, std::max(min_, max_));
  if (HandleAllocated()) SendMessageA(Handle(), PBM_SETPOS, position_, 0);
}

void TProgressBar::StepIt() {
  int next = position_ + Step;
  SetPosition(next > max_ ? min_ + (next - max_) : next);  // the bar wraps round as the control does
}

void TProgressBar::StepBy(int delta) { SetPosition(position_ + delta); }

// ---- TScrollBar ----

TScrollBar::TScrollBar(TComponent* owner) : TWinControl(owner) {
  ControlStyle = csCaptureMouse;
  TabStop = true;
  width_ = 121;
  height_ = 17;
}

void TScrollBar::CreateParams(TCreateParams& p) {
  TWinControl::CreateParams(p);
  CreateSubClass(p, "SCROLLBAR");
  p.Style |= Kind == TScrollBarKind::sbVertical ? SBS_VERT : SBS_HORZ;
}

void TScrollBar::CreateHandleDone() { SetParams(position_, min_, max_); }

void TScrollBar::SetParams(int position, int min, int max) {
  if (max < min) max = min;
  min_ = min;
  max_ = max;
  bool changed = std::clamp(position, min, max) != position_;
  position_ = std::clamp(position, min, max);
  if (HandleAllocated()) {
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_POS | SIF_PAGE;
    si.nMin = min_;
    si.nMax = max_;
    si.nPos = position_;
    si.nPage = PageSize;
    SetScrollInfo(Handle(), SB_CTL, &si, TRUE);
  }
  if (changed && OnChange && !IsLoading()) OnChange(this);
}

void TScrollBar::CNScroll(WORD code, int pos) {
  int p = position_;
  switch (code) {
    case SB_LINEUP: p -= SmallChange; break;
    case SB_LINEDOWN: p += SmallChange; break;
    case SB_PAGEUP: p -= LargeChange; break;
    case SB_PAGEDOWN: p += LargeChange; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: p = pos; break;
    case SB_TOP: p = min_; break;
    case SB_BOTTOM: p = max_; break;
    default: break;
  }
  p = std::clamp(p, min_, max_);
  if (OnScroll) OnScroll(this, code, p);
  SetParams(p, min_, max_);
}

// ---- pages ----

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {
  visible_ = false;
  SetParentColor(true);
}

void TTabSheet::SetPageControl(TPageControl* pc) {
  if (pc == pageControl_) return;
  if (pageControl_) pageControl_->RemovePage(this);
  if (pc) pc->InsertPage(this);
}

int TTabSheet::PageIndex() const {
  if (!pageControl_) return -1;
  auto& v = pageControl_->pages_;
  return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
}

void TTabSheet::TextChanged() {
  if (pageControl_) pageControl_->UpdateTabs();
}

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner) {
  ControlStyle = csAcceptsControls | csCaptureMouse | csDoubleClicks;
  TabStop = true;
  width_ = 289;
  height_ = 193;
}

void TPageControl::CreateParams(TCreateParams& p) {
  TWinControl::CreateParams(p);
  CreateSubClass(p, WC_TABCONTROLA);
  p.Style |= WS_CLIPCHILDREN;
}

void TPageControl::CreateHandleDone() { UpdateTabs(); }

void TPageControl::InsertPage(TTabSheet* page) {
  pages_.push_back(page);
  page->pageControl_ = this;
  page->SetParent(this);
  UpdateTabs();
  if (!active_) SetActivePage(page);
}

void TPageControl::RemovePage(TTabSheet* page) {
  pages_.erase(std::remove(pages_.begin(), pages_.end(), page), pages_.end());
  page->pageControl_ = nullptr;
  if (active_ == page) {
    active_ = nullptr;
    if (!pages_.empty()) SetActivePage(pages_.front());
  }
  UpdateTabs();
}

void TPageControl::UpdateTabs() {
  if (!HandleAllocated()) return;
  HWND h = Handle();
  SendMessageA(h, TCM_DELETEALLITEMS, 0, 0);
  for (size_t i = 0; i < pages_.size(); ++i) {
    std::string t = pages_[i]->Caption();
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = t.data();
    SendMessageA(h, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
  SendMessageA(h, TCM_SETCURSEL, ActivePageIndex(), 0);
  Realign();
}

int TPageControl::ActivePageIndex() const {
  auto it = std::find(pages_.begin(), pages_.end(), active_);
  return it == pages_.end() ? -1 : static_cast<int>(it - pages_.begin());
}

void TPageControl::SetActivePage(TTabSheet* page) {
  if (page == active_ || (page && page->pageControl_ != this)) return;
  TTabSheet* old = active_;
  active_ = page;
  if (page) {
    page->BringToFront();
    page->Show();
    if (page->OnShow) page->OnShow(page);
  }
  if (old) {
    old->Hide();
    if (old->OnHide) old->OnHide(old);
  }
  if (HandleAllocated()) SendMessageA(Handle(), TCM_SETCURSEL, ActivePageIndex(), 0);
  Realign();
}

void TPageControl::SetActivePageIndex(int index) {
  SetActivePage(index >= 0 && index < PageCount() ? pages_[index] : nullptr);
}

void TPageControl::AlignControls(TControl* control, RECT& rect) {
  RECT r = ClientRect();
  if (HandleAllocated()) SendMessageA(Handle(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
  for (TTabSheet* p : pages_) p->SetBoundsRect(r);
  TWinControl::AlignControls(control, rect);
}

bool TPageControl::CNNotify(NMHDR* h, LRESULT& result) {
  if (h->code == TCN_SELCHANGING) {
    bool allow = true;
    if (OnChanging) OnChanging(this, allow);
    result = allow ? FALSE : TRUE;
    return true;
  }
  if (h->code == TCN_SELCHANGE) {
    SetActivePageIndex(static_cast<int>(SendMessageA(Handle(), TCM_GETCURSEL, 0, 0)));
    if (OnChange) OnChange(this);
    result = 0;
    return true;
  }
  return false;
}

// ---- tree ----

void TTreeNode::SetText(const std::string& text) {
  text_ = text;
  if (item_ && tree_ && tree_->HandleAllocated()) {
    TVITEMA it{};
    it.mask = TVIF_TEXT;
    it.hItem = item_;
    it.pszText = text_.data();
    SendMessageA(tree_->Handle(), TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&it));
  }
}

void TTreeNode::SetImageIndex(int v) {
  imageIndex_ = v;
  if (item_ && tree_->HandleAllocated()) {
    TVITEMA it{};
    it.mask = TVIF_IMAGE;
    it.hItem = item_;
    it.iImage = v;
    SendMessageA(tree_->Handle(), TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&it));
  }
}

void TTreeNode::SetSelectedIndex(int v) {
  selectedIndex_ = v;
  if (item_ && tree_->HandleAllocated()) {
    TVITEMA it{};
    it.mask = TVIF_SELECTEDIMAGE;
    it.hItem = item_;
    it.iSelectedImage = v;
    SendMessageA(tree_->Handle(), TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&it));
  }
}

int TTreeNode::Level() const {
  int n = 0;
  for (TTreeNode* p = parent_; p; p = p->parent_) ++n;
  return n;
}

TTreeNode* TTreeNode::GetNext() const {
  if (!children_.empty()) return children_.front().get();
  const TTreeNode* n = this;
  while (n) {
    const auto& siblings = n->parent_ ? n->parent_->children_ : n->tree_->items_.roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [n](const auto& p) { return p.get() == n; });
    if (it != siblings.end() && std::next(it) != siblings.end()) return std::next(it)->get();
    n = n->parent_;
  }
  return nullptr;
}

void TTreeNode::Expand(bool recurse) {
  if (item_ && tree_->HandleAllocated()) SendMessageA(tree_->Handle(), TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item_));
  if (recurse) {
    for (auto& c : children_) c->Expand(true);
  }
}

void TTreeNode::Collapse(bool recurse) {
  if (item_ && tree_->HandleAllocated()) SendMessageA(tree_->Handle(), TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(item_));
  if (recurse) {
    for (auto& c : children_) c->Collapse(true);
  }
}

bool TTreeNode::Expanded() const {
  if (!item_ || !tree_->HandleAllocated()) return false;
  return (SendMessageA(tree_->Handle(), TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item_), TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
}

int TTreeNodes::Count() const {
  int n = 0;
  for (TTreeNode* p = GetFirstNode(); p; p = p->GetNext()) ++n;
  return n;
}

void TTreeNodes::Realize(TTreeNode* node) {
  if (!tree_->HandleAllocated()) return;
  TVINSERTSTRUCTA ins{};
  ins.hParent = node->parent_ ? node->parent_->item_ : TVI_ROOT;
  ins.hInsertAfter = TVI_LAST;
  ins.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  ins.item.pszText = node->text_.data();
  ins.item.lParam = reinterpret_cast<LPARAM>(node);
  ins.item.iImage = node->imageIndex_;
  ins.item.iSelectedImage = node->selectedIndex_;
  node->item_ = reinterpret_cast<HTREEITEM>(SendMessageA(tree_->Handle(), TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&ins)));
  for (auto& c : node->children_) Realize(c.get());
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const std::string& text) {
  auto node = std::make_unique<TTreeNode>();
  node->tree_ = tree_;
  node->parent_ = parent;
  node->text_ = text;
  TTreeNode* raw = node.get();
  (parent ? parent->children_ : roots_).push_back(std::move(node));
  if (!parent || parent->item_) Realize(raw);
  return raw;
}

TTreeNode* TTreeNodes::Add(TTreeNode* sibling, const std::string& text) {
  return AddChild(sibling ? sibling->parent_ : nullptr, text);
}

void TTreeNodes::Delete(TTreeNode* node) {
  if (!node) return;
  if (node->item_ && tree_->HandleAllocated())
    SendMessageA(tree_->Handle(), TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(node->item_));
  auto& v = node->parent_ ? node->parent_->children_ : roots_;
  v.erase(std::remove_if(v.begin(), v.end(), [node](const auto& p) { return p.get() == node; }), v.end());
}

void TTreeNodes::Clear() {
  if (tree_->HandleAllocated()) SendMessageA(tree_->Handle(), TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
  roots_.clear();
}

void TTreeNodes::BeginUpdate() {
  if (updateCount_++ == 0 && tree_->HandleAllocated()) SendMessageA(tree_->Handle(), WM_SETREDRAW, FALSE, 0);
}

void TTreeNodes::EndUpdate() {
  if (updateCount_ > 0 && --updateCount_ == 0 && tree_->HandleAllocated()) {
    SendMessageA(tree_->Handle(), WM_SETREDRAW, TRUE, 0);
    InvalidateRect(tree_->Handle(), nullptr, TRUE);
  }
}

void TTreeNodes::LoadFromStrings(const TStrings& lines) {
  BeginUpdate();
  Clear();
  std::vector<TTreeNode*> path;  // path[d] = last node at depth d
  for (int i = 0; i < lines.Count(); ++i) {
    std::string line = lines.Get(i);
    size_t depth = 0;
    while (depth < line.size() && line[depth] == '\t') ++depth;
    std::string text = line.substr(depth);
    if (text.empty()) continue;
    if (depth > path.size()) depth = path.size();  // deeper than one more level: child of the last
    TTreeNode* parent = depth == 0 ? nullptr : path[depth - 1];
    TTreeNode* n = AddChild(parent, text);
    path.resize(depth);
    path.push_back(n);
  }
  EndUpdate();
}

TTreeView::TTreeView(TComponent* owner) : TWinControl(owner), items_(this) {
  TabStop = true;
  width_ = 121;
  height_ = 97;
  imageLink_.OnChange = [this](TObject*) {
    if (HandleAllocated() && images_) SendMessageA(Handle(), TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images_->Handle()));
  };
}

TTreeView::~TTreeView() {
  if (images_) images_->UnRegisterChanges(&imageLink_);
}

void TTreeView::CreateParams(TCreateParams& p) {
  TWinControl::CreateParams(p);
  CreateSubClass(p, WC_TREEVIEWA);
  p.Style |= (ShowLines ? TVS_HASLINES : 0) | (ShowRoot ? TVS_LINESATROOT : 0) | (ShowButtons ? TVS_HASBUTTONS : 0) |
             (ReadOnly ? 0 : TVS_EDITLABELS) | (HideSelection ? 0 : TVS_SHOWSELALWAYS);
  p.ExStyle |= WS_EX_CLIENTEDGE;
}

void TTreeView::CreateHandleDone() {
  if (images_) SendMessageA(Handle(), TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images_->Handle()));
  for (auto& r : items_.roots_) items_.Realize(r.get());
}

void TTreeView::SetImages(TImageList* list) {
  if (images_) {
    images_->UnRegisterChanges(&imageLink_);
    images_->RemoveFreeNotification(this);
  }
  images_ = list;
  if (list) {
    list->RegisterChanges(&imageLink_);
    list->FreeNotification(this);
  }
  if (HandleAllocated())
    SendMessageA(Handle(), TVM_SETIMAGELIST, TVSIL_NORMAL, list ? reinterpret_cast<LPARAM>(list->Handle()) : 0);
}

void TTreeView::Notification(TComponent* c, TOperation op) {
  TWinControl::Notification(c, op);
  if (op == TOperation::opRemove && c == images_) {
    images_ = nullptr;
    if (HandleAllocated()) SendMessageA(Handle(), TVM_SETIMAGELIST, TVSIL_NORMAL, 0);
  }
}

TTreeNode* TTreeView::NodeFromItem(HTREEITEM item) const {
  if (!item || !HandleAllocated()) return nullptr;
  TVITEMA it{};
  it.mask = TVIF_PARAM;
  it.hItem = item;
  SendMessageA(const_cast<TTreeView*>(this)->Handle(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&it));
  return reinterpret_cast<TTreeNode*>(it.lParam);
}

TTreeNode* TTreeView::Selected() const {
  if (!HandleAllocated()) return nullptr;
  auto item = reinterpret_cast<HTREEITEM>(SendMessageA(const_cast<TTreeView*>(this)->Handle(), TVM_GETNEXTITEM, TVGN_CARET, 0));
  return NodeFromItem(item);
}

void TTreeView::SetSelected(TTreeNode* node) {
  SendMessageA(Handle(), TVM_SELECTITEM, TVGN_CARET, node ? reinterpret_cast<LPARAM>(node->item_) : 0);
}

bool TTreeView::CNNotify(NMHDR* h, LRESULT& result) {
  if (h->code == TVN_SELCHANGEDA || h->code == TVN_SELCHANGEDW) {
    auto* nm = reinterpret_cast<NMTREEVIEWA*>(h);
    if (OnChange) OnChange(this, NodeFromItem(nm->itemNew.hItem));
    result = 0;
    return true;
  }
  if (h->code == TVN_DELETEITEMA || h->code == TVN_DELETEITEMW) {
    auto* nm = reinterpret_cast<NMTREEVIEWA*>(h);
    if (auto* n = reinterpret_cast<TTreeNode*>(nm->itemOld.lParam)) n->item_ = nullptr;
    result = 0;
    return true;
  }
  return false;
}

}  // namespace cl
