// The themed status bar: a row of panels along the bottom of a form, each with a caption, an
// image and an optional hosted control, dropped or stretched by priority and painted by the theme.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "classlib/collection.h"
#include "classlib/controls.h"
#include "classlib/imagelist.h"
#include "classlib/stdctrls.h"
#include "theme/dkxtheme.h"
#include "themed/dkxhelpers.h"
#include "themed/dkxitem.h"

namespace dk {

class TDkxCustomStatusBar;
class TDkxStatusPanels;

// The theme-change broadcast the bar receives as a listed control (wParam 1, 2, 3 as the theme
// manager's codes; lParam 1 after a switch of the theme, 0 after a system change).
constexpr UINT StatusBarThemeChange = 0x53A;

enum class TTextTruncation { twNone, twEndEllipsis, twPathEllipsis };

class TDkxStatusPanel : public cl::TCollectionItem {
 public:
  explicit TDkxStatusPanel(cl::TCollection* collection);
  ~TDkxStatusPanel() override;

  // Repaint (also when unchanged).
  cl::TAlignment Alignment() const { return alignment_; }
  void SetAlignment(cl::TAlignment value);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value);
  // The hosted control, parented to the bar and kept inside the panel. The bar itself or one of
  // its parents raises EInvalidOperation "Can't insert own parent"; another panel holding the
  // control lets go of it first.
  cl::TControl* Control() const { return control_; }
  void SetControl(cl::TControl* value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool Framed() const { return framed_; }
  void SetFramed(bool value);
  // Changes to the bar's font for this panel; a change repaints. Setting copies the values.
  TFontSettings& FontSettings() const { return *fontSettings_; }
  void SetFontSettings(const TFontSettings& value) { fontSettings_->Assign(&value); }
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& value) { hint_ = value; }
  // Repaints only when the bar has images.
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int value);
  // Relayout.
  int MaxSize() const { return maxSize_; }
  void SetMaxSize(int value);
  int ViewPriority() const { return viewPriority_; }
  void SetViewPriority(int value);  // percent, 0..100
  int Size() const { return size_; }
  void SetSize(int value);
  int StretchPriority() const { return stretchPriority_; }
  void SetStretchPriority(int value);  // percent, 0..100
  intptr_t Tag = 0;
  TTextTruncation TextTruncation() const { return truncation_; }
  void SetTextTruncation(TTextTruncation value);

  // Where the last layout put the panel.
  int CurrentSize() const { return currentSize_; }
  bool Visible() const { return visible_; }
  bool Last() const { return last_; }
  RECT Rect() const { return rect_; }

  TDkxCustomStatusBar* StatusBar() const;
  // From another panel: every property; the control is the component of this bar's owner that
  // has the name of the source's control (none when there is no such component).
  void Assign(const cl::TPersistent* source) override;

 private:
  friend class TDkxCustomStatusBar;
  cl::TAlignment alignment_ = cl::TAlignment::taLeftJustify;
  std::string caption_;
  cl::TControl* control_ = nullptr;
  std::unique_ptr<TFontSettings> fontSettings_;
  bool enabled_ = true, framed_ = true;
  std::string hint_;
  int imageIndex_ = -1, maxSize_ = 0, viewPriority_ = 100, size_ = 50, stretchPriority_ = 0;
  TTextTruncation truncation_ = TTextTruncation::twNone;
  int currentSize_ = 0;
  bool visible_ = false, last_ = false;
  RECT rect_{};
};

class TDkxStatusPanels : public cl::TCollection {
 public:
  explicit TDkxStatusPanels(TDkxCustomStatusBar* bar);
  TDkxCustomStatusBar* StatusBar() const { return bar_; }
  TDkxStatusPanel* Add() { return static_cast<TDkxStatusPanel*>(cl::TCollection::Add()); }
  TDkxStatusPanel* Items(int index) const { return static_cast<TDkxStatusPanel*>(cl::TCollection::Items(index)); }

 protected:
  void Update(cl::TCollectionItem* item) override;

 private:
  TDkxCustomStatusBar* bar_;
};

using TSBAdjustContentRect = std::function<void(TDkxCustomStatusBar* sender, TDkxStatusPanel* panel, RECT& rect)>;
using TSBAdjustFont = std::function<void(TDkxCustomStatusBar* sender, TDkxStatusPanel* panel, cl::TFont& font)>;
using TSBPanelEvent = std::function<void(TDkxCustomStatusBar* sender, TDkxStatusPanel* panel)>;

class TDkxCustomStatusBar : public cl::TCustomControl {
 public:
  explicit TDkxCustomStatusBar(cl::TComponent* owner);
  ~TDkxCustomStatusBar() override;

  TDkxStatusPanels* Panels() const { return panels_.get(); }
  void SetPanels(const TDkxStatusPanels* panels);
  cl::TImageList* Images() const { return images_; }
  void SetImages(cl::TImageList* images);
  bool SimplePanel() const { return simplePanel_; }
  void SetSimplePanel(bool value);
  const std::string& SimpleText() const { return simpleText_; }
  void SetSimpleText(const std::string& value);
  bool SizeGrip() const { return sizeGrip_; }
  void SetSizeGrip(bool value);
  // The system's status-bar font instead of the bar's own (or its parent's).
  bool UseSystemFont() const { return useSystemFont_; }
  void SetUseSystemFont(bool value);
  // When shown again, the bar goes back below every other bottom-aligned control.
  bool FixAlign = false;
  // The theme's status-panel margins as the last layout read them.
  RECT PanelMargins() const { return margins_; }

  TSBAdjustContentRect OnAdjustContentRect;
  TSBAdjustFont OnAdjustFont;
  TSBPanelEvent OnPanelClick, OnPanelDblClick;

  // A framed panel's content shrinks by the panel margins; then OnAdjustContentRect.
  virtual void AdjustContentRect(TDkxStatusPanel* panel, RECT& rect);
  virtual void AdjustPanelFont(TDkxStatusPanel* panel, cl::TFont& font);
  virtual void PanelClick(TDkxStatusPanel* panel);
  virtual void PanelDblClick(TDkxStatusPanel* panel);
  // Image and caption of panel inside rect (its content rectangle).
  virtual void PaintPanel(const RECT& rect, TDkxStatusPanel* panel, bool isLast);
  // Sizes, visibility and rectangles of the panels for the client width.
  virtual void CalcPanelRects();
  // Repaint and relayout; the hosted controls follow their panels.
  virtual void UpdatePanels();

  // The visible panel at a client point, or nullptr.
  TDkxStatusPanel* PanelAt(POINT client) const;
  // SizeGrip set, the form in its normal state and the bar's client corner on the form's.
  bool SizeGripShown();
  RECT SizeGripRect();
  TDkxTheme* Theme() const { return CurrentTheme(); }

  void Click() override;
  void DblClick() override;
  // The panel under the hint position gives the text and the rectangle.
  void HintShow(cl::THintInfo& info) override;
  void WndProc(cl::TMessage& message) override;
  void Loaded() override;
  void FontChanged() override;
  void VisibleChanged() override;
  void AlignControls(cl::TControl* control, RECT& rect) override;
  void ControlListChange(cl::TControl* control, bool inserting) override;

 protected:
  void CreateParams(cl::TCreateParams& params) override;
  void CreateHandleDone() override;
  void Resize() override;
  void Paint() override;
  void Notification(cl::TComponent* component, cl::TOperation operation) override;
  void BeforeDestruction() override;

 private:
  void ImagesChanged(cl::TObject* sender);
  void ApplySystemFont();
  std::unique_ptr<TDkxStatusPanels> panels_;
  std::unique_ptr<cl::TChangeLink> imageLink_;
  cl::TImageList* images_ = nullptr;
  bool simplePanel_ = false, sizeGrip_ = true, useSystemFont_ = false;
  std::string simpleText_;
  RECT margins_{};
};

// The bar as form data uses it.
class TDkxStatusBar : public TDkxCustomStatusBar {
 public:
  using TDkxCustomStatusBar::TDkxCustomStatusBar;
};

}  // namespace dk
