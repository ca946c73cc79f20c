#include "items/dkitem.h"

#include <mmsystem.h>

#include <algorithm>

#include "classlib/forms.h"
#include "classlib/rtl.h"
#include "items/dkviewer.h"
#include "platform/dkcommon.h"

namespace dk {

namespace {

constexpr int kMaxRelayDepth = 10;
constexpr int kMaxLinkHops = 25;
constexpr int kMaxShortcutRestarts = 10;

[[noreturn]] void IndexError() { throw EDkItemError("Toolbar item index out of range"); }

void ShowException(const std::exception& e) { cl::Application()->HandleException(e); }

template <class F>
void Guarded(F f) {
  try {
    f();
  } catch (const std::exception& e) {
    ShowException(e);
  }
}

}  // namespace

// ---- TDkCustomItem ----------------------------------------------------------------------------

TDkCustomItem::TDkCustomItem(cl::TComponent* owner) : cl::TComponent(owner) { LiveCountUp(); }

TDkCustomItem::~TDkCustomItem() {
  if (!IsDestroying()) Destroying();
  CancelPostedClicks(this);
  while (!children_.empty()) {
    TDkCustomItem* child = children_.back();
    child->Free();
    // A child that somehow stayed listed is taken out so the loop ends.
    if (!children_.empty() && children_.back() == child) children_.pop_back();
  }
  if (parent_) parent_->Remove(this);
  if (linkSubitems_) {
    RemoveAndFreeEmpty(linkSubitems_->linkParents_, this);
    linkSubitems_ = nullptr;
  }
  if (linkParents_) {
    for (TDkCustomItem* p : std::vector<TDkCustomItem*>(*linkParents_)) {
      if (p->linkSubitems_ == this) p->linkSubitems_ = nullptr;
    }
    linkParents_.reset();
  }
  actionLink_.reset();
  if (images_ && imagesLink_) images_->UnRegisterChanges(imagesLink_.get());
  if (subMenuImages_ && subMenuImagesLink_) subMenuImages_->UnRegisterChanges(subMenuImagesLink_.get());
  imagesLink_.reset();
  subMenuImagesLink_.reset();
  if (listeners_) {
    for (TListener* l : *listeners_) delete l;
    listeners_.reset();
  }
  LiveCountDown();
}

TDkCustomItem* TDkCustomItem::Items(int index) const {
  if (index < 0 || index >= Count()) IndexError();
  return children_[index];
}

void TDkCustomItem::Insert(int index, TDkCustomItem* item) {
  if (item->parent_) throw EDkItemError("Toolbar item already inserted");
  if (index < 0 || index > Count()) IndexError();
  children_.insert(children_.begin() + index, item);
  children_.shrink_to_fit();
  item->parent_ = this;
  NotifyChange(TItemChangeKind::ChangeBeginUpdate, -1, nullptr);
  struct End {
    TDkCustomItem* self;
    ~End() { self->NotifyChange(TItemChangeKind::ChangeEndUpdate, -1, nullptr); }
  } end{this};
  NotifyChange(TItemChangeKind::ChangeInserted, index, item);
  item->UpdateResolvedOptions();
}

void TDkCustomItem::Delete(int index) {
  if (index < 0 || index >= Count()) IndexError();
  TDkCustomItem* child = children_[index];
  NotifyChange(TItemChangeKind::ChangeDeleting, index, child);
  child->parent_ = nullptr;
  children_.erase(children_.begin() + index);
  children_.shrink_to_fit();
}

void TDkCustomItem::Remove(TDkCustomItem* item) {
  int i = IndexOf(item);
  if (i >= 0) Delete(i);
}

int TDkCustomItem::IndexOf(const TDkCustomItem* item) const {
  auto it = std::find(children_.begin(), children_.end(), item);
  return it == children_.end() ? -1 : static_cast<int>(it - children_.begin());
}

void TDkCustomItem::Move(int curIndex, int newIndex) {
  if (curIndex == newIndex) return;
  if (newIndex < 0 || newIndex >= Count()) IndexError();
  TDkCustomItem* child = Items(curIndex);
  NotifyChange(TItemChangeKind::ChangeBeginUpdate, -1, nullptr);
  struct End {
    TDkCustomItem* self;
    ~End() { self->NotifyChange(TItemChangeKind::ChangeEndUpdate, -1, nullptr); }
  } end{this};
  Delete(curIndex);
  Insert(newIndex, child);
}

// ---- listeners

void TDkCustomItem::RegisterListener(TDkItemChangeCallback callback, void* target) {
  if (!listeners_) listeners_ = std::make_unique<std::vector<TListener*>>();
  for (TListener* l : *listeners_) {
    if (l->Callback == callback && l->Target == target) {
      ++l->RefCount;
      return;
    }
  }
  listeners_->push_back(new TListener{callback, target, 1});
}

void TDkCustomItem::UnregisterListener(TDkItemChangeCallback callback, void* target) {
  if (!listeners_) return;
  for (size_t i = 0; i < listeners_->size(); ++i) {
    TListener* l = (*listeners_)[i];
    if (l->Callback == callback && l->Target == target) {
      if (--l->RefCount == 0) {
        listeners_->erase(listeners_->begin() + i);
        delete l;
        if (listeners_->empty()) listeners_.reset();
      }
      return;
    }
  }
}

void TDkCustomItem::NotifyChange(TItemChangeKind kind, int index, TDkCustomItem* item) {
  Deliver(kind, index, item, this, false, 0);
}

void TDkCustomItem::Deliver(TItemChangeKind kind, int index, TDkCustomItem* item, TDkCustomItem* ancestor,
                            bool relayed, int depth) {
  if (depth <= kMaxRelayDepth && (style_ & tbisEmbedGroup) && parent_) {
    parent_->Deliver(kind, index, item, depth == 0 ? this : ancestor, true, depth + 1);
  }
  if (depth <= kMaxRelayDepth && linkParents_) {
    for (TDkCustomItem* p : std::vector<TDkCustomItem*>(*linkParents_)) {
      if (p != parent_) p->Deliver(kind, index, item, depth == 0 ? this : ancestor, true, depth + 1);
    }
  }
  size_t i = 0;
  while (listeners_ && i < listeners_->size()) {
    TListener* called = (*listeners_)[i];
    called->Callback(called->Target, ancestor, relayed, kind, index, item);
    if (!listeners_ || i >= listeners_->size()) break;
    if ((*listeners_)[i] == called) ++i;
  }
}

// ---- properties

void TDkCustomItem::NotifyLookChanged(bool needResize) {
  if (parent_) {
    parent_->NotifyChange(needResize ? TItemChangeKind::ChangeInvalidateResize : TItemChangeKind::ChangeInvalidate, -1,
                          this);
  }
}

void TDkCustomItem::SetCaption(const std::string& v) {
  if (v == caption_) return;
  caption_ = v;
  NotifyLookChanged(true);
}

void TDkCustomItem::SetChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  NotifyLookChanged(false);
  if (checked_) UncheckGroupSiblings();
}

void TDkCustomItem::UncheckGroupSiblings() {
  if (!checked_ || groupIndex_ == 0 || !parent_) return;
  for (TDkCustomItem* sibling : std::vector<TDkCustomItem*>(parent_->children_)) {
    if (sibling != this && sibling->groupIndex_ == groupIndex_) sibling->SetChecked(false);
  }
}

void TDkCustomItem::SetDisplayMode(TDkItemDisplayMode v) {
  if (v == displayMode_) return;
  displayMode_ = v;
  NotifyLookChanged(true);
}

void TDkCustomItem::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  EnabledStateChanged();
}

void TDkCustomItem::EnabledStateChanged() { NotifyLookChanged(false); }

void TDkCustomItem::SetGroupIndex(int v) {
  if (v == groupIndex_) return;
  groupIndex_ = v;
  UncheckGroupSiblings();
}

void TDkCustomItem::SetImageIndex(int v) {
  if (v == imageIndex_) return;
  bool needResize = (imageIndex_ == -1) != (v == -1);
  imageIndex_ = v;
  NotifyLookChanged(needResize);
}

bool TDkCustomItem::SwapImageList(cl::TImageList*& field, std::unique_ptr<TDkImageChangeLink>& link,
                                  cl::TImageList* value, bool subMenu) {
  int oldWidth = 0, oldHeight = 0;
  if (field) {
    oldWidth = field->Width();
    oldHeight = field->Height();
    if (link) field->UnRegisterChanges(link.get());
    field->RemoveFreeNotification(this);
  }
  field = value;
  if (!value) {
    link.reset();
    return true;
  }
  bool resize = value->Width() != oldWidth || value->Height() != oldHeight;
  if (!link) {
    link = std::make_unique<TDkImageChangeLink>();
    link->LastWidth = value->Width();
    link->LastHeight = value->Height();
    link->OnChange = [this, subMenu](cl::TObject*) { ImagesChanged(subMenu); };
  }
  value->RegisterChanges(link.get());
  value->FreeNotification(this);
  return resize;
}

void TDkCustomItem::ImagesChanged(bool subMenu) {
  TDkImageChangeLink* link = subMenu ? subMenuImagesLink_.get() : imagesLink_.get();
  cl::TImageList* list = subMenu ? subMenuImages_ : images_;
  if (!link || !list) return;
  bool sized = list->Width() != link->LastWidth || list->Height() != link->LastHeight;
  link->LastWidth = list->Width();
  link->LastHeight = list->Height();
  if (subMenu) NotifyChange(TItemChangeKind::ChangeSubmenuImages, -1, nullptr);
  else NotifyLookChanged(sized);
}

void TDkCustomItem::SetImages(cl::TImageList* v) {
  if (v == images_) return;
  NotifyLookChanged(SwapImageList(images_, imagesLink_, v, false));
}

void TDkCustomItem::SetSubMenuImages(cl::TImageList* v) {
  if (v == subMenuImages_) return;
  SwapImageList(subMenuImages_, subMenuImagesLink_, v, true);
  NotifyChange(TItemChangeKind::ChangeSubmenuImages, -1, nullptr);
}

void TDkCustomItem::SetOptions(TDkItemOptions v) {
  v = NormaliseOptions(v);
  if (v == options_) return;
  options_ = v;
  UpdateResolvedOptions();
}

void TDkCustomItem::SetMaskOptions(TDkItemOptions v) {
  if (v == maskOptions_) return;
  maskOptions_ = v;
  UpdateResolvedOptions();
}

void TDkCustomItem::SetInheritOptions(bool v) {
  if (v == inheritOptions_) return;
  inheritOptions_ = v;
  UpdateResolvedOptions();
}

void TDkCustomItem::UpdateResolvedOptions() {
  TDkItemOptions inherited = 0;
  if (inheritOptions_ && parent_) inherited = parent_->resolved_ & ~dkoDefault;
  TDkItemOptions resolved = NormaliseOptions(static_cast<TDkItemOptions>((inherited & ~maskOptions_) | options_));
  if (resolved == resolved_) return;
  TDkItemOptions changed = resolved ^ resolved_;
  resolved_ = resolved;
  if (changed & kLookOptions) NotifyLookChanged(true);
  for (TDkCustomItem* child : std::vector<TDkCustomItem*>(children_)) {
    if (child->inheritOptions_) child->UpdateResolvedOptions();
  }
}

void TDkCustomItem::SetRadioItem(bool v) {
  if (v == radioItem_) return;
  radioItem_ = v;
  NotifyLookChanged(false);
}

void TDkCustomItem::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  NotifyLookChanged(true);
}

void TDkCustomItem::SetLinkSubitems(TDkCustomItem* v) {
  if (v == this) v = nullptr;
  if (v == linkSubitems_) return;
  if (linkSubitems_) {
    RemoveAndFreeEmpty(linkSubitems_->linkParents_, this);
    linkSubitems_->RemoveFreeNotification(this);
  }
  linkSubitems_ = v;
  if (v) {
    AddUnique(v->linkParents_, this);
    v->FreeNotification(this);
  }
  NotifyChange(TItemChangeKind::ChangeSubitemsReplaced, -1, nullptr);
}

cl::TBasicAction* TDkCustomItem::Action() const { return actionLink_ ? actionLink_->Action() : nullptr; }

void TDkCustomItem::SetAction(cl::TBasicAction* action) {
  if (!action) {
    actionLink_.reset();
    return;
  }
  if (!actionLink_) actionLink_ = std::make_unique<TDkCustomItemActionLink>(this);
  actionLink_->SetAction(action);
  actionLink_->OnChange = [this](cl::TObject* sender) {
    if (auto* a = dynamic_cast<cl::TBasicAction*>(sender)) ApplyAction(a, false);
  };
  ApplyAction(action, action->IsLoading() || IsLoading());
  action->FreeNotification(this);
}

void TDkCustomItem::SetOnClick(cl::TNotifyEvent handler, bool fromAction) {
  onClick_ = std::move(handler);
  onClickFromAction_ = fromAction && static_cast<bool>(onClick_);
}

void TDkCustomItem::ApplyAction(cl::TBasicAction* action, bool checkDefaults) {
  auto* a = dynamic_cast<cl::TCustomAction*>(action);
  if (!a) return;
  if (!checkDefaults || !autoCheck_) autoCheck_ = a->AutoCheck();
  if (!checkDefaults || caption_.empty()) SetCaption(a->Caption());
  if (!checkDefaults || !checked_) SetChecked(a->Checked());
  if (!checkDefaults || enabled_) SetEnabled(a->Enabled());
  if (!checkDefaults || helpContext_ == 0) helpContext_ = a->HelpContext();
  if (!checkDefaults || hint_.empty()) hint_ = a->Hint();
  if (!checkDefaults || imageIndex_ == -1) SetImageIndex(a->ImageIndex());
  if (!checkDefaults || shortCut_ == 0) shortCut_ = a->ShortCut();
  if (!checkDefaults || visible_) SetVisible(a->Visible());
  if (!checkDefaults || !onClick_) SetOnClick(a->OnExecute, true);
}

void TDkCustomItem::RefreshFromAction() {
  if (actionLink_) actionLink_->Update();
}

void TDkCustomItem::FirePopup(TDkCustomItem* sender, bool fromLink) {
  if (OnPopup) OnPopup(sender, fromLink);
  if (!(style_ & tbisCombo)) Click();
}

std::unique_ptr<TDkItemViewer> TDkCustomItem::CreateViewer(TDkView* view, int groupLevel) {
  return std::make_unique<TDkItemViewer>(view, this, groupLevel);
}

void TDkCustomItem::Click() {
  if (!enabled_) return;
  if (autoCheck_ && (!actionLink_ || !actionLink_->IsAutoCheckLinked())) SetChecked(!checked_);
  if (!onClick_ || !Action() || onClickFromAction_) {
    if (actionLink_ && actionLink_->Action()) {
      actionLink_->Execute(this);
      return;
    }
    if (!onClick_) return;
  }
  onClick_(this);
}

// ---- shortcuts

std::string TDkCustomItem::ShortcutLabel() const {
  size_t tab = caption_.find('\t');
  if (tab != std::string::npos && tab + 1 < caption_.size()) return caption_.substr(tab + 1);
  if (shortCut_ != 0) return cl::ShortCutToText(shortCut_);
  return {};
}

namespace {

TDkCustomItem* FindShortcutIn(TDkCustomItem* item, cl::TShortCut sc, TDkCustomItem*& parentOfFound, int hops) {
  if (item->LinkSubitems()) {
    if (++hops > kMaxLinkHops) return nullptr;
    item = item->LinkSubitems();
  }
  for (int i = 0; i < item->Count(); ++i) {
    TDkCustomItem* child = item->Items(i);
    if (child->ShortCut() == sc) {
      parentOfFound = nullptr;
      return child;
    }
    TDkCustomItem* deeper = nullptr;
    if (TDkCustomItem* found = FindShortcutIn(child, sc, deeper, hops)) {
      parentOfFound = child;
      return found;
    }
  }
  return nullptr;
}

}  // namespace

TDkCustomItem* TDkCustomItem::FindItemByShortcut(cl::TShortCut shortCut, TDkCustomItem*& parentOfFound) {
  parentOfFound = nullptr;
  return FindShortcutIn(this, shortCut, parentOfFound, 0);
}

bool TDkCustomItem::HandleShortcutKey(WPARAM key, LPARAM keyData) {
  cl::TShiftState shift = 0;
  if (GetKeyState(VK_SHIFT) < 0) shift |= cl::ssShift;
  if (GetKeyState(VK_CONTROL) < 0) shift |= cl::ssCtrl;
  if (keyData & 0x20000000) shift |= cl::ssAlt;
  cl::TShortCut sc = cl::ShortCut(static_cast<uint16_t>(key), shift);
  if (sc == 0) return false;
  for (int restarts = 0; restarts <= kMaxShortcutRestarts; ++restarts) {
    TDkCustomItem* path = nullptr;
    if (!FindItemByShortcut(sc, path)) return false;
    TDkCustomItem* level = this;
    bool restart = false;
    while (!restart) {
      if (!level->Enabled()) return false;
      TDkCustomItem* shown = level->ShownChildrenOf();
      for (int i = 0; i < shown->Count(); ++i) shown->Items(i)->RefreshFromAction();
      if (!(level->StyleFlags() & tbisEmbedGroup)) {
        if (level->LinkSubitems()) Guarded([&] { level->LinkSubitems()->FirePopup(level, true); });
        Guarded([&] { level->FirePopup(level, false); });
      }
      TDkCustomItem* child = nullptr;
      TDkCustomItem* found = level->FindItemByShortcut(sc, child);
      if (!found) {
        restart = true;
      } else if (child) {
        level = child;
      } else {
        if (!found->Enabled()) return false;
        Guarded([&] { found->Click(); });
        return true;
      }
    }
  }
  return false;
}

// ---- component protocol

void TDkCustomItem::Loaded() {
  cl::TComponent::Loaded();
  if (cl::TBasicAction* a = Action()) ApplyAction(a, true);
}

void TDkCustomItem::SetName(const std::string& name) {
  std::string old = Name();
  cl::TComponent::SetName(name);
  if (Name() != old && parent_) parent_->NotifyChange(TItemChangeKind::ChangeName, -1, this);
}

void TDkCustomItem::Notification(cl::TComponent* component, cl::TOperation operation) {
  cl::TComponent::Notification(component, operation);
  if (operation != cl::TOperation::opRemove) return;
  if (linkParents_) {
    auto* item = dynamic_cast<TDkCustomItem*>(component);
    if (item) RemoveAndFreeEmpty(linkParents_, item);
  }
  if (component == Action()) SetAction(nullptr);
  if (component == images_) SetImages(nullptr);
  if (component == subMenuImages_) SetSubMenuImages(nullptr);
  if (component == linkSubitems_) SetLinkSubitems(nullptr);
}

// ---- action link ------------------------------------------------------------------------------

TDkCustomItemActionLink::TDkCustomItemActionLink(TDkCustomItem* client) : cl::TActionLink(client), item_(client) {}

bool TDkCustomItemActionLink::IsCaptionLinked() {
  return TActionLink::IsCaptionLinked() && item_->Caption() == Custom()->Caption();
}
bool TDkCustomItemActionLink::IsCheckedLinked() {
  return TActionLink::IsCheckedLinked() && item_->Checked() == Custom()->Checked();
}
bool TDkCustomItemActionLink::IsEnabledLinked() {
  return TActionLink::IsEnabledLinked() && item_->Enabled() == Custom()->Enabled();
}
bool TDkCustomItemActionLink::IsHelpContextLinked() {
  return TActionLink::IsHelpContextLinked() && item_->HelpContext() == Custom()->HelpContext();
}
bool TDkCustomItemActionLink::IsHintLinked() { return TActionLink::IsHintLinked() && item_->Hint() == Custom()->Hint(); }
bool TDkCustomItemActionLink::IsImageIndexLinked() {
  return TActionLink::IsImageIndexLinked() && item_->ImageIndex() == Custom()->ImageIndex();
}
bool TDkCustomItemActionLink::IsShortCutLinked() {
  return TActionLink::IsShortCutLinked() && item_->ShortCut() == Custom()->ShortCut();
}
bool TDkCustomItemActionLink::IsVisibleLinked() {
  return TActionLink::IsVisibleLinked() && item_->Visible() == Custom()->Visible();
}
bool TDkCustomItemActionLink::IsOnExecuteLinked() {
  return TBasicActionLink::IsOnExecuteLinked() && item_->OnClickIsActions();
}
bool TDkCustomItemActionLink::IsAutoCheckLinked() {
  return Custom() != nullptr && Custom()->AutoCheck() == item_->AutoCheck();
}
void TDkCustomItemActionLink::SetAutoCheck(bool v) {
  if (IsAutoCheckLinked()) item_->SetAutoCheck(v);
}
void TDkCustomItemActionLink::SetCaption(const std::string& v) {
  if (IsCaptionLinked()) item_->SetCaption(v);
}
void TDkCustomItemActionLink::SetChecked(bool v) {
  if (IsCheckedLinked()) item_->SetChecked(v);
}
void TDkCustomItemActionLink::SetEnabled(bool v) {
  if (IsEnabledLinked()) item_->SetEnabled(v);
}
void TDkCustomItemActionLink::SetHelpContext(int v) {
  if (IsHelpContextLinked()) item_->helpContext_ = v;
}
void TDkCustomItemActionLink::SetHint(const std::string& v) {
  if (IsHintLinked()) item_->hint_ = v;
}
void TDkCustomItemActionLink::SetImageIndex(int v) {
  if (IsImageIndexLinked()) item_->SetImageIndex(v);
}
void TDkCustomItemActionLink::SetShortCut(cl::TShortCut v) {
  if (IsShortCutLinked()) item_->shortCut_ = v;
}
void TDkCustomItemActionLink::SetVisible(bool v) {
  if (IsVisibleLinked()) item_->SetVisible(v);
}
void TDkCustomItemActionLink::SetOnExecute(const cl::TNotifyEvent& v) {
  if (IsOnExecuteLinked()) item_->SetOnClick(v, true);
}

// ---- small item classes -----------------------------------------------------------------------

TDkSeparatorItem::TDkSeparatorItem(cl::TComponent* owner) : TDkCustomItem(owner) {
  ChangeStyle(tbisSeparator | tbisClicksTransparent,
              tbisSelectable | tbisRedrawOnSelChange | tbisRedrawOnMouseOverChange);
}

void TDkSeparatorItem::SetBlank(bool v) {
  if (v == blank_) return;
  blank_ = v;
  NotifyLookChanged(false);
}

std::unique_ptr<TDkItemViewer> TDkSeparatorItem::CreateViewer(TDkView* view, int groupLevel) {
  return std::make_unique<TDkSeparatorItemViewer>(view, this, groupLevel);
}

TDkControlItem::TDkControlItem(cl::TComponent* owner) : TDkCustomItem(owner) {
  ChangeStyle(tbisClicksTransparent, tbisSelectable);
}

TDkControlItem::TDkControlItem(cl::TComponent* owner, cl::TControl* control) : TDkControlItem(owner) {
  control_ = control;
  if (control_) control_->FreeNotification(this);
}

TDkControlItem::~TDkControlItem() {
  if (!IsDestroying()) Destroying();
  // The control goes with its item unless it is kept alive.
  if (control_ && !DontFreeControl) {
    cl::TControl* c = control_;
    control_ = nullptr;
    c->RemoveFreeNotification(this);
    c->Free();
  }
}

void TDkControlItem::SetControl(cl::TControl* control) {
  if (control == control_) return;
  if (control_) control_->RemoveFreeNotification(this);
  control_ = control;
  if (control_) control_->FreeNotification(this);
  NotifyLookChanged(true);
}

void TDkControlItem::Notification(cl::TComponent* component, cl::TOperation operation) {
  TDkCustomItem::Notification(component, operation);
  if (operation == cl::TOperation::opRemove && component == control_) SetControl(nullptr);
}

// ---- deferred clicks --------------------------------------------------------------------------

namespace {

struct TClickState {
  int live = 0;
  HWND window = nullptr;
  std::vector<TDkDeferredTarget*> slots;
};

thread_local TClickState t_clicks;

LRESULT CALLBACK ClickWindowProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != kDeferredClickMessage) return DefWindowProcA(wnd, msg, wParam, lParam);
  TClickState& s = t_clicks;
  TDkDeferredTarget* target = nullptr;
  if (lParam >= 0 && static_cast<size_t>(lParam) < s.slots.size()) {
    target = s.slots[lParam];
    s.slots[lParam] = nullptr;
    if (target == kCancelledSlot) target = nullptr;
  }
  while (!s.slots.empty() && s.slots.back() == nullptr) s.slots.pop_back();
  if (target) Guarded([&] { target->RunDeferred(wParam); });
  return 0;
}

const char kClickWindowClass[] = "TDkClickWindow";

HWND EnsureClickWindow() {
  TClickState& s = t_clicks;
  if (s.window) return s.window;
  HINSTANCE inst = GetModuleHandleA(nullptr);
  WNDCLASSA wc{};
  if (!GetClassInfoA(inst, kClickWindowClass, &wc)) {
    wc = WNDCLASSA{};
    wc.lpfnWndProc = ClickWindowProc;
    wc.hInstance = inst;
    wc.lpszClassName = kClickWindowClass;
    RegisterClassA(&wc);
  }
  s.window = CreateWindowExA(0, kClickWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, inst, nullptr);
  return s.window;
}

}  // namespace

void PostClick(TDkDeferredTarget* target, WPARAM flag) {
  if (!target) return;
  TClickState& s = t_clicks;
  HWND wnd = EnsureClickWindow();
  if (!wnd) return;
  auto it = std::find(s.slots.begin(), s.slots.end(), nullptr);
  size_t slot = static_cast<size_t>(it - s.slots.begin());
  if (it == s.slots.end()) s.slots.push_back(target);
  else *it = target;
  PostMessageA(wnd, kDeferredClickMessage, flag, static_cast<LPARAM>(slot));
}

void CancelPostedClicks(TDkDeferredTarget* target) {
  for (TDkDeferredTarget*& slot : t_clicks.slots) {
    if (slot == target) slot = kCancelledSlot;
  }
}

void LiveCountUp() { ++t_clicks.live; }

void LiveCountDown() {
  if (--t_clicks.live <= 0) {
    t_clicks.live = 0;
    DestroyDeferredClickWindow();
  }
}

int LiveCount() { return t_clicks.live; }
const std::vector<TDkDeferredTarget*>& PendingClickSlots() { return t_clicks.slots; }
HWND DeferredClickWindow() { return t_clicks.window; }

void DestroyDeferredClickWindow() {
  TClickState& s = t_clicks;
  if (s.window) DestroyWindow(s.window);
  s.window = nullptr;
  s.slots.clear();
  s.slots.shrink_to_fit();
}

// ---- the end of a menu run --------------------------------------------------------------------

void PlaySystemAlias(const char* alias) {
  PlaySoundA(alias, nullptr, SND_ALIAS | SND_ASYNC | SND_NODEFAULT | SND_NOSTOP);
}

TSoundPlayer& SoundPlayer() {
  static TSoundPlayer player = PlaySystemAlias;
  return player;
}

TDkCustomItem* RunDoneAction(const TDkDoneAction& done, bool returnClickedItemOnly) {
  switch (done.Kind) {
    case TDkDoneKind::ClickItem:
      if (done.Sound && SoundSchemeHas("MenuCommand")) SoundPlayer()("MenuCommand");
      if (!returnClickedItemOnly) PostClick(done.ClickItem);
      return done.ClickItem;
    case TDkDoneKind::SystemMenuKey:
      SendMessageA(done.Window, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(static_cast<unsigned char>(done.Key)));
      return nullptr;
    case TDkDoneKind::Help: {
      cl::TCustomForm* form = cl::Screen()->ActiveForm();
      if (form && (form->BorderIcons & cl::biHelp)) cl::Application()->HelpCommand(HELP_CONTEXTPOPUP, done.HelpContext);
      else cl::Application()->HelpContext(done.HelpContext);
      return nullptr;
    }
    default:
      return nullptr;
  }
}

}  // namespace dk
