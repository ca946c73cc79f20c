// Common dialogs: open, save, font, colour and print.
#pragma once

#include <windows.h>

#include <string>

#include "classlib/component.h"
#include "classlib/graphics.h"

namespace cl {

enum : unsigned { ofOverwritePrompt = 1, ofHideReadOnly = 2, ofFileMustExist = 4, ofPathMustExist = 8, ofNoChangeDir = 16 };

// "Text (*.txt)|*.txt|All|*.*" as the system wants it: NUL-separated pairs, two NULs at the end.
std::string FilterToSystem(const std::string& filter);

class TOpenDialog : public TComponent {
 public:
  using TComponent::TComponent;
  std::string Title, Filter, DefaultExt, FileName, InitialDir;
  int FilterIndex = 1;  // 1-based
  unsigned Options = ofHideReadOnly;
  // True when the user chose a file.
  virtual bool Execute();

 protected:
  bool Run(bool save);
};

class TSaveDialog : public TOpenDialog {
 public:
  using TOpenDialog::TOpenDialog;
  bool Execute() override { return Run(true); }
};

enum : unsigned { fdAnsiOnly = 1, fdLimitSize = 2, fdEffects = 4, fdForceFontExist = 8, fdFixedPitchOnly = 16, fdNoStyleSel = 32 };

class TFontDialog : public TComponent {
 public:
  using TComponent::TComponent;
  TFont& Font() { return font_; }
  unsigned Options = fdEffects;
  int MinFontSize = 0, MaxFontSize = 0;
  bool Execute();

 private:
  TFont font_;
};

enum : unsigned { cdFullOpen = 1, cdPreventFullOpen = 2, cdAnyColor = 4 };

class TColorDialog : public TComponent {
 public:
  using TComponent::TComponent;
  TColor Color = clBlack;
  unsigned Options = 0;
  COLORREF CustomColors[16] = {};
  bool Execute();
};

class TPrintDialog : public TComponent {
 public:
  using TComponent::TComponent;
  bool Collate = false;
  int Copies = 1;
  // Called with the dialog's window once it is made.
  std::function<void(HWND dialog)> OnShow;
  // On OK the chosen printer becomes Printer()'s device.
  bool Execute();
};

}  // namespace cl
