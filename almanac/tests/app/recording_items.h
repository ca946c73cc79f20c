// The framework's items as the main window's tests see them: every call recorded as a line
// ("checked Moonglow1 1", "caption Copy1 &Copy"); an item name the framework would not find fails
// the test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/framework_items.h"
#include "app/itemnames.h"
#include "pages/statustexts.h"

struct RecordingStatus : orvia::TStatusBarSink {
  std::vector<int> panels;
  void SetPanel(int index, const orvia::TStatusPanelText&) override { panels.push_back(index); }
  void UseDarkImages() override {}
};

struct RecordingItems : orvia::TFrameworkItems {
  std::vector<std::string> log;
  RecordingStatus status;
  // An item the framework would not find fails the test instead of doing nothing.
  static const std::string& Known(const std::string& i) {
    if (!orvia::item::IsKnown(i)) ADD_FAILURE() << "unknown item name \"" << i << "\"";
    return i;
  }
  void SetChecked(const std::string& i, bool on) override {
    log.push_back("checked " + Known(i) + " " + (on ? "1" : "0"));
  }
  void SetEnabled(const std::string& i, bool on) override {
    log.push_back("enabled " + Known(i) + " " + (on ? "1" : "0"));
  }
  void SetVisible(const std::string& i, bool on) override {
    log.push_back("visible " + Known(i) + " " + (on ? "1" : "0"));
  }
  void SetHint(const std::string& i, const std::string& h) override { log.push_back("hint " + Known(i) + " " + h); }
  void SetToolbarImages(const std::string& list) override { log.push_back("images " + list); }
  orvia::TStatusBarSink* StatusBar() override { return &status; }
  void SetStatusPanelAlignment(int p, orvia::TPanelAlignment a) override {
    log.push_back("panel " + std::to_string(p) + (a == orvia::TPanelAlignment::Left ? " left" : " centre"));
  }
  int StatusBarTop(int clientHeight) override { return clientHeight - 20; }
  void SetCaption(const std::string& i, const std::string& c) override { log.push_back("caption " + Known(i) + " " + c); }
  int DockHeight = 0;
  int MainDockHeight() override { return DockHeight; }
  int Context = 0;
  int HelpContext(const cl::TObject*) override { return Context; }
  void SwitchTheme(const std::string& theme) override { log.push_back("theme " + theme); }
  bool Has(const std::string& s) const { return std::find(log.begin(), log.end(), s) != log.end(); }
  bool HasPrefix(const std::string& p) const {
    return std::any_of(log.begin(), log.end(), [&](const std::string& s) { return s.rfind(p, 0) == 0; });
  }
  // The last entry for an item, e.g. "enabled Today1 1".
  std::string Last(const std::string& prefix) const {
    for (auto it = log.rbegin(); it != log.rend(); ++it)
      if (it->rfind(prefix, 0) == 0) return *it;
    return "";
  }
};

