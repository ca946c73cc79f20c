// Standard controls: labels, images and flat buttons painted by their parent; buttons, check and
// radio boxes, edits, memos and combo boxes over the system controls; panels.
#pragma once

#include "classlib/controls.h"
#include "classlib/strings.h"

namespace cl {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// Text painted over the parent's background (always transparent).
class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* owner);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);
  bool ShowAccelChar = true;
  // Sizes the label to its text (WordWrap keeps the width).
  void AdjustBounds();
  void Loaded() override;
  void TextChanged() override;
  void FontChanged() override;

 protected:
  void Paint() override;

 private:
  UINT DrawFlags() const;
  TAlignment alignment_ = TAlignment::taLeftJustify;
  bool wordWrap_ = false, autoSize_ = true;
};

class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* owner);
  TPicture& Picture() { return picture_; }
  bool Stretch = false, Center = false, Proportional = false;
  bool AutoSize = false;

 protected:
  void Paint() override;

 private:
  TPicture picture_;
};

// A flat push button painted by its parent; GroupIndex > 0 makes it stay down.
class TSpeedButton : public TGraphicControl {
 public:
  explicit TSpeedButton(TComponent* owner);
  bool Flat = true;
  bool Down() const { return down_; }
  void SetDown(bool v);
  int GroupIndex = 0;
  bool AllowAllUp = false;
  TBitmap& Glyph() { return glyph_; }
  void Click() override;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  // 0 up, 1 hot, 2 pressed or down; the frame and face as a flat button draws them.
  int State() const;
  void PaintFrame(RECT& r);

 private:
  bool down_ = false, pressed_ = false;
  TBitmap glyph_;
};

class TButtonControl : public TWinControl {
 public:
  explicit TButtonControl(TComponent* owner);
  bool CNCommand(WORD code) override;
};

class TButton : public TButtonControl {
 public:
  explicit TButton(TComponent* owner);
  bool Default() const { return default_; }
  void SetDefault(bool v);
  bool Cancel = false;
  int ModalResult = 0;
  void Click() override;
  bool HandleDialogKey(WORD key, TShiftState shift) override;

 protected:
  void CreateParams(TCreateParams& p) override;

 private:
  bool default_ = false;
};

class TCheckBox : public TButtonControl {
 public:
  explicit TCheckBox(TComponent* owner);
  bool Checked();
  // Fires OnClick when the state changes.
  void SetChecked(bool v);
  TAlignment Alignment = TAlignment::taRightJustify;
  bool CNCommand(WORD code) override;

 protected:
  void CreateParams(TCreateParams& p) override;
  void CreateHandleDone() override;

 private:
  bool checked_ = false;
};

class TRadioButton : public TButtonControl {
 public:
  explicit TRadioButton(TComponent* owner);
  bool Checked();
  // Checking one unchecks the other radio buttons of the same parent; fires OnClick when checked.
  void SetChecked(bool v);
  bool CNCommand(WORD code) override;

 protected:
  void CreateParams(TCreateParams& p) override;
  void CreateHandleDone() override;

 private:
  bool checked_ = false;
};

class TCustomEdit : public TWinControl {
 public:
  explicit TCustomEdit(TComponent* owner);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int n);
  int SelStart();
  void SetSelStart(int v);
  int SelLength();
  void SetSelLength(int v);
  void SelectAll();
  TNotifyEvent OnChange;
  bool CNCommand(WORD code) override;

 protected:
  void CreateParams(TCreateParams& p) override;
  void CreateHandleDone() override;
  virtual void Change();

 private:
  bool readOnly_ = false;
  int maxLength_ = 0;
};

class TEdit : public TCustomEdit {
 public:
  using TCustomEdit::TCustomEdit;
};

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TMemo;

// The lines of a memo, read from and written to its text.
class TMemoStrings : public TStrings {
 public:
  explicit TMemoStrings(TMemo* memo) : memo_(memo) {}
  int Count() const override;
  std::string Get(int index) const override;
  void Put(int index, const std::string& s) override;
  void Insert(int index, const std::string& s) override;
  void Delete(int index) override;
  void Clear() override;

 private:
  std::vector<std::string> Lines() const;
  void SetLines(const std::vector<std::string>& lines);
  TMemo* memo_;
};

class TMemo : public TCustomEdit {
 public:
  explicit TMemo(TComponent* owner);
  TStrings& Lines() { return lines_; }
  TAlignment Alignment() const { return alignment_; }
  // Re-creates the window (the system control fixes its alignment at creation).
  void SetAlignment(TAlignment a);
  TScrollStyle ScrollBars = TScrollStyle::ssNone;
  bool WordWrap = true;
  bool WantReturns = true;
  // False keeps the selection shown while the memo has no focus; set before the window is made.
  bool HideSelection = true;
  // Scrolls by lines (EM_LINESCROLL).
  void ScrollLines(int lines);
  bool WantsKey(WORD key) override;

 protected:
  void CreateParams(TCreateParams& p) override;

 private:
  TMemoStrings lines_;
  TAlignment alignment_ = TAlignment::taLeftJustify;
};

enum class TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed };

class TComboBox;

class TComboStrings : public TStrings {
 public:
  explicit TComboStrings(TComboBox* combo) : combo_(combo) {}
  int Count() const override { return static_cast<int>(items_.size()); }
  std::string Get(int index) const override;
  void Put(int index, const std::string& s) override;
  void Insert(int index, const std::string& s) override;
  void Delete(int index) override;
  void Clear() override;

 private:
  friend class TComboBox;
  TComboBox* combo_;
  std::vector<std::string> items_;
};

using TDrawItemEvent = std::function<void(TWinControl* control, int index, RECT rect, UINT state)>;

class TComboBox : public TWinControl {
 public:
  explicit TComboBox(TComponent* owner);
  TComboBoxStyle Style = TComboBoxStyle::csDropDown;
  TStrings& Items() { return items_; }
  int ItemIndex();
  // No OnChange: only the user's choice fires it.
  void SetItemIndex(int index);
  int DropDownCount = 8;
  int ItemHeight = 16;
  TCanvas& Canvas() { return canvas_; }
  TNotifyEvent OnChange, OnSelect;
  TDrawItemEvent OnDrawItem;
  void SetBounds(int left, int top, int width, int height) override;
  bool CNCommand(WORD code) override;
  bool CNDrawItem(DRAWITEMSTRUCT* item) override;
  bool CNMeasureItem(MEASUREITEMSTRUCT* item) override;
  std::string GetText() const override;

 protected:
  void CreateParams(TCreateParams& p) override;
  void CreateHandleDone() override;

 private:
  friend class TComboStrings;
  TComboStrings items_;
  int itemIndex_ = -1;
  TCanvas canvas_;
};

enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TCustomPanel : public TCustomControl {
 public:
  explicit TCustomPanel(TComponent* owner);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut v);
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut v);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int v);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int v);
  TAlignment Alignment = TAlignment::taCenter;
  void AlignControls(TControl* control, RECT& rect) override;
  void TextChanged() override { Invalidate(); }

 protected:
  void Paint() override;
  // The area inside the bevels and border.
  RECT InnerRect();

 private:
  TBevelCut bevelInner_ = TBevelCut::bvNone, bevelOuter_ = TBevelCut::bvRaised;
  int bevelWidth_ = 1, borderWidth_ = 0;
};

class TPanel : public TCustomPanel {
 public:
  using TCustomPanel::TCustomPanel;
};

}  // namespace cl
