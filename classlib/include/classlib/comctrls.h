// Common controls: track bar, up-down, progress bar, scroll bar, page control with tab sheets and
// tree view.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "classlib/controls.h"
#include "classlib/imagelist.h"
#include "classlib/strings.h"

namespace cl {

enum class TTrackBarOrientation { trHorizontal, trVertical };

class TTrackBar : public TWinControl {
 public:
  explicit TTrackBar(TComponent* owner);
  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetMin(int v) { SetRange(v, max_); }
  void SetMax(int v) { SetRange(min_, v); }
  void SetRange(int min, int max);
  int Position();
  // Setting the position from code does not fire OnChange.
  void SetPosition(int v);
  int LineSize = 1, PageSize = 2, Frequency = 1;
  TTrackBarOrientation Orientation = TTrackBarOrientation::trHorizontal;
  TNotifyEvent OnChange;
  void CNScroll(WORD code, int pos) override;

 protected:
  void CreateParams(TCreateParams& p) override;
  void CreateHandleDone() override;

 private:
  int min_ = 0, max_ = 10, position_ = 0;
};

enum class TUDBtnType { btNext, btPrev };
// Where an up-down sits on its buddy: apart, or inside the buddy's left or right edge (the buddy
// gives up the width the up-down takes).
enum class TUDAlignButton { udNone, udLeft, udRight };

class TUpDown : public TWinControl {
 public:
  explicit TUpDown(TComponent* owner);
  TWinControl* Associate() const { return associate_; }
  void SetAssociate(TWinControl* buddy);
  int Min = 0, Max = 100, Increment = 1;
  bool ArrowKeys = true, Thousands = true, Wrap = false;
  // Set before the window is made.
  TUDAlignButton AlignButton = TUDAlignButton::udNone;
  // Changes Increment on a live window too.
  void SetIncrement(int v);
  int Position();
  void SetPosition(int v);
  std::function<void(TObject* sender, TUDBtnType button)> OnClick;
  bool CNNotify(NMHDR* header, LRESULT& result) override;

 protected:
  void CreateParams(TCreateParams& p) override;
  void CreateHandleDone() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TWinControl* associate_ = nullptr;
  int position_ = 0;
};

class TProgressBar : public TWinControl {
 public:
  explicit TProgressBar(TComponent* owner);
  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetMin(int v);
  void SetMax(int v);
  int Position() const { return position_; }
  void SetPosition(int v);
  int Step = 10;
  void StepIt();
  void StepBy(int delta);

 protected:
  void CreateParams(TCreateParams& p) override;
  void CreateHandleDone() override;

 private:
  int min_ = 0, max_ = 100, position_ = 0;
};

enum class TScrollBarKind { sbHorizontal, sbVertical };

class TScrollBar : public TWinControl {
 public:
  explicit TScrollBar(TComponent* owner);
  TScrollBarKind Kind = TScrollBarKind::sbHorizontal;
  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetParams(int position, int min, int max);
  int Position() const { return position_; }
  void SetPosition(int v) { SetParams(v, min_, max_); }
  int SmallChange = 1, LargeChange = 1, PageSize = 0;
  TNotifyEvent OnChange;
  std::function<void(TObject* sender, WORD code, int& position)> OnScroll;
  void CNScroll(WORD code, int pos) override;

 protected:
  void CreateParams(TCreateParams& p) override;
  void CreateHandleDone() override;

 private:
  int min_ = 0, max_ = 100, position_ = 0;
};

class TPageControl;

// One page: a panel shown while its tab is selected.
class TTabSheet : public TWinControl {
 public:
  explicit TTabSheet(TComponent* owner);
  TPageControl* PageControl() const { return pageControl_; }
  void SetPageControl(TPageControl* pc);
  int PageIndex() const;
  void TextChanged() override;
  TNotifyEvent OnShow, OnHide;

 private:
  friend class TPageControl;
  TPageControl* pageControl_ = nullptr;
};

class TPageControl : public TWinControl {
 public:
  explicit TPageControl(TComponent* owner);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* Pages(int index) const { return pages_.at(index); }
  TTabSheet* ActivePage() const { return active_; }
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const;
  // No OnChange from code.
  void SetActivePageIndex(int index);
  TNotifyEvent OnChange;
  std::function<void(TObject* sender, bool& allowChange)> OnChanging;
  void AlignControls(TControl* control, RECT& rect) override;
  bool CNNotify(NMHDR* header, LRESULT& result) override;

 protected:
  void CreateParams(TCreateParams& p) override;
  void CreateHandleDone() override;

 private:
  friend class TTabSheet;
  void InsertPage(TTabSheet* page);
  void RemovePage(TTabSheet* page);
  void UpdateTabs();
  std::vector<TTabSheet*> pages_;
  TTabSheet* active_ = nullptr;
};

class TTreeView;

class TTreeNode {
 public:
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  LPARAM Data = 0;
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v);
  int SelectedIndex() const { return selectedIndex_; }
  void SetSelectedIndex(int v);
  TTreeNode* Parent() const { return parent_; }
  int Count() const { return static_cast<int>(children_.size()); }
  TTreeNode* Item(int index) const { return children_.at(index).get(); }
  bool HasChildren() const { return !children_.empty(); }
  int Level() const;
  // The next node in pre-order, or nullptr.
  TTreeNode* GetNext() const;
  void Expand(bool recurse);
  void Collapse(bool recurse);
  bool Expanded() const;
  HTREEITEM ItemId() const { return item_; }
  TTreeView* TreeView() const { return tree_; }

 private:
  friend class TTreeNodes;
  friend class TTreeView;
  TTreeView* tree_ = nullptr;
  TTreeNode* parent_ = nullptr;
  std::vector<std::unique_ptr<TTreeNode>> children_;
  std::string text_;
  int imageIndex_ = -1, selectedIndex_ = -1;
  HTREEITEM item_ = nullptr;
};

class TTreeNodes {
 public:
  explicit TTreeNodes(TTreeView* tree) : tree_(tree) {}
  int Count() const;
  TTreeNode* GetFirstNode() const { return roots_.empty() ? nullptr : roots_.front().get(); }
  // A new last child of parent (nullptr: a new root).
  TTreeNode* AddChild(TTreeNode* parent, const std::string& text);
  // A new last sibling of node (nullptr: a new root).
  TTreeNode* Add(TTreeNode* sibling, const std::string& text);
  void Delete(TTreeNode* node);
  void Clear();
  void BeginUpdate();
  void EndUpdate();
  // Lines whose leading tabs give the depth; a line deeper by more than one is a child of the last.
  void LoadFromStrings(const TStrings& lines);

 private:
  friend class TTreeView;
  friend class TTreeNode;
  void Realize(TTreeNode* node);
  TTreeView* tree_;
  std::vector<std::unique_ptr<TTreeNode>> roots_;
  int updateCount_ = 0;
};

class TTreeView : public TWinControl {
 public:
  explicit TTreeView(TComponent* owner);
  ~TTreeView() override;
  TTreeNodes& Items() { return items_; }
  TTreeNode* Selected() const;
  void SetSelected(TTreeNode* node);
  TImageList* Images() const { return images_; }
  void SetImages(TImageList* list);
  bool ShowLines = true, ShowRoot = true, ShowButtons = true, ReadOnly = true, HideSelection = true;
  std::function<void(TObject* sender, TTreeNode* node)> OnChange;
  bool CNNotify(NMHDR* header, LRESULT& result) override;
  TTreeNode* NodeFromItem(HTREEITEM item) const;

 protected:
  void CreateParams(TCreateParams& p) override;
  void CreateHandleDone() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  friend class TTreeNodes;
  friend class TTreeNode;
  TTreeNodes items_;
  TImageList* images_ = nullptr;
  TChangeLink imageLink_;
};

}  // namespace cl
