// Item viewers: one per listed item in one view. They measure the item, paint its plain look,
// answer hit and hint questions and turn mouse events into selection, submenus and execution.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "items/dkitem.h"

namespace cl {
class TCanvas;
}

namespace dk {

class TDkItemViewerAccObject;

// What measuring reads of the view's font: the canvas in the program, a fake in tests.
class TDkTextMetrics {
 public:
  virtual ~TDkTextMetrics() = default;
  virtual int TextHeight() = 0;
  virtual int ExternalLeading() = 0;
  // Width of text; accelerator marks left out when stripAccel.
  virtual int TextWidth(std::string_view text, bool stripAccel) = 0;
  // The font drawn bold (default items) or not.
  virtual void SetBold(bool bold) = 0;
  // The system menu-check width (combo arrow column).
  virtual int MenuCheckWidth() = 0;
};

// Viewer state bits.
enum : unsigned char { vbRepaintOffscreen = 1, vbRowBreak = 2 };

class TDkItemViewer : public TDkDeferredTarget {
 public:
  TDkItemViewer(TDkView* view, TDkCustomItem* item, int groupLevel);
  ~TDkItemViewer() override;
  TDkItemViewer(const TDkItemViewer&) = delete;
  TDkItemViewer& operator=(const TDkItemViewer&) = delete;

  RECT ItemRect{};
  bool Clipped = false;
  int GroupLevel = 0;
  bool OffEdge = false;
  bool Show = false;
  unsigned char State = 0;

  TDkCustomItem* Item() const { return item_; }
  TDkView* View() const { return view_; }

  virtual void MeasureSize(TDkTextMetrics& metrics, int& width, int& height);
  virtual bool RecordClick();
  virtual void DrawCaption(HDC dc, RECT rect, const std::string& caption, bool disabledShadow, UINT format);
  virtual void SelectionEntered();
  virtual int AccessibleRole();
  virtual bool AccessibleValue(std::string&) { return false; }
  virtual std::string CaptionText() const;
  virtual void CursorAt(POINT, HCURSOR&) {}
  virtual bool IsToolbarSize() const;
  virtual bool IsPointInButtonPart(int x, int y) const;
  virtual void KeyDown(WORD&, cl::TShiftState) {}
  virtual void SelectionLeaving();
  virtual void CaptureLost();
  virtual void MouseDown(cl::TShiftState shift, int x, int y, bool& mouseDownOnMenu);
  virtual void MouseMove(int, int) {}
  virtual void MouseUp(int x, int y, bool mouseWasDownOnMenu);
  virtual void MouseWheel(int, int, int, bool&) {}
  virtual void Paint(HDC dc, const RECT& clientRect, bool isSelected, bool isPushed, bool useDisabledShadow);
  virtual bool UsesSameWidth() const;
  virtual bool IsToolbarStyle() const;

  bool CaptionShown() const;
  bool ImageShown() const;
  cl::TImageList* ImageListOf() const;
  bool IsRotated() const;
  std::string HintText() const;
  void Execute(bool givePriority);
  void PostExecute(WPARAM flag) { PostClick(this, flag); }
  bool IsVisibleOrHidden() const { return Show || OffEdge || Clipped; }
  POINT ScreenToClient(POINT screen) const;
  bool IsCombo() const { return (item_->StyleFlags() & tbisCombo) != 0; }
  bool IsSubmenu() const { return (item_->StyleFlags() & tbisSubmenu) != 0; }

  // The accessibility select (flag 0) or execute (flag 1) step of a posted execution.
  void RunDeferred(WPARAM flag) override;
  // The accessibility name is the caption alone, without the shortcut label.
  virtual bool CaptionStandsAlone() const { return false; }
  // The viewer's accessibility object, made on the first request; nullptr without the library.
  TDkItemViewerAccObject* AccObject();

 protected:
  TDkView* view_;
  TDkCustomItem* item_;

 private:
  void DetachAccObject();
  TDkItemViewerAccObject* accObject_ = nullptr;
  bool accGone_ = false;  // detached for good: the viewer is going
};

class TDkSeparatorItemViewer : public TDkItemViewer {
 public:
  using TDkItemViewer::TDkItemViewer;
  void MeasureSize(TDkTextMetrics& metrics, int& width, int& height) override;
  void Paint(HDC dc, const RECT& clientRect, bool isSelected, bool isPushed, bool useDisabledShadow) override;
  bool UsesSameWidth() const override { return false; }
};

// The hint format "%s (%s)" of a hint with its shortcut label.
std::string HintWithShortcut(const std::string& hint, const std::string& label);

}  // namespace dk
