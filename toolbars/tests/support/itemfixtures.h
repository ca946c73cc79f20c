// Shared fixtures of the item tests: a recording listener, a test item class that sets the style
// bits no class of the framework sets, fake text metrics and a view without a window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "items/dkitem.h"
#include "items/dkview.h"
#include "platform/dkcommon.h"

namespace dktest {

struct TChange {
  dk::TDkCustomItem* Ancestor;
  bool Relayed;
  dk::TItemChangeKind Kind;
  int Index;
  dk::TDkCustomItem* Item;
};

struct TRecorder {
  std::vector<TChange> Changes;
  static void Callback(void* target, dk::TDkCustomItem* ancestor, bool relayed, dk::TItemChangeKind kind, int index,
                       dk::TDkCustomItem* item) {
    static_cast<TRecorder*>(target)->Changes.push_back({ancestor, relayed, kind, index, item});
  }
  std::vector<dk::TItemChangeKind> Kinds() const {
    std::vector<dk::TItemChangeKind> k;
    for (auto& c : Changes) k.push_back(c.Kind);
    return k;
  }
};

// An item whose style bits a test sets.
class TTestItem : public dk::TDkCustomItem {
 public:
  using dk::TDkCustomItem::TDkCustomItem;
  TTestItem(cl::TComponent* owner, const std::string& caption, dk::TDkStyleFlags set = 0) : TDkCustomItem(owner) {
    SetCaption(caption);
    SetStyleBits(set, 0);
  }
};

// Each character 6 wide (accelerator marks left out when asked), text 13 high.
class TFakeMetrics : public dk::TDkTextMetrics {
 public:
  int Height = 13, Leading = 0, CharWidth = 6;
  bool Bold = false;
  int TextHeight() override { return Height; }
  int ExternalLeading() override { return Leading; }
  int TextWidth(std::string_view text, bool strip) override {
    std::string t = strip ? dk::RemoveAccelMarks(text) : std::string(text);
    return static_cast<int>(t.size()) * (CharWidth + (Bold ? 1 : 0));
  }
  void SetBold(bool b) override { Bold = b; }
  int MenuCheckWidth() override { return 13; }
};

// Services without a system: timers recorded, settings given.
class TFakeServices : public dk::TDkViewServices {
 public:
  int Lines = 3;
  bool Cues = true;
  std::vector<std::pair<int, bool>> Timers;  // number, started
  void StartTimer(HWND, int n, UINT) override { Timers.push_back({n, true}); }
  void StopTimer(HWND, int n) override { Timers.push_back({n, false}); }
  int SubmenuDelay() override { return 400; }
  int WheelScrollLines() override { return Lines; }
  bool ShowKeyboardCues() override { return Cues; }
  bool FlatMenusOn() override { return true; }
  POINT LastMessagePos() override { return POINT{-10000, -10000}; }
  HWND WindowAt(POINT) override { return nullptr; }
};

}  // namespace dktest
