// The item tree: items with their children, listeners and change kinds, resolved options, the
// group check, clicks with their action rules, the shortcut search, deferred clicks through a
// per-thread hidden window, and the end of a menu run.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classlib/actions.h"
#include "classlib/component.h"
#include "classlib/controls.h"
#include "classlib/imagelist.h"
#include "classlib/sysutils.h"

namespace dk {

class TDkCustomItem;
class TDkCustomItemActionLink;
class TDkItemViewer;
class TDkView;

class EDkItemError : public cl::Exception {
  using cl::Exception::Exception;
};

using TDkItemOptions = uint16_t;
enum : TDkItemOptions {
  dkoDefault = 1 << 0,
  dkoDropdownArrow = 1 << 1,
  dkoImageAboveCaption = 1 << 2,
  dkoLongHintInMenuOnly = 1 << 3,
  dkoNoAutoHint = 1 << 4,
  dkoNoRotation = 1 << 5,
  dkoSameWidth = 1 << 6,
  dkoShowHint = 1 << 7,
  dkoToolbarStyle = 1 << 8,
  dkoToolbarSize = 1 << 9,
};
// Options whose change alters an item's look and size.
constexpr TDkItemOptions kLookOptions = 0x367;
// Drops dkoToolbarSize unless dkoToolbarStyle is there.
constexpr TDkItemOptions NormaliseOptions(TDkItemOptions o) {
  return (o & dkoToolbarStyle) ? o : static_cast<TDkItemOptions>(o & ~dkoToolbarSize);
}

enum class TDkItemDisplayMode { nbdmDefault, nbdmTextOnly, nbdmTextOnlyInMenus, nbdmImageAndText };

// Style bits: what kind of item this is.
using TDkStyleFlags = uint16_t;
enum : TDkStyleFlags {
  tbisSubmenu = 1 << 0,
  tbisSelectable = 1 << 1,
  tbisSeparator = 1 << 2,
  tbisEmbedGroup = 1 << 3,
  tbisClicksTransparent = 1 << 4,
  tbisCombo = 1 << 5,
  tbisNoAutoOpen = 1 << 6,
  tbisSubitemsEditable = 1 << 7,
  tbisNoLineBreak = 1 << 8,
  tbisRightAlign = 1 << 9,
  tbisDontSelectFirst = 1 << 10,
  tbisRedrawOnSelChange = 1 << 11,
  tbisRedrawOnMouseOverChange = 1 << 12,
  tbisStretch = 1 << 13,
};
constexpr TDkStyleFlags kDefaultStyle = 0x1802;

enum class TItemChangeKind : uint8_t {
  ChangeInserted = 0,
  ChangeDeleting = 1,
  ChangeSubitemsReplaced = 2,
  ChangeBeginUpdate = 3,
  ChangeEndUpdate = 4,
  ChangeInvalidate = 5,
  ChangeInvalidateResize = 6,
  ChangeName = 8,
  ChangeSubmenuImages = 9,
};

// A listener: target is the listening object; ancestor the item where the change happened;
// relayed is true when that is not the item notified.
using TDkItemChangeCallback = void (*)(void* target, TDkCustomItem* ancestor, bool relayed, TItemChangeKind kind,
                                       int index, TDkCustomItem* item);

using TDkPopupEvent = std::function<void(TDkCustomItem* sender, bool fromLink)>;
using TDkSelectEvent = std::function<void(TDkCustomItem* sender, TDkItemViewer* viewer, bool selecting)>;

// Something a deferred click may run: an item (its Click) or a viewer (its accessibility step).
class TDkDeferredTarget {
 public:
  virtual ~TDkDeferredTarget() = default;
  virtual void RunDeferred(WPARAM flag) = 0;
};

// An image change link that remembers the size last seen.
class TDkImageChangeLink : public cl::TChangeLink {
 public:
  int LastWidth = 0, LastHeight = 0;
};

// The end of a menu run, kept by the root view.
enum class TDkDoneKind : uint8_t { None = 0, Cancel = 1, ClickItem = 2, SystemMenuKey = 3, Help = 4 };
struct TDkDoneAction {
  TDkDoneKind Kind = TDkDoneKind::None;
  TDkCustomItem* ClickItem = nullptr;  // kind 2
  bool Sound = false;                  // kind 2: the click came from a popup
  HWND Window = nullptr;               // kind 3
  char Key = 0;                        // kind 3
  int HelpContext = 0;                 // kind 4
};

// The popup window an item opens and its position record (the menu runtime).
class TDkPopupWindow;
using TDkPopupWindowBase = TDkPopupWindow;
struct TDkPopupPosition;

class TDkCustomItem : public cl::TComponent, public TDkDeferredTarget {
 public:
  explicit TDkCustomItem(cl::TComponent* owner);
  ~TDkCustomItem() override;

  // ---- children
  int Count() const { return static_cast<int>(children_.size()); }
  TDkCustomItem* Items(int index) const;
  void Insert(int index, TDkCustomItem* item);
  void Add(TDkCustomItem* item) { Insert(Count(), item); }
  void Delete(int index);
  void Remove(TDkCustomItem* item);
  int IndexOf(const TDkCustomItem* item) const;
  void Move(int curIndex, int newIndex);
  TDkCustomItem* Parent() const { return parent_; }
  cl::TComponent* ParentComponent() const { return parentComponent_; }
  void SetParentComponentRef(cl::TComponent* c) { parentComponent_ = c; }

  // ---- listeners
  void RegisterListener(TDkItemChangeCallback callback, void* target);
  void UnregisterListener(TDkItemChangeCallback callback, void* target);
  void NotifyChange(TItemChangeKind kind, int index, TDkCustomItem* item);
  int ListenerCount() const { return listeners_ ? static_cast<int>(listeners_->size()) : 0; }

  // ---- properties
  bool AutoCheck() const { return autoCheck_; }
  void SetAutoCheck(bool v) { autoCheck_ = v; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v);
  bool Checked() const { return checked_; }
  void SetChecked(bool v);
  TDkItemDisplayMode DisplayMode() const { return displayMode_; }
  void SetDisplayMode(TDkItemDisplayMode v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int v);
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int v) { helpContext_ = v; }
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& v) { hint_ = v; }
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v);
  cl::TImageList* Images() const { return images_; }
  void SetImages(cl::TImageList* v);
  cl::TImageList* SubMenuImages() const { return subMenuImages_; }
  void SetSubMenuImages(cl::TImageList* v);
  TDkStyleFlags StyleFlags() const { return style_; }
  TDkItemOptions Options() const { return options_; }
  void SetOptions(TDkItemOptions v);
  TDkItemOptions MaskOptions() const { return maskOptions_; }
  void SetMaskOptions(TDkItemOptions v);
  bool InheritOptions() const { return inheritOptions_; }
  void SetInheritOptions(bool v);
  TDkItemOptions ResolvedOptions() const { return resolved_; }
  bool RadioItem() const { return radioItem_; }
  void SetRadioItem(bool v);
  cl::TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(cl::TShortCut v) { shortCut_ = v; }
  TDkCustomItem* LinkSubitems() const { return linkSubitems_; }
  void SetLinkSubitems(TDkCustomItem* v);
  // The item whose children are shown for this one: LinkSubitems when set, else this.
  TDkCustomItem* ShownChildrenOf() { return linkSubitems_ ? linkSubitems_ : this; }
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  cl::TBasicAction* Action() const;
  void SetAction(cl::TBasicAction* action);
  TDkCustomItemActionLink* ActionLink() const { return actionLink_.get(); }
  int LinkParentCount() const { return linkParents_ ? static_cast<int>(linkParents_->size()) : 0; }

  // OnClick, and whether it is the action's OnExecute (set when copied from the action).
  const cl::TNotifyEvent& OnClick() const { return onClick_; }
  void SetOnClick(cl::TNotifyEvent handler, bool fromAction = false);
  bool OnClickIsActions() const { return onClickFromAction_; }
  TDkPopupEvent OnPopup;
  TDkSelectEvent OnSelect;

  // ---- virtual operations
  virtual void NotifyLookChanged(bool needResize);
  // Creates and shows the popup window of the children; the parent view (if any) keeps it open.
  virtual TDkPopupWindow* OpenPopup(TDkView* parentView, TDkItemViewer* parentViewer, bool positionAsSubmenu,
                                    bool selectFirstItem, bool customizing, POINT popupPoint, int alignment);
  virtual void FirePopup(TDkCustomItem* sender, bool fromLink);
  virtual void EnabledStateChanged();
  virtual TDkView* ChevronSourceView() { return nullptr; }
  // Makes the viewer this item shows with in view (group level given).
  virtual std::unique_ptr<TDkItemViewer> CreateViewer(TDkView* view, int groupLevel);
  virtual bool NeedsNewViewer(TDkItemViewer*) { return false; }
  // Fits a popup of this item into its monitor, away from the parent item.
  virtual void AdjustPopupPosition(TDkView* parentView, TDkPopupWindow* popupWindow, TDkPopupPosition& position);
  // The popup window class of this item's popups.
  virtual TDkPopupWindow* CreatePopupWindow(cl::TComponent* owner, TDkView* parentView, TDkCustomItem* item,
                                            bool customizing);
  virtual void Click();
  virtual void RefreshFromAction();
  // Opens the children as a popup at a screen point and runs the menu; the clicked item or nullptr.
  TDkCustomItem* RunPopup(int x, int y, bool trackRightButton, int alignment, bool returnClickedItemOnly);
  void ApplyAction(cl::TBasicAction* action, bool checkDefaults);

  // ---- shortcuts
  std::string ShortcutLabel() const;
  TDkCustomItem* FindItemByShortcut(cl::TShortCut shortCut, TDkCustomItem*& parentOfFound);
  // A WM_KEYDOWN / WM_SYSKEYDOWN: key code and key data. True when an item was clicked.
  bool HandleShortcutKey(WPARAM key, LPARAM keyData);

  // ---- component protocol
  void Loaded() override;
  void SetName(const std::string& name) override;
  void RunDeferred(WPARAM flag) override { Click(); }

 protected:
  void Notification(cl::TComponent* component, cl::TOperation operation) override;
  void SetStyleFlags(TDkStyleFlags v) { style_ = v; }
  void ChangeStyle(TDkStyleFlags set, TDkStyleFlags clear) {
    style_ = static_cast<TDkStyleFlags>((style_ & ~clear) | set);
  }
  // For test classes and the themed layer.
 public:
  void SetStyleBits(TDkStyleFlags set, TDkStyleFlags clear) { ChangeStyle(set, clear); }

 private:
  friend class TDkCustomItemActionLink;
  struct TListener {
    TDkItemChangeCallback Callback;
    void* Target;
    int RefCount;
  };
  void Deliver(TItemChangeKind kind, int index, TDkCustomItem* item, TDkCustomItem* ancestor, bool relayed,
               int depth);
  void UpdateResolvedOptions();
  void UncheckGroupSiblings();
  void ImagesChanged(bool subMenu);
  bool SwapImageList(cl::TImageList*& field, std::unique_ptr<TDkImageChangeLink>& link, cl::TImageList* value,
                     bool subMenu);

  std::unique_ptr<TDkCustomItemActionLink> actionLink_;
  bool autoCheck_ = false;
  std::string caption_;
  bool checked_ = false;
  TDkItemDisplayMode displayMode_ = TDkItemDisplayMode::nbdmDefault;
  bool enabled_ = true;
  TDkItemOptions resolved_ = 0;
  int groupIndex_ = 0, helpContext_ = 0;
  std::string hint_;
  int imageIndex_ = -1;
  cl::TImageList* images_ = nullptr;
  std::unique_ptr<TDkImageChangeLink> imagesLink_;
  std::vector<TDkCustomItem*> children_;
  TDkStyleFlags style_ = kDefaultStyle;
  std::unique_ptr<std::vector<TDkCustomItem*>> linkParents_;
  TDkItemOptions maskOptions_ = 0, options_ = 0;
  bool inheritOptions_ = true;
  std::unique_ptr<std::vector<TListener*>> listeners_;
  cl::TNotifyEvent onClick_;
  bool onClickFromAction_ = false;
  TDkCustomItem* parent_ = nullptr;
  cl::TComponent* parentComponent_ = nullptr;
  bool radioItem_ = false;
  cl::TShortCut shortCut_ = 0;
  cl::TImageList* subMenuImages_ = nullptr;
  std::unique_ptr<TDkImageChangeLink> subMenuImagesLink_;
  TDkCustomItem* linkSubitems_ = nullptr;
  bool visible_ = true;
};

class TDkCustomItemActionLink : public cl::TActionLink {
 public:
  explicit TDkCustomItemActionLink(TDkCustomItem* client);
  bool IsCaptionLinked() override;
  bool IsCheckedLinked() override;
  bool IsEnabledLinked() override;
  bool IsHelpContextLinked() override;
  bool IsHintLinked() override;
  bool IsImageIndexLinked() override;
  bool IsShortCutLinked() override;
  bool IsVisibleLinked() override;
  bool IsOnExecuteLinked() override;
  bool IsAutoCheckLinked() override;
  void SetAutoCheck(bool v) override;
  void SetCaption(const std::string& v) override;
  void SetChecked(bool v) override;
  void SetEnabled(bool v) override;
  void SetHelpContext(int v) override;
  void SetHint(const std::string& v) override;
  void SetImageIndex(int v) override;
  void SetShortCut(cl::TShortCut v) override;
  void SetVisible(bool v) override;
  void SetOnExecute(const cl::TNotifyEvent& v) override;

 private:
  TDkCustomItem* item_;
};

class TDkRootItem : public TDkCustomItem {
 public:
  using TDkCustomItem::TDkCustomItem;
};

class TDkSeparatorItem : public TDkCustomItem {
 public:
  explicit TDkSeparatorItem(cl::TComponent* owner);
  bool Blank() const { return blank_; }
  void SetBlank(bool v);
  std::unique_ptr<TDkItemViewer> CreateViewer(TDkView* view, int groupLevel) override;

 private:
  bool blank_ = false;
};

class TDkControlItem : public TDkCustomItem {
 public:
  explicit TDkControlItem(cl::TComponent* owner);
  TDkControlItem(cl::TComponent* owner, cl::TControl* control);
  ~TDkControlItem() override;
  cl::TControl* Control() const { return control_; }
  void SetControl(cl::TControl* control);
  bool DontFreeControl = false;

 protected:
  void Notification(cl::TComponent* component, cl::TOperation operation) override;

 private:
  cl::TControl* control_ = nullptr;
};

// ---- deferred clicks and the end of a menu run ----------------------------------------------

constexpr UINT kDeferredClickMessage = WM_USER + 256;  // 0x500
// The slot value of a cancelled post.
inline TDkDeferredTarget* const kCancelledSlot = reinterpret_cast<TDkDeferredTarget*>(1);

void PostClick(TDkDeferredTarget* target, WPARAM flag = 0);
// Every pending post of target is cancelled (its slot keeps the cancelled value until then).
void CancelPostedClicks(TDkDeferredTarget* target);
// The per-thread live count of items and viewers; the hidden window and slots go at 0.
void LiveCountUp();
void LiveCountDown();
int LiveCount();
// The slot list and hidden window of this thread (tests).
const std::vector<TDkDeferredTarget*>& PendingClickSlots();
HWND DeferredClickWindow();
// Drops the window and the slots of this thread (finalisation).
void DestroyDeferredClickWindow();

// Plays a sound alias as the menu command sound does; replaceable so tests see what would play.
using TSoundPlayer = void (*)(const char* alias);
TSoundPlayer& SoundPlayer();
void PlaySystemAlias(const char* alias);

TDkCustomItem* RunDoneAction(const TDkDoneAction& done, bool returnClickedItemOnly);

}  // namespace dk
