// An image list of alpha PNGs: the PNGs live in a collection, and the system image list holds
// icons built from them in the same order, so every control that takes an image list shows them.
#pragma once

#include <memory>
#include <string>

#include "classlib/collection.h"
#include "classlib/imagelist.h"
#include "pngfunctions_win.h"
#include "pngpicture.h"

class TPngImageCollectionItems;

// PngFromImageList for any list: a TPngImageList hands over a copy of its PNG (nothing out of
// range), other lists their icon with its mask.
void PngFromImageListItem(TPngPicture& png, cl::TImageList* list, int index);

class TPngImageCollectionItem : public cl::TCollectionItem {
 public:
  TPngImageCollectionItem(cl::TCollection* collection, bool withoutImage);
  ~TPngImageCollectionItem() override;

  // Nullptr for an item made without image.
  TPngPicture* PngImage() const { return png_.get(); }
  // Stores a copy (an empty picture for nullptr) and signals the change.
  void SetPngImage(const TPngPicture* png);
  // Takes png without signalling (the list's own operations).
  void TakePngImage(std::unique_ptr<TPngPicture> png) { png_ = std::move(png); }
  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  cl::TColor Background() const { return background_; }
  void SetBackground(cl::TColor color);

  std::string GetDisplayName() const override;
  void Assign(const cl::TPersistent* source) override;

 private:
  std::unique_ptr<TPngPicture> png_;
  std::string name_;
  cl::TColor background_ = cl::clBtnFace;
};

class TPngImageCollectionItems : public cl::TCollection {
 public:
  explicit TPngImageCollectionItems(cl::TPersistent* owner);

  // The item, or nullptr outside 0..Count-1.
  TPngImageCollectionItem* Items(int index) const;
  TPngImageCollectionItem* AddItem(bool withoutImage = false);
  TPngImageCollectionItem* InsertItem(int index, bool withoutImage = false);

  void Assign(const cl::TPersistent* source) override;

 protected:
  // The collection's update, then the owning list's rebuild.
  void Update(cl::TCollectionItem* item) override;

 private:
  bool withoutImage_ = false;
};

// Holds PNGs without an image list.
class TPngImageCollection : public cl::TComponent {
 public:
  explicit TPngImageCollection(cl::TComponent* owner);
  ~TPngImageCollection() override;
  TPngImageCollectionItems* Items() const { return items_.get(); }
  void SetItems(const TPngImageCollectionItems* items);

 private:
  std::unique_ptr<TPngImageCollectionItems> items_;
};

class TPngImageList : public cl::TImageList {
 public:
  explicit TPngImageList(cl::TComponent* owner);
  ~TPngImageList() override;

  bool EnabledImages() const { return enabledImages_; }
  virtual void SetEnabledImages(bool value);
  TPngImageCollectionItems* PngImages() const { return pngImages_.get(); }
  virtual void SetPngImages(const TPngImageCollectionItems* value);
  TPngOptions PngOptions() const { return pngOptions_; }
  void SetPngOptions(TPngOptions value);
  // The platform setter, then Clear.
  void SetWidth(int width) override;
  void SetHeight(int height) override;

  // Builds the system list again from the collection (nothing while an update is open).
  virtual void RebuildSystemList();
  void BeginPngUpdate() { ++updateCount_; }
  void EndPngUpdate(bool rebuild);
  int PngUpdateCount() const { return updateCount_; }

  int Add(cl::TBitmap* image, cl::TBitmap* mask) override;
  int AddIcon(cl::TIcon* icon) override;
  int AddImage(cl::TImageList* source, int index) override;
  void AddImages(cl::TImageList* source) override;
  int AddMasked(cl::TBitmap* image, cl::TColor maskColor) override;
  void Clear() override;
  void Delete(int index) override;
  void Insert(int index, cl::TBitmap* image, cl::TBitmap* mask) override;
  void InsertIcon(int index, cl::TIcon* icon) override;
  void InsertMasked(int index, cl::TBitmap* image, cl::TColor maskColor) override;
  void Move(int curIndex, int newIndex) override;
  void Replace(int index, cl::TBitmap* image, cl::TBitmap* mask) override;
  void ReplaceIcon(int index, cl::TIcon* icon) override;
  void ReplaceMasked(int index, cl::TBitmap* newImage, cl::TColor maskColor) override;

  // From another PNG list: the image list's assign, then its PNGs and EnabledImages.
  void Assign(const cl::TPersistent* source) override;

 protected:
  void DoDraw(int index, cl::TCanvas& canvas, int x, int y, UINT style, bool enabled) override;
  void AssignTo(cl::TPersistent* dest) const override;

 private:
  int AddPng(std::unique_ptr<TPngPicture> png);
  void InsertPng(int index, std::unique_ptr<TPngPicture> png);
  void ReplacePng(int index, std::unique_ptr<TPngPicture> png);
  // The item's PNG faded as the disabled look asks, or nullptr when it is shown as it is.
  std::unique_ptr<TPngPicture> DisabledLook(const TPngPicture* png) const;
  // The icon of an item as the system list holds it (blank for an empty PNG).
  HICON ItemIcon(TPngImageCollectionItem* item);
  // Adds every item as one alpha strip when each is an alpha image of the list's size.
  bool AddAsAlphaStrip(HIMAGELIST himl);
  void AppendIcon(HICON icon);
  // Puts icon into the system list at index (the images from index on move up one).
  void InsertIconAt(int index, HICON icon);

  std::unique_ptr<TPngImageCollectionItems> pngImages_;
  bool enabledImages_ = true;
  TPngOptions pngOptions_ = kDefaultPngOptions;
  int updateCount_ = 0;
};
