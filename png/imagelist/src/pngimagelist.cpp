#include "pngimagelist.h"

#include <type_traits>

#include "classlib/handles.h"
#include "pngicons.h"

void PngFromImageListItem(TPngPicture& png, cl::TImageList* list, int index) {
  if (auto* pngList = dynamic_cast<TPngImageList*>(list)) {
    TPngImageCollectionItem* item = pngList->PngImages()->Items(index);
    if (item && item->PngImage()) png.Assign(item->PngImage());
    return;
  }
  PngFromImageList(png, list, index);
}

namespace {

// Without a mask the image is opaque (a white mask).
std::unique_ptr<TPngPicture> FromMaskBitmap(cl::TBitmap* image, cl::TBitmap* mask) {
  std::unique_ptr<TPngPicture> png;
  cl::TBitmap opaque;
  if (!mask || mask->Empty()) {
    opaque.SetPixelFormat(cl::TPixelFormat::pf24bit);
    opaque.SetSize(image->Width(), image->Height());
    opaque.Canvas().Brush().SetColor(cl::clWhite);
    RECT r{0, 0, image->Width(), image->Height()};
    opaque.Canvas().FillRect(r);
    mask = &opaque;
  }
  PngFromMaskBitmap(image, mask, png, false);
  return png;
}

std::unique_ptr<TPngPicture> FromMaskColor(cl::TBitmap* image, cl::TColor maskColor) {
  std::unique_ptr<TPngPicture> png;
  PngFromMaskColor(image, maskColor, png);
  return png;
}

std::unique_ptr<TPngPicture> FromGraphic(cl::TGraphic* graphic) {
  std::unique_ptr<TPngPicture> png;
  GraphicToPng(graphic, png);
  return png;
}

}  // namespace

// ---- TPngImageCollectionItem

TPngImageCollectionItem::TPngImageCollectionItem(cl::TCollection* collection, bool withoutImage)
    : cl::TCollectionItem(collection) {
  if (!withoutImage) png_ = std::make_unique<TPngPicture>();
}

TPngImageCollectionItem::~TPngImageCollectionItem() = default;

void TPngImageCollectionItem::SetPngImage(const TPngPicture* png) {
  auto copy = std::make_unique<TPngPicture>();
  if (png) copy->Assign(png);
  png_ = std::move(copy);
  Changed(false);
}

void TPngImageCollectionItem::SetBackground(cl::TColor color) {
  if (color == background_) return;
  background_ = color;
  Changed(false);
}

std::string TPngImageCollectionItem::GetDisplayName() const {
  return name_.empty() ? cl::TCollectionItem::GetDisplayName() : name_;
}

void TPngImageCollectionItem::Assign(const cl::TPersistent* source) {
  auto* other = dynamic_cast<const TPngImageCollectionItem*>(source);
  if (!other) {
    cl::TCollectionItem::Assign(source);
    return;
  }
  if (other == this) return;
  if (other->png_) {
    if (!png_) png_ = std::make_unique<TPngPicture>();
    png_->Assign(other->png_.get());
  } else {
    png_.reset();
  }
  SetBackground(other->background_);
  name_ = other->name_;
}

// ---- TPngImageCollectionItems

TPngImageCollectionItems::TPngImageCollectionItems(cl::TPersistent* owner)
    : cl::TCollection(owner, [this](cl::TCollection* c) -> cl::TCollectionItem* {
        auto* item = new TPngImageCollectionItem(c, withoutImage_);
        item->SetName("PngImage" + std::to_string(c->Count()));
        return item;
      }) {}

TPngImageCollectionItem* TPngImageCollectionItems::Items(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return static_cast<TPngImageCollectionItem*>(cl::TCollection::Items(index));
}

TPngImageCollectionItem* TPngImageCollectionItems::AddItem(bool withoutImage) {
  withoutImage_ = withoutImage;
  cl::TCollectionItem* item = nullptr;
  try {
    item = Add();
  } catch (...) {
    withoutImage_ = false;
    throw;
  }
  withoutImage_ = false;
  return static_cast<TPngImageCollectionItem*>(item);
}

TPngImageCollectionItem* TPngImageCollectionItems::InsertItem(int index, bool withoutImage) {
  TPngImageCollectionItem* item = AddItem(withoutImage);
  item->SetIndex(index);
  return item;
}

void TPngImageCollectionItems::Assign(const cl::TPersistent* source) {
  cl::TCollection::Assign(source);
  Update(nullptr);
}

void TPngImageCollectionItems::Update(cl::TCollectionItem* item) {
  cl::TCollection::Update(item);
  if (auto* list = dynamic_cast<TPngImageList*>(GetOwner())) list->RebuildSystemList();
}

// ---- TPngImageCollection

TPngImageCollection::TPngImageCollection(cl::TComponent* owner)
    : cl::TComponent(owner), items_(std::make_unique<TPngImageCollectionItems>(this)) {}

TPngImageCollection::~TPngImageCollection() = default;

void TPngImageCollection::SetItems(const TPngImageCollectionItems* items) {
  if (items != items_.get()) items_->Assign(items);
}

// ---- TPngImageList

namespace {

// Runs f inside a PNG update of list; the update is closed with rebuild, or without one when f
// raises.
template <class F>
auto Batched(TPngImageList& list, bool rebuild, F f) {
  list.BeginPngUpdate();
  try {
    if constexpr (std::is_void_v<decltype(f())>) {
      f();
      list.EndPngUpdate(rebuild);
    } else {
      auto result = f();
      list.EndPngUpdate(rebuild);
      return result;
    }
  } catch (...) {
    list.EndPngUpdate(false);
    throw;
  }
}

}  // namespace

TPngImageList::TPngImageList(cl::TComponent* owner)
    : cl::TImageList(owner), pngImages_(std::make_unique<TPngImageCollectionItems>(this)) {}

TPngImageList::~TPngImageList() {
  ++updateCount_;  // no rebuilds while the items go
  pngImages_.reset();
}

void TPngImageList::SetEnabledImages(bool value) {
  if (value == enabledImages_) return;
  enabledImages_ = value;
  RebuildSystemList();
}

void TPngImageList::SetPngImages(const TPngImageCollectionItems* value) {
  if (value == pngImages_.get()) return;
  pngImages_->Assign(value);
  Change();
}

void TPngImageList::SetPngOptions(TPngOptions value) {
  if (value == pngOptions_) return;
  pngOptions_ = value;
  RebuildSystemList();
}

void TPngImageList::SetWidth(int width) {
  const int old = Width();
  cl::TImageList::SetWidth(width);
  if (Width() != old) Clear();
}

void TPngImageList::SetHeight(int height) {
  const int old = Height();
  cl::TImageList::SetHeight(height);
  if (Height() != old) Clear();
}

void TPngImageList::EndPngUpdate(bool rebuild) {
  --updateCount_;
  if (rebuild && updateCount_ == 0) RebuildSystemList();
}

std::unique_ptr<TPngPicture> TPngImageList::DisabledLook(const TPngPicture* png) const {
  if (enabledImages_ || pngOptions_ == 0) return nullptr;
  auto temp = std::make_unique<TPngPicture>();
  temp->Assign(png);
  if (pngOptions_ & pngBlendOnDisabled) BlendPngImage(*temp, 127);
  if (pngOptions_ & pngGrayscaleOnDisabled) GrayPngImage(*temp, 255);
  return temp;
}

HICON TPngImageList::ItemIcon(TPngImageCollectionItem* item) {
  TPngPicture* png = item ? item->PngImage() : nullptr;
  if (!png || !png->HasHeader()) return pngfn::BlankIcon(Width(), Height());
  std::unique_ptr<TPngPicture> faded = DisabledLook(png);
  return faded ? pngfn::PngToIcon(faded.get(), cl::clNone) : pngfn::PngToIcon(png, item->Background());
}

void TPngImageList::AppendIcon(HICON icon) {
  cl::TIconHandle owned(icon);
  ImageList_ReplaceIcon(Handle(), -1, icon);
}

void TPngImageList::InsertIconAt(int index, HICON icon) {
  // The images from index on are those of the items, which are already in their new order.
  AppendIcon(icon);
  const int n = Count();
  for (int i = index; i < n; ++i) {
    cl::TIconHandle itemIcon(ItemIcon(pngImages_->Items(i)));
    ImageList_ReplaceIcon(Handle(), i, itemIcon.Get());
  }
}

bool TPngImageList::AddAsAlphaStrip(HIMAGELIST himl) {
  if (pngfn::CommonControlsVersion() < pngfn::kAlphaIconVersion) return false;
  std::vector<TPngPicture*> pngs;
  std::vector<std::unique_ptr<TPngPicture>> disabled;
  for (int i = 0; i < pngImages_->Count(); ++i) {
    TPngPicture* png = pngImages_->Items(i)->PngImage();
    if (!png || !png->HasHeader() || png->Width() != Width() || png->Height() != Height()) return false;
    if (std::unique_ptr<TPngPicture> faded = DisabledLook(png)) {
      png = faded.get();
      disabled.push_back(std::move(faded));
    }
    pngs.push_back(png);
  }
  return pngfn::AddAlphaStrip(himl, pngs, Width(), Height());
}

void TPngImageList::RebuildSystemList() {
  if (updateCount_ > 0) return;
  HIMAGELIST himl = ImageList_Create(Width(), Height(), (Masked() ? ILC_MASK : 0) | ILC_COLOR32, 0, AllocBy());
  if (!himl) throw cl::EInvalidOperation("Error creating image list");
  try {
    // Alpha images of the list's size go in at once; one icon each otherwise.
    if (!AddAsAlphaStrip(himl)) {
      for (int i = 0; i < pngImages_->Count(); ++i) {
        cl::TIconHandle icon(ItemIcon(pngImages_->Items(i)));
        ImageList_ReplaceIcon(himl, -1, icon.Get());
      }
    }
  } catch (...) {
    ImageList_Destroy(himl);
    throw;
  }
  SetHandle(himl);
}

int TPngImageList::AddPng(std::unique_ptr<TPngPicture> png) {
  return Batched(*this, true, [&] {
    TPngImageCollectionItem* item = pngImages_->AddItem(true);
    item->TakePngImage(std::move(png));
    AppendIcon(ItemIcon(item));
    Change();
    return item->Index();
  });
}

void TPngImageList::InsertPng(int index, std::unique_ptr<TPngPicture> png) {
  Batched(*this, false, [&] {
    TPngImageCollectionItem* item = pngImages_->InsertItem(index, true);
    item->TakePngImage(std::move(png));
    InsertIconAt(index, ItemIcon(item));
    Change();
  });
}

void TPngImageList::ReplacePng(int index, std::unique_ptr<TPngPicture> png) {
  Batched(*this, false, [&] {
    TPngImageCollectionItem* item = pngImages_->Items(index);
    item->TakePngImage(std::move(png));
    cl::TIconHandle icon(ItemIcon(item));
    ImageList_ReplaceIcon(Handle(), index, icon.Get());
    Change();
  });
}

int TPngImageList::Add(cl::TBitmap* image, cl::TBitmap* mask) {
  if (!image) return -1;
  return AddPng(FromMaskBitmap(image, mask));
}

int TPngImageList::AddIcon(cl::TIcon* icon) {
  if (!icon) return -1;
  return AddPng(FromGraphic(icon));
}

int TPngImageList::AddMasked(cl::TBitmap* image, cl::TColor maskColor) {
  if (!image) return -1;
  return AddPng(FromMaskColor(image, maskColor));
}

int TPngImageList::AddImage(cl::TImageList* source, int index) {
  if (!source || index < 0 || index >= source->Count()) return -1;
  return Batched(*this, true, [&] {
    TPngImageCollectionItem* item = pngImages_->AddItem(false);
    PngFromImageListItem(*item->PngImage(), source, index);
    AppendIcon(ItemIcon(item));
    Change();
    return item->Index();
  });
}

void TPngImageList::AddImages(cl::TImageList* source) {
  if (!source) return;
  Batched(*this, true, [&] {
    const int n = source->Count();
    for (int i = 0; i < n; ++i) {
      TPngImageCollectionItem* item = pngImages_->AddItem(false);
      PngFromImageListItem(*item->PngImage(), source, i);
      AppendIcon(ItemIcon(item));
    }
    Change();
  });
}

void TPngImageList::Clear() {
  Batched(*this, false, [&] {
    pngImages_->Clear();
    if (HandleAllocated()) ImageList_Remove(Handle(), -1);
    Change();
  });
}

void TPngImageList::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  Batched(*this, false, [&] {
    pngImages_->Delete(index);
    ImageList_Remove(Handle(), index);
    Change();
  });
}

void TPngImageList::Insert(int index, cl::TBitmap* image, cl::TBitmap* mask) {
  if (!image || index < 0 || index > Count()) return;
  InsertPng(index, FromMaskBitmap(image, mask));
}

void TPngImageList::InsertIcon(int index, cl::TIcon* icon) {
  if (!icon || index < 0 || index > Count()) return;
  InsertPng(index, FromGraphic(icon));
}

void TPngImageList::InsertMasked(int index, cl::TBitmap* image, cl::TColor maskColor) {
  if (!image || index < 0 || index > Count()) return;
  InsertPng(index, FromMaskColor(image, maskColor));
}

void TPngImageList::Move(int curIndex, int newIndex) {
  const int n = Count();
  if (curIndex < 0 || newIndex < 0 || curIndex >= n || newIndex >= n || curIndex == newIndex) return;
  Batched(*this, false, [&] {
    ImageList_Remove(Handle(), curIndex);
    TPngImageCollectionItem* item = pngImages_->Items(curIndex);
    item->SetIndex(newIndex);
    InsertIconAt(newIndex, ItemIcon(item));
    Change();
  });
}

void TPngImageList::Replace(int index, cl::TBitmap* image, cl::TBitmap* mask) {
  if (!image || index < 0 || index >= Count()) return;
  ReplacePng(index, FromMaskBitmap(image, mask));
}

void TPngImageList::ReplaceIcon(int index, cl::TIcon* icon) {
  if (!icon || index < 0 || index >= Count()) return;
  ReplacePng(index, FromGraphic(icon));
}

void TPngImageList::ReplaceMasked(int index, cl::TBitmap* newImage, cl::TColor maskColor) {
  if (!newImage || index < 0 || index >= Count()) return;
  ReplacePng(index, FromMaskColor(newImage, maskColor));
}

void TPngImageList::DoDraw(int index, cl::TCanvas& canvas, int x, int y, UINT style, bool enabled) {
  TPngImageCollectionItem* item = pngImages_->Items(index);
  if (!item || !item->PngImage()) return;
  const RECT rect{x, y, x + Width(), y + Height()};
  DrawPngImage(*item->PngImage(), canvas, rect, enabled ? 0 : pngOptions_);
}

void TPngImageList::Assign(const cl::TPersistent* source) {
  auto* other = dynamic_cast<const TPngImageList*>(source);
  cl::TImageList::Assign(source);
  if (!other || other == this) return;
  SetPngImages(other->PngImages());
  SetEnabledImages(other->EnabledImages());
}

void TPngImageList::AssignTo(cl::TPersistent* dest) const {
  if (auto* list = dynamic_cast<cl::TImageList*>(dest)) {
    list->Assign(this);
    return;
  }
  cl::TImageList::AssignTo(dest);
}
