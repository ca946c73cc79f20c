// The themed items the menus and toolbars are made of: per-item font overrides, the item layout,
// minimum sizes, stretching, the font and image events, the submenu item's styles and the
// separator's size. Their viewers (dkxviewer.h) measure and paint them through the theme.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "classlib/component.h"
#include "classlib/graphics.h"
#include "items/dkitem.h"

namespace dk {

class TDkxCustomItem;
class TDkxItemViewer;

enum class TTriState : uint8_t { tsDefault, tsTrue, tsFalse };

// Per-item changes to the view font: styles forced on or off, a size in percent, a colour and a
// face name (clNone and an empty name change nothing).
class TFontSettings : public cl::TPersistent {
 public:
  TTriState Bold() const { return bold_; }
  void SetBold(TTriState v) { Set(bold_, v); }
  TTriState Italic() const { return italic_; }
  void SetItalic(TTriState v) { Set(italic_, v); }
  TTriState Underline() const { return underline_; }
  void SetUnderline(TTriState v) { Set(underline_, v); }
  TTriState StrikeOut() const { return strikeOut_; }
  void SetStrikeOut(TTriState v) { Set(strikeOut_, v); }
  int Size() const { return size_; }
  void SetSize(int v) { Set(size_, v); }
  cl::TColor Color() const { return color_; }
  void SetColor(cl::TColor v) { Set(color_, v); }
  const std::string& Name() const { return name_; }
  void SetName(const std::string& v) { Set(name_, v); }

  // Called after every real change (the owner re-lays out its views).
  std::function<void()> OnOwnerChange;

  // From another TFontSettings (one callback when anything differed); anything else, nothing
  // included, is the platform's assign error.
  void Assign(const cl::TPersistent* source) override;
  std::string ClassName() const override { return "TFontSettings"; }
  bool operator==(const TFontSettings& o) const;

 private:
  template <class T>
  void Set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Changed();
  }
  void Changed() {
    if (OnOwnerChange) OnOwnerChange();
  }
  TTriState bold_ = TTriState::tsDefault, italic_ = TTriState::tsDefault, underline_ = TTriState::tsDefault,
            strikeOut_ = TTriState::tsDefault;
  int size_ = 100;
  cl::TColor color_ = cl::clNone;
  std::string name_;
};

// Size scaled by (size x percent + 50) div 100 unless 100; the colour and name when given;
// each style added (tsTrue), removed (tsFalse) or kept.
void ApplyFontSettings(cl::TFont& font, const TFontSettings& settings);

enum class TDkxItemLayout : uint8_t { dkxlAuto, dkxlGlyphLeft, dkxlGlyphTop };

// State flags of the font and image events.
enum : int { isfDisabled = 1, isfMouseHover = 2, isfPushed = 4, isfSelected = 8 };

using TAdjustFontEvent =
    std::function<void(TDkxCustomItem* item, TDkxItemViewer* viewer, cl::TFont& font, int stateFlags)>;
using TDrawImageEvent = std::function<void(TDkxCustomItem* item, TDkxItemViewer* viewer, cl::TCanvas& canvas,
                                           const RECT& imageRect, POINT imageOffset, int stateFlags)>;

class TDkxCustomItem : public TDkCustomItem {
 public:
  explicit TDkxCustomItem(cl::TComponent* owner);
  ~TDkxCustomItem() override;

  TFontSettings& FontSettings() { return *fontSettings_; }
  const TFontSettings& FontSettings() const { return *fontSettings_; }
  TDkxItemLayout Layout() const { return layout_; }
  void SetLayout(TDkxItemLayout v);
  int MinHeight() const { return minHeight_; }
  void SetMinHeight(int v);
  int MinWidth() const { return minWidth_; }
  void SetMinWidth(int v);
  bool Stretch() const { return (StyleFlags() & tbisStretch) != 0; }
  void SetStretch(bool v);
  TAdjustFontEvent OnAdjustFont;
  TDrawImageEvent OnDrawImage;

  // The submenu item's styles; plain items keep them false.
  bool AlwaysSelectFirst() const { return alwaysSelectFirst_; }
  bool ToolBoxPopup() const { return toolBoxPopup_; }
  bool DropdownCombo() const { return (StyleFlags() & tbisCombo) != 0; }

  TDkPopupWindowBase* OpenPopup(TDkView* parentView, TDkItemViewer* parentViewer, bool positionAsSubmenu,
                                bool selectFirstItem, bool customizing, POINT popupPoint, int alignment) override;
  std::unique_ptr<TDkItemViewer> CreateViewer(TDkView* view, int groupLevel) override;
  // The plain positioning inside the theme's (ThemedPopupPosition).
  void AdjustPopupPosition(TDkView* parentView, TDkPopupWindow* popupWindow, TDkPopupPosition& position) override;
  // The themed popup window (dkxpopup.cpp).
  TDkPopupWindow* CreatePopupWindow(cl::TComponent* owner, TDkView* parentView, TDkCustomItem* item,
                                    bool customizing) override;

 protected:
  void SetAlwaysSelectFirstValue(bool v);
  void SetToolBoxPopupValue(bool v);
  void SetDropdownComboValue(bool v);

 private:
  std::unique_ptr<TFontSettings> fontSettings_;
  TDkxItemLayout layout_ = TDkxItemLayout::dkxlAuto;
  int minHeight_ = 0, minWidth_ = 0;
  bool alwaysSelectFirst_ = false, toolBoxPopup_ = false;
};

class TDkxItem : public TDkxCustomItem {
 public:
  using TDkxCustomItem::TDkxCustomItem;
};

// An item that opens a popup of its children.
class TDkxSubmenuItem : public TDkxCustomItem {
 public:
  explicit TDkxSubmenuItem(cl::TComponent* owner);
  void SetAlwaysSelectFirst(bool v) { SetAlwaysSelectFirstValue(v); }
  // The split style: a button part and an arrow part that opens the popup.
  void SetDropdownCombo(bool v) { SetDropdownComboValue(v); }
  void SetToolBoxPopup(bool v) { SetToolBoxPopupValue(v); }
};

class TDkxSeparatorItem : public TDkSeparatorItem {
 public:
  using TDkSeparatorItem::TDkSeparatorItem;
  // -1: the theme's size; values below -1 are stored as -1.
  int Size() const { return size_; }
  void SetSize(int v);
  std::unique_ptr<TDkItemViewer> CreateViewer(TDkView* view, int groupLevel) override;

 private:
  int size_ = -1;
};

}  // namespace dk
