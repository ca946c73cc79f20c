// A minimal dockable window for tests: a fixed client size per placement (the length along a
// vertical dock is the height), the placement events logged in order.
#pragma once

#include <string>
#include <vector>

#include "dock/dkdock.h"
#include "dock/dkdockable.h"

namespace dktest {

class TFixedBar : public dk::TDkCustomDockableWindow {
 public:
  explicit TFixedBar(cl::TComponent* owner, std::vector<std::string>* log = nullptr)
      : dk::TDkCustomDockableWindow(owner), log_(log) {
    if (!log_) return;
    OnDockChanging = [this](cl::TObject*, bool floating, dk::TDkDock* to) {
      log_->push_back(std::string("changing ") + (floating ? "floating" : to ? to->Name() : "none") +
                      (Docked() ? " from docked" : Floating() ? " from floating" : ""));
    };
    OnRecreating = [this](cl::TObject*) { log_->push_back("recreating"); };
    OnDockChangingHidden = [this](cl::TObject*, bool, dk::TDkDock*) { log_->push_back("hidden"); };
    OnRecreated = [this](cl::TObject*) { log_->push_back("recreated"); };
    OnDockChanged = [this](cl::TObject*) {
      log_->push_back(std::string("changed ") + (Docked() ? "docked" : Floating() ? "floating" : "none"));
    };
  }
  int Along = 60, Across = 22;
  int Arranged = 0;  // ComputeSize calls that apply
  bool ThrowOnApply = false;
  void ComputeSize(bool apply, dk::TDkDockKind kind, SIZE& size, dk::TDkDock*, bool) override {
    if (apply && ThrowOnApply) throw cl::Exception("no size");
    if (apply) ++Arranged;
    size = kind == dk::dkVerticalDock ? SIZE{Across, Along} : SIZE{Along, Across};
  }
  void BaseSize(SIZE& size) override {
    ComputeSize(false, Docked() && CurrentDock()->IsVertical() ? dk::dkVerticalDock : dk::dkHorizontalDock, size,
                CurrentDock(), false);
  }

 private:
  std::vector<std::string>* log_;
};

}  // namespace dktest
