#include "classlib/dialogs.h"

#include <commdlg.h>

#include <cstring>
#include <vector>

#include "classlib/forms.h"
#include "classlib/printers.h"

namespace cl {

namespace {

HWND DialogOwner() {
  if (TCustomForm* f = Screen()->ActiveForm(); f && f->HandleAllocated()) return f->Handle();
  if (TCustomForm* m = Application()->MainForm(); m && m->HandleAllocated()) return m->Handle();
  return Application()->Handle();
}

}  // namespace

std::string FilterToSystem(const std::string& filter) {
  std::string s = filter;
  for (char& c : s) {
    if (c == '|') c = '\0';
  }
  s.push_back('\0');
  s.push_back('\0');
  return s;
}

bool TOpenDialog::Execute() { return Run(false); }

bool TOpenDialog::Run(bool save) {
  std::vector<char> file(MAX_PATH * 4, '\0');
  std::strncpy(file.data(), FileName.c_str(), file.size() - 1);
  std::string filter = FilterToSystem(Filter);
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = DialogOwner();
  ofn.lpstrFilter = Filter.empty() ? nullptr : filter.c_str();
  ofn.nFilterIndex = FilterIndex;
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<DWORD>(file.size());
  ofn.lpstrInitialDir = InitialDir.empty() ? nullptr : InitialDir.c_str();
  ofn.lpstrTitle = Title.empty() ? nullptr : Title.c_str();
  ofn.lpstrDefExt = DefaultExt.empty() ? nullptr : DefaultExt.c_str();
  ofn.Flags = OFN_EXPLORER | OFN_ENABLESIZING | ((Options & ofOverwritePrompt) ? OFN_OVERWRITEPROMPT : 0) |
              ((Options & ofHideReadOnly) ? OFN_HIDEREADONLY : 0) | ((Options & ofFileMustExist) ? OFN_FILEMUSTEXIST : 0) |
              ((Options & ofPathMustExist) ? OFN_PATHMUSTEXIST : 0) | ((Options & ofNoChangeDir) ? OFN_NOCHANGEDIR : 0);
  BOOL ok = save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn);
  if (!ok) return false;
  file.back() = '\0';
  FileName = file.data();
  FilterIndex = static_cast<int>(ofn.nFilterIndex);
  return true;
}

bool TFontDialog::Execute() {
  LOGFONTA lf = font_.ToLogFont();
  CHOOSEFONTA cf{};
  cf.lStructSize = sizeof cf;
  cf.hwndOwner = DialogOwner();
  cf.lpLogFont = &lf;
  cf.rgbColors = ColorToRGB(font_.Color());
  cf.Flags = CF_INITTOLOGFONTSTRUCT | CF_SCREENFONTS | ((Options & fdAnsiOnly) ? CF_SCRIPTSONLY : 0) |
             ((Options & fdEffects) ? CF_EFFECTS : 0) | ((Options & fdForceFontExist) ? CF_FORCEFONTEXIST : 0) |
             ((Options & fdFixedPitchOnly) ? CF_FIXEDPITCHONLY : 0) | ((Options & fdNoStyleSel) ? CF_NOSTYLESEL : 0);
  if ((Options & fdLimitSize) && MaxFontSize > 0) {
    cf.Flags |= CF_LIMITSIZE;
    cf.nSizeMin = MinFontSize;
    cf.nSizeMax = MaxFontSize;
  }
  if (!ChooseFontA(&cf)) return false;
  TColor color = static_cast<TColor>(cf.rgbColors);
  font_.SetFromLogFont(lf);
  if (Options & fdEffects) font_.SetColor(color);
  return true;
}

bool TColorDialog::Execute() {
  CHOOSECOLORA cc{};
  cc.lStructSize = sizeof cc;
  cc.hwndOwner = DialogOwner();
  cc.rgbResult = ColorToRGB(Color);
  cc.lpCustColors = CustomColors;
  cc.Flags = CC_RGBINIT | ((Options & cdFullOpen) ? CC_FULLOPEN : 0) | ((Options & cdPreventFullOpen) ? CC_PREVENTFULLOPEN : 0) |
             ((Options & cdAnyColor) ? CC_ANYCOLOR : 0);
  if (!ChooseColorA(&cc)) return false;
  Color = static_cast<TColor>(cc.rgbResult);
  return true;
}

namespace {

UINT_PTR CALLBACK PrintHook(HWND dlg, UINT msg, WPARAM, LPARAM lp) {
  if (msg == WM_INITDIALOG) {
    auto* pd = reinterpret_cast<PRINTDLGA*>(lp);
    auto* self = reinterpret_cast<TPrintDialog*>(pd->lCustData);
    try {
      if (self && self->OnShow) self->OnShow(dlg);
    } catch (...) {
      HandleBoundaryException();
    }
    return TRUE;
  }
  return FALSE;
}

}  // namespace

bool TPrintDialog::Execute() {
  PRINTDLGA pd{};
  pd.lStructSize = sizeof pd;
  pd.hwndOwner = DialogOwner();
  pd.Flags = PD_ENABLEPRINTHOOK | PD_NOPAGENUMS | PD_NOSELECTION | (Collate ? PD_COLLATE : 0) | PD_USEDEVMODECOPIESANDCOLLATE;
  pd.nCopies = static_cast<WORD>(Copies);
  pd.lpfnPrintHook = PrintHook;
  pd.lCustData = reinterpret_cast<LPARAM>(this);
  BOOL ok = PrintDlgA(&pd);
  struct Free {
    PRINTDLGA& p;
    ~Free() {
      if (p.hDevMode) GlobalFree(p.hDevMode);
      if (p.hDevNames) GlobalFree(p.hDevNames);
    }
  } free{pd};
  if (!ok) return false;
  Collate = (pd.Flags & PD_COLLATE) != 0;
  Copies = pd.nCopies;
  std::string device;
  if (pd.hDevNames) {
    auto* dn = static_cast<DEVNAMES*>(GlobalLock(pd.hDevNames));
    if (dn) {
      const char* base = reinterpret_cast<const char*>(dn);
      SIZE_T size = GlobalSize(pd.hDevNames);
      if (dn->wDeviceOffset < size) device.assign(base + dn->wDeviceOffset, strnlen(base + dn->wDeviceOffset, size - dn->wDeviceOffset));
      GlobalUnlock(pd.hDevNames);
    }
  }
  const DEVMODEA* mode = pd.hDevMode ? static_cast<const DEVMODEA*>(GlobalLock(pd.hDevMode)) : nullptr;
  Printer()->SetPrinterName(device, mode);
  if (mode) GlobalUnlock(pd.hDevMode);
  return true;
}

}  // namespace cl
