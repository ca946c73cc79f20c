#include "classlib/imagelist.h"
#include "classlib/handles.h"


#include <shlwapi.h>

#include <algorithm>

namespace cl {

namespace {

COLORREF ListColor(TColor c) { return c == clNone ? CLR_NONE : c == clDefault ? CLR_DEFAULT : ColorToRGB(c); }

void CheckImage(const void* p) {
  if (!p) throw EInvalidOperation("Invalid image");
}

}  // namespace

TChangeLink::~TChangeLink() {
  if (sender_) sender_->UnRegisterChanges(this);
}

void TChangeLink::Change() {
  if (OnChange) OnChange(sender_);
}

TImageList::TImageList(TComponent* owner) : TComponent(owner) {}

TImageList::~TImageList() {
  for (TChangeLink* l : links_) l->sender_ = nullptr;
  links_.clear();
  FreeHandle();
}

void TImageList::FreeHandle() {
  if (handle_) ImageList_Destroy(handle_);
  handle_ = nullptr;
}

HIMAGELIST TImageList::Handle() {
  if (!handle_) {
    handle_ = ImageList_Create(width_, height_, ILC_COLOR32 | (masked_ ? ILC_MASK : 0), 0, allocBy_);
    if (!handle_) throw EInvalidOperation("Error creating image list");
    if (BkColor != clNone) ImageList_SetBkColor(handle_, ListColor(BkColor));
  }
  return handle_;
}

void TImageList::SetHandle(HIMAGELIST himl) {
  if (himl == handle_) return;
  FreeHandle();
  handle_ = himl;
  if (himl) {
    int w = 0, h = 0;
    ImageList_GetIconSize(himl, &w, &h);
    width_ = w;
    height_ = h;
  }
  Change();
}

int TImageList::Count() const { return handle_ ? ImageList_GetImageCount(handle_) : 0; }

void TImageList::SetWidth(int width) {
  if (width == width_ || width <= 0) return;
  width_ = width;
  if (handle_) ImageList_SetIconSize(handle_, width_, height_);
  Change();
}

void TImageList::SetHeight(int height) {
  if (height == height_ || height <= 0) return;
  height_ = height;
  if (handle_) ImageList_SetIconSize(handle_, width_, height_);
  Change();
}

void TImageList::SetMasked(bool masked) {
  if (masked == masked_) return;
  masked_ = masked;
  FreeHandle();  // the flags are fixed at creation
  Change();
}

int TImageList::Add(TBitmap* image, TBitmap* mask) {
  CheckImage(image);
  int i = ImageList_Add(Handle(), image->Handle(), mask ? mask->Handle() : nullptr);
  Change();
  return i;
}

int TImageList::AddIcon(TIcon* icon) {
  CheckImage(icon);
  int i = ImageList_ReplaceIcon(Handle(), -1, icon->Handle());
  Change();
  return i;
}

int TImageList::AddImage(TImageList* source, int index) {
  if (!source || index < 0 || index >= source->Count()) return -1;
  TIconHandle icon(ImageList_GetIcon(source->Handle(), index, ILD_TRANSPARENT));
  int i = icon ? ImageList_ReplaceIcon(Handle(), -1, icon.Get()) : -1;
  Change();
  return i;
}

void TImageList::AddImages(TImageList* source) {
  if (!source) return;
  BeginUpdate();
  for (int i = 0; i < source->Count(); ++i) AddImage(source, i);
  EndUpdate();
}

int TImageList::AddMasked(TBitmap* image, TColor maskColor) {
  CheckImage(image);
  int i = ImageList_AddMasked(Handle(), image->Handle(), ListColor(maskColor == clDefault ? image->TransparentColor() : maskColor));
  Change();
  return i;
}

void TImageList::Clear() {
  if (handle_) ImageList_Remove(handle_, -1);
  Change();
}

void TImageList::Delete(int index) {
  if (index < 0 || index >= Count()) throw EInvalidOperation("Invalid image list index");
  ImageList_Remove(handle_, index);
  Change();
}

void TImageList::Insert(int index, TBitmap* image, TBitmap* mask) {
  if (index < 0 || index > Count()) throw EInvalidOperation("Invalid image list index");
  BeginUpdate();
  int i = Add(image, mask);
  if (i >= 0) Move(i, index);
  EndUpdate();
}

void TImageList::InsertIcon(int index, TIcon* icon) {
  if (index < 0 || index > Count()) throw EInvalidOperation("Invalid image list index");
  BeginUpdate();
  int i = AddIcon(icon);
  if (i >= 0) Move(i, index);
  EndUpdate();
}

void TImageList::InsertMasked(int index, TBitmap* image, TColor maskColor) {
  if (index < 0 || index > Count()) throw EInvalidOperation("Invalid image list index");
  BeginUpdate();
  int i = AddMasked(image, maskColor);
  if (i >= 0) Move(i, index);
  EndUpdate();
}

void TImageList::Move(int curIndex, int newIndex) {
  int n = Count();
  if (curIndex == newIndex || curIndex < 0 || newIndex < 0 || curIndex >= n || newIndex >= n) return;
  if (curIndex < newIndex) {
    for (int i = curIndex; i < newIndex; ++i) ImageList_Copy(handle_, i + 1, handle_, i, ILCF_SWAP);
  } else {
    for (int i = curIndex; i > newIndex; --i) ImageList_Copy(handle_, i - 1, handle_, i, ILCF_SWAP);
  }
  Change();
}

void TImageList::Replace(int index, TBitmap* image, TBitmap* mask) {
  CheckImage(image);
  if (index < 0 || index >= Count()) throw EInvalidOperation("Invalid image list index");
  ImageList_Replace(handle_, index, image->Handle(), mask ? mask->Handle() : nullptr);
  Change();
}

void TImageList::ReplaceIcon(int index, TIcon* icon) {
  CheckImage(icon);
  if (index < 0 || index >= Count()) throw EInvalidOperation("Invalid image list index");
  ImageList_ReplaceIcon(handle_, index, icon->Handle());
  Change();
}

void TImageList::ReplaceMasked(int index, TBitmap* newImage, TColor maskColor) {
  CheckImage(newImage);
  if (index < 0 || index >= Count()) throw EInvalidOperation("Invalid image list index");
  HIMAGELIST tmp = ImageList_Create(width_, height_, ILC_COLOR32 | ILC_MASK, 1, 1);
  ImageList_AddMasked(tmp, newImage->Handle(), ListColor(maskColor));
  if (TIconHandle icon(ImageList_GetIcon(tmp, 0, ILD_TRANSPARENT)); icon) ImageList_ReplaceIcon(handle_, index, icon.Get());
  ImageList_Destroy(tmp);
  Change();
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled) {
  DoDraw(index, canvas, x, y, BkColor == clNone ? dsTransparent : dsNormal, enabled);
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index, UINT style, bool enabled) {
  DoDraw(index, canvas, x, y, style, enabled);
}

void TImageList::DoDraw(int index, TCanvas& canvas, int x, int y, UINT style, bool enabled) {
  if (!handle_ || index < 0 || index >= Count()) return;
  IMAGELISTDRAWPARAMS p{};
  p.cbSize = sizeof p;
  p.himl = handle_;
  p.i = index;
  p.hdcDst = canvas.Handle();
  p.x = x;
  p.y = y;
  p.rgbBk = ListColor(BkColor);
  p.rgbFg = CLR_DEFAULT;
  p.fStyle = style;
  p.fState = enabled ? ILS_NORMAL : ILS_SATURATE;
  if (!enabled && ComCtlVersion() < 0x60000) p.fStyle |= ILD_BLEND50;
  ImageList_DrawIndirect(&p);
}

void TImageList::GetIcon(int index, TIcon& icon) {
  if (index < 0 || index >= Count()) return;
  icon.SetHandle(ImageList_GetIcon(handle_, index, ILD_TRANSPARENT));
}

void TImageList::GetBitmap(int index, TBitmap& bitmap) {
  if (index < 0 || index >= Count()) return;
  bitmap.SetPixelFormat(TPixelFormat::pf32bit);
  bitmap.SetSize(width_, height_);
  bitmap.Canvas().Brush().SetColor(BkColor == clNone ? clBtnFace : BkColor);
  RECT r{0, 0, width_, height_};
  bitmap.Canvas().FillRect(r);
  ImageList_Draw(handle_, index, bitmap.Canvas().Handle(), 0, 0, ILD_NORMAL);
  bitmap.Dormant();
}

void TImageList::RegisterChanges(TChangeLink* link) {
  if (!link || std::find(links_.begin(), links_.end(), link) != links_.end()) return;
  if (link->sender_ && link->sender_ != this) link->sender_->UnRegisterChanges(link);
  link->sender_ = this;
  links_.push_back(link);
}

void TImageList::UnRegisterChanges(TChangeLink* link) {
  auto it = std::find(links_.begin(), links_.end(), link);
  if (it == links_.end()) return;
  (*it)->sender_ = nullptr;
  links_.erase(it);
}

void TImageList::EndUpdate() {
  if (updateCount_ > 0 && --updateCount_ == 0 && changed_) {
    changed_ = false;
    Change();
  }
}

void TImageList::Change() {
  if (updateCount_ > 0) {
    changed_ = true;
    return;
  }
  auto links = links_;
  for (TChangeLink* l : links) l->Change();
  if (OnChange) OnChange(this);
}

void TImageList::Assign(const TPersistent* source) {
  auto* src = dynamic_cast<const TImageList*>(source);
  if (!src) {
    TComponent::Assign(source);
    return;
  }
  if (src == this) return;
  masked_ = src->masked_;
  BkColor = src->BkColor;
  allocBy_ = src->allocBy_;
  width_ = src->width_;
  height_ = src->height_;
  HIMAGELIST dup = src->handle_ ? ImageList_Duplicate(src->handle_) : nullptr;
  FreeHandle();
  handle_ = dup;
  Change();
}

void TImageList::AssignTo(TPersistent* dest) const { TComponent::AssignTo(dest); }

DWORD TImageList::ComCtlVersion() {
  static DWORD version = [] {
    DWORD v = 0x40000;
    HMODULE m = GetModuleHandleA("comctl32.dll");
    if (!m) m = LoadLibraryA("comctl32.dll");
    auto get = ProcAddress<DLLGETVERSIONPROC>(m, "DllGetVersion");
    DLLVERSIONINFO info{};
    info.cbSize = sizeof info;
    if (get && SUCCEEDED(get(&info))) v = (info.dwMajorVersion << 16) | (info.dwMinorVersion & 0xFFFF);
    return v;
  }();
  return version;
}

}  // namespace cl
