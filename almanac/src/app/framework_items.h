// What the main window sets on its menu items, toolbar buttons, toolbars and status bar. The
// toolbar framework implements this; until it is there the window has none of those
// (TNoFrameworkItems).
#pragma once

#include <string>

namespace cl {
class TObject;
}

namespace orvia {

class TStatusBarSink;

enum class TPanelAlignment { Left, Centre, Right };

class TFrameworkItems {
 public:
  virtual ~TFrameworkItems() = default;
  // Items (menu items, toolbar buttons and toolbars) by component name.
  virtual void SetChecked(const std::string& item, bool checked) = 0;
  virtual void SetEnabled(const std::string& item, bool enabled) = 0;
  virtual void SetVisible(const std::string& item, bool visible) = 0;
  virtual void SetHint(const std::string& item, const std::string& hint) = 0;
  virtual void SetCaption(const std::string& item, const std::string& caption) = 0;
  // The image list (by component name) that all five toolbars show.
  virtual void SetToolbarImages(const std::string& imageList) = 0;
  virtual void SetStatusPanelAlignment(int panel, TPanelAlignment alignment) = 0;
  // The status bar's panels as the page paint fills them; nullptr when there is no status bar.
  virtual TStatusBarSink* StatusBar() = 0;
  // Top of the status bar in client coordinates; clientHeight when there is none.
  virtual int StatusBarTop(int clientHeight) = 0;
  // Height of MainDock (the toolbars above the page); 0 when there is none.
  virtual int MainDockHeight() = 0;
  // The HelpContext of a clicked item (the context menu's help items); 0 for anything else.
  virtual int HelpContext(const cl::TObject* item) = 0;
  // The framework's theme switch (SwitchTheme) by theme name.
  virtual void SwitchTheme(const std::string& theme) = 0;
};

class TNoFrameworkItems : public TFrameworkItems {
 public:
  void SetChecked(const std::string&, bool) override {}
  void SetEnabled(const std::string&, bool) override {}
  void SetVisible(const std::string&, bool) override {}
  void SetHint(const std::string&, const std::string&) override {}
  void SetCaption(const std::string&, const std::string&) override {}
  void SetToolbarImages(const std::string&) override {}
  void SetStatusPanelAlignment(int, TPanelAlignment) override {}
  TStatusBarSink* StatusBar() override { return nullptr; }
  int StatusBarTop(int clientHeight) override { return clientHeight; }
  int MainDockHeight() override { return 0; }
  int HelpContext(const cl::TObject*) override { return 0; }
  void SwitchTheme(const std::string&) override {}
};

}  // namespace orvia
