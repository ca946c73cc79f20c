#include "themed/dkxitem.h"

#include "menu/dkpopup.h"
#include "themed/dkxhelpers.h"
#include "themed/dkxviewer.h"

namespace dk {

// ---- font settings ------------------------------------------------------------------------------

bool TFontSettings::operator==(const TFontSettings& o) const {
  return bold_ == o.bold_ && italic_ == o.italic_ && underline_ == o.underline_ && strikeOut_ == o.strikeOut_ &&
         size_ == o.size_ && color_ == o.color_ && name_ == o.name_;
}

void TFontSettings::Assign(const cl::TPersistent* source) {
  auto* s = dynamic_cast<const TFontSettings*>(source);
  if (!s) {
    cl::TPersistent::Assign(source);
    return;
  }
  if (*this == *s) return;
  bold_ = s->bold_;
  italic_ = s->italic_;
  underline_ = s->underline_;
  strikeOut_ = s->strikeOut_;
  size_ = s->size_;
  color_ = s->color_;
  name_ = s->name_;
  Changed();
}

namespace {

cl::TFontStyles WithTriState(cl::TFontStyles styles, cl::TFontStyles bit, TTriState state) {
  if (state == TTriState::tsTrue) return static_cast<cl::TFontStyles>(styles | bit);
  if (state == TTriState::tsFalse) return static_cast<cl::TFontStyles>(styles & ~bit);
  return styles;
}

}  // namespace

void ApplyFontSettings(cl::TFont& font, const TFontSettings& settings) {
  if (settings.Size() != 100) font.SetSize((font.Size() * settings.Size() + 50) / 100);
  if (settings.Color() != cl::clNone) font.SetColor(settings.Color());
  if (!settings.Name().empty()) font.SetName(settings.Name());
  cl::TFontStyles styles = font.Style();
  styles = WithTriState(styles, cl::fsBold, settings.Bold());
  styles = WithTriState(styles, cl::fsItalic, settings.Italic());
  styles = WithTriState(styles, cl::fsUnderline, settings.Underline());
  styles = WithTriState(styles, cl::fsStrikeOut, settings.StrikeOut());
  if (styles != font.Style()) font.SetStyle(styles);
}

// ---- items --------------------------------------------------------------------------------------

TDkxCustomItem::TDkxCustomItem(cl::TComponent* owner)
    : TDkCustomItem(owner), fontSettings_(std::make_unique<TFontSettings>()) {
  fontSettings_->OnOwnerChange = [this] { NotifyLookChanged(true); };
}

TDkxCustomItem::~TDkxCustomItem() { fontSettings_->OnOwnerChange = nullptr; }

void TDkxCustomItem::SetLayout(TDkxItemLayout v) {
  if (layout_ == v) return;
  layout_ = v;
  NotifyLookChanged(true);
}

void TDkxCustomItem::SetMinHeight(int v) {
  if (minHeight_ == v) return;
  minHeight_ = v;
  NotifyLookChanged(true);
}

void TDkxCustomItem::SetMinWidth(int v) {
  if (minWidth_ == v) return;
  minWidth_ = v;
  NotifyLookChanged(true);
}

void TDkxCustomItem::SetStretch(bool v) {
  if (Stretch() == v) return;
  v ? ChangeStyle(tbisStretch, 0) : ChangeStyle(0, tbisStretch);
  NotifyLookChanged(true);
}

void TDkxCustomItem::SetAlwaysSelectFirstValue(bool v) {
  if (alwaysSelectFirst_ == v) return;
  alwaysSelectFirst_ = v;
  NotifyLookChanged(true);
}

void TDkxCustomItem::SetToolBoxPopupValue(bool v) {
  if (toolBoxPopup_ == v) return;
  toolBoxPopup_ = v;
  NotifyLookChanged(true);
}

void TDkxCustomItem::SetDropdownComboValue(bool v) {
  if (DropdownCombo() == v) return;
  v ? ChangeStyle(tbisCombo, 0) : ChangeStyle(0, tbisCombo);
  NotifyLookChanged(true);
}

TDkPopupWindowBase* TDkxCustomItem::OpenPopup(TDkView* parentView, TDkItemViewer* parentViewer,
                                              bool positionAsSubmenu, bool selectFirstItem, bool customizing,
                                              POINT popupPoint, int alignment) {
  return TDkCustomItem::OpenPopup(parentView, parentViewer, positionAsSubmenu, selectFirstItem || alwaysSelectFirst_,
                                  customizing, popupPoint, alignment);
}

std::unique_ptr<TDkItemViewer> TDkxCustomItem::CreateViewer(TDkView* view, int groupLevel) {
  return std::make_unique<TDkxItemViewer>(view, this, groupLevel);
}

void TDkxCustomItem::AdjustPopupPosition(TDkView* parentView, TDkPopupWindow* popupWindow,
                                         TDkPopupPosition& position) {
  TDkxTheme* theme = CurrentTheme();
  ThemedPopupPosition(position, theme && theme->BooleanMetric(bmLaysOutPopupItems), WindowViewTypeOf(popupWindow),
                      [&](TDkPopupPosition& p) { TDkCustomItem::AdjustPopupPosition(parentView, popupWindow, p); });
}

TDkxSubmenuItem::TDkxSubmenuItem(cl::TComponent* owner) : TDkxCustomItem(owner) {
  ChangeStyle(tbisSubmenu | tbisSubitemsEditable, 0);
}

void TDkxSeparatorItem::SetSize(int v) {
  if (v < -1) v = -1;
  if (size_ == v) return;
  size_ = v;
  NotifyLookChanged(true);
}

std::unique_ptr<TDkItemViewer> TDkxSeparatorItem::CreateViewer(TDkView* view, int groupLevel) {
  return std::make_unique<TDkxSeparatorItemViewer>(view, this, groupLevel);
}

}  // namespace dk
