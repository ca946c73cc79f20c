// Image-list base over a system image list. The fourteen edit operations and DoDraw are virtual,
// so a derived list (the PNG image list) sees every call made through a base reference.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "classlib/component.h"
#include "classlib/graphics.h"

namespace cl {

class TImageList;

// Registered with an image list; OnChange fires on every change of the list.
class TChangeLink : public TObject {
 public:
  ~TChangeLink() override;
  TImageList* Sender() const { return sender_; }
  virtual void Change();
  TNotifyEvent OnChange;

 private:
  friend class TImageList;
  TImageList* sender_ = nullptr;
};

enum : UINT { dsNormal = ILD_NORMAL, dsTransparent = ILD_TRANSPARENT, dsSelected = ILD_SELECTED, dsFocus = ILD_FOCUS };

class TImageList : public TComponent {
 public:
  explicit TImageList(TComponent* owner);
  ~TImageList() override;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Changing the size empties the list.
  virtual void SetWidth(int width);
  virtual void SetHeight(int height);
  bool Masked() const { return masked_; }
  void SetMasked(bool masked);
  int AllocBy() const { return allocBy_; }
  void SetAllocBy(int n) { allocBy_ = n > 0 ? n : 4; }
  TColor BkColor = clNone;

  // Made on demand: ImageList_Create with ILC_COLOR32, ILC_MASK when Masked, and AllocBy.
  HIMAGELIST Handle();
  bool HandleAllocated() const { return handle_ != nullptr; }
  // Replaces the system list by himl (owned); the old one is destroyed.
  void SetHandle(HIMAGELIST himl);
  int Count() const;

  virtual int Add(TBitmap* image, TBitmap* mask);
  virtual int AddIcon(TIcon* icon);
  virtual int AddImage(TImageList* source, int index);
  virtual void AddImages(TImageList* source);
  virtual int AddMasked(TBitmap* image, TColor maskColor);
  virtual void Clear();
  virtual void Delete(int index);
  virtual void Insert(int index, TBitmap* image, TBitmap* mask);
  virtual void InsertIcon(int index, TIcon* icon);
  virtual void InsertMasked(int index, TBitmap* image, TColor maskColor);
  virtual void Move(int curIndex, int newIndex);
  virtual void Replace(int index, TBitmap* image, TBitmap* mask);
  virtual void ReplaceIcon(int index, TIcon* icon);
  virtual void ReplaceMasked(int index, TBitmap* newImage, TColor maskColor);

  // Draws image index at (x, y); calls DoDraw.
  void Draw(TCanvas& canvas, int x, int y, int index, bool enabled = true);
  void Draw(TCanvas& canvas, int x, int y, int index, UINT style, bool enabled);
  // The icon of image index (ImageList_GetIcon); nothing for an index out of range.
  void GetIcon(int index, TIcon& icon);
  void GetBitmap(int index, TBitmap& bitmap);

  void RegisterChanges(TChangeLink* link);
  void UnRegisterChanges(TChangeLink* link);
  void BeginUpdate() { ++updateCount_; }
  void EndUpdate();
  TNotifyEvent OnChange;

  void Assign(const TPersistent* source) override;

  // The common-controls version, packed major << 16 | minor (0x60000 for 6.0).
  static DWORD ComCtlVersion();

 protected:
  virtual void DoDraw(int index, TCanvas& canvas, int x, int y, UINT style, bool enabled);
  // Notifies the change links and OnChange (after the last EndUpdate when batched).
  virtual void Change();
  void AssignTo(TPersistent* dest) const override;

 private:
  void FreeHandle();
  std::vector<TChangeLink*> links_;
  HIMAGELIST handle_ = nullptr;
  int width_ = 16, height_ = 16, allocBy_ = 4, updateCount_ = 0;
  bool masked_ = true, changed_ = false;
};

}  // namespace cl
