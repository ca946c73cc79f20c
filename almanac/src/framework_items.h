// What the main window sets on its menu items, toolbar buttons and status bar. The toolbar
// framework implements this; until it is there the window has none of those (TNoFrameworkItems).
#pragma once

#include <string>

namespace orvia {

enum class TPanelAlignment { Left, Centre, Right };

class TFrameworkItems {
 public:
  virtual ~TFrameworkItems() = default;
  // Items (menu items and toolbar buttons) by component name.
  virtual void SetChecked(const std::string& item, bool checked) = 0;
  virtual void SetEnabled(const std::string& item, bool enabled) = 0;
  virtual void SetVisible(const std::string& item, bool visible) = 0;
  // The image list (by component name) that all five toolbars show.
  virtual void SetToolbarImages(const std::string& imageList) = 0;
  virtual void SetStatusPanelAlignment(int panel, TPanelAlignment alignment) = 0;
  // Top of the status bar in client coordinates; clientHeight when there is none.
  virtual int StatusBarTop(int clientHeight) = 0;
};

class TNoFrameworkItems : public TFrameworkItems {
 public:
  void SetChecked(const std::string&, bool) override {}
  void SetEnabled(const std::string&, bool) override {}
  void SetVisible(const std::string&, bool) override {}
  void SetToolbarImages(const std::string&) override {}
  void SetStatusPanelAlignment(int, TPanelAlignment) override {}
  int StatusBarTop(int clientHeight) override { return clientHeight; }
};

}  // namespace orvia
