// Forms, the application object (hidden application window, message loop with its key and
// shortcut stage, hints, exception handling) and the screen object.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classlib/controls.h"
#include "htmlhelp.h"

namespace cl {

// Messages the application window's hooks see: a form's Alt / F10 menu key (wParam: the
// WM_SYSCOMMAND command, lParam: its lParam) and a key no control or form used (wParam: the key,
// lParam: the key data). A hook that handles one sets Result to 1.
constexpr UINT CM_APPKEYDOWN = 0xB016;
constexpr UINT CM_APPSYSCOMMAND = 0xB017;

using TModalResult = int;
enum : TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7 };

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
using TBorderIcons = unsigned;
enum class TPosition { poDesigned, poDefault, poScreenCenter, poMainFormCenter, poOwnerFormCenter };
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };
enum class TFormStyle { fsNormal, fsStayOnTop };
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

using TCloseQueryEvent = std::function<void(TObject* sender, bool& canClose)>;
using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;
using TShortCutEvent = std::function<void(const MSG& msg, bool& handled)>;

class TCustomForm : public TWinControl {
 public:
  // A form without form data (see Make below for forms with it).
  explicit TCustomForm(TComponent* owner);
  ~TCustomForm() override;

  // Creates form type T with owner: its form data (ReadFormData) runs while it is loading, then
  // every component gets Loaded, then OnCreate fires.
  template <typename T, typename... Args>
  static std::unique_ptr<T, TComponentDeleter> Make(TComponent* owner, Args&&... args) {
    std::unique_ptr<T, TComponentDeleter> f(new T(owner, std::forward<Args>(args)...));
    f->LoadForm();
    return f;
  }
  void LoadForm();

  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);
  TBorderIcons BorderIcons = biSystemMenu | biMinimize | biMaximize;
  TPosition Position = TPosition::poDesigned;
  TFormStyle FormStyle = TFormStyle::fsNormal;
  TWindowState WindowState() const;
  void SetWindowState(TWindowState state);
  bool KeyPreview = false;
  bool ScreenSnap = false;
  int SnapBuffer = 10;
  bool AlphaBlend() const { return alphaBlend_; }
  void SetAlphaBlend(bool value);
  BYTE AlphaBlendValue() const { return alphaValue_; }
  void SetAlphaBlendValue(BYTE value);

  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult r) { modalResult_ = r; }
  bool Modal() const { return modal_; }
  bool Active() const { return active_; }
  TWinControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(TWinControl* control);
  TCanvas& Canvas();

  // Shows the form and runs a nested loop until ModalResult is set; the other windows of the
  // program are disabled meanwhile. Closing the window gives mrCancel.
  virtual TModalResult ShowModal();
  // OnCloseQuery, then OnClose; the main form ends the program, others hide (or are released).
  void Close();
  virtual bool CloseQuery();
  // Frees the form once the messages it is handling are done.
  void Release();
  void Update() override { UpdateWindow(Handle()); }
  // Moves the focus to the next (or previous) control that can take it.
  void SelectNext(TWinControl* current, bool forward);
  // The form's own shortcut handling (its popup menu, then OnShortCut).
  virtual bool IsShortCut(const MSG& msg);
  // Tab, arrows, Enter and Esc: default and cancel buttons, focus moves.
  virtual bool DialogKey(WORD key, TShiftState shift);

  TNotifyEvent OnCreate, OnShow, OnHide, OnDestroy, OnPaint, OnActivate, OnDeactivate;
  TCloseQueryEvent OnCloseQuery;
  TCloseEvent OnClose;
  TShortCutEvent OnShortCut;

  void WndProc(TMessage& message) override;
  void SetVisible(bool visible) override;
  bool Showing() const override { return visible_; }
  void SetParent(TWinControl* parent) override;
  void Loaded() override;

 protected:
  // The form data: creates the form's components, sets their properties and binds handlers.
  virtual void ReadFormData() {}
  virtual void DoCreate();
  virtual void DoShow();
  virtual void DoHide();
  virtual void DoDestroy();
  virtual void DoClose(TCloseAction& action);
  virtual void Paint();
  void CreateParams(TCreateParams& params) override;
  void CreateHandleDone() override;
  void DestroyWnd() override;
  void PaintWindow(HDC dc) override;
  void ShowingChanged() override;
  void BeforeDestruction() override;

 private:
  friend class TApplication;
  void ApplyLayered();
  void PlaceOnShow();
  void CloseModal();
  TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
  TWindowState windowState_ = TWindowState::wsNormal;
  bool alphaBlend_ = false;
  BYTE alphaValue_ = 255;
  TModalResult modalResult_ = mrNone;
  bool modal_ = false, active_ = false, created_ = false, destroyed_ = false, placed_ = false;
  TWinControl* activeControl_ = nullptr;
  TCanvas canvas_;
  HDC canvasDC_ = nullptr;
};

class TForm : public TCustomForm {
 public:
  using TCustomForm::TCustomForm;
};

// The window that shows hints.
class THintWindow : public TCustomControl {
 public:
  explicit THintWindow(TComponent* owner);
  // Shows text at rect (screen coordinates).
  void ActivateHint(const RECT& rect, const std::string& text);
  void ReleaseHint();
  RECT CalcHintRect(int maxWidth, const std::string& text);

 protected:
  void CreateParams(TCreateParams& params) override;
  void Paint() override;
  void WndProc(TMessage& message) override;
};

using TShowHintEvent = std::function<void(std::string& hintStr, bool& canShow, THintInfo& hintInfo)>;
using TExceptionEvent = std::function<void(TObject* sender, const std::exception& e)>;

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  // Common controls, the start-up steps in the order they were added, the hidden window.
  void Initialize();
  void AddInitProc(std::function<void()> step) { initProcs_.push_back(std::move(step)); }
  HWND Handle();
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);
  TCustomForm* MainForm() const { return mainForm_; }

  // Creates form T owned by the application (the first becomes the main form).
  template <typename T>
  T* CreateForm() {
    auto f = TCustomForm::Make<T>(this);
    T* raw = f.release();
    if (!mainForm_) mainForm_ = raw;
    return raw;
  }
  void SetMainForm(TCustomForm* form) { mainForm_ = form; }

  // Shows the main form and runs the loop until Terminate; then frees the forms.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }
  // Handles every waiting message, then returns.
  void ProcessMessages();
  // One message, or waits for one (idle first).
  void HandleMessage();
  bool ProcessMessage(MSG& msg);

  // Reports an exception: OnException when set, else an error box without owner.
  void HandleException(const std::exception& e);
  void ShowException(const std::exception& e);
  int MessageBox(const std::string& text, const std::string& caption, UINT flags);

  bool Active() const { return active_; }
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool value);
  // Shortcuts shown after hints, "Open (Ctrl+O)".
  bool HintShortCuts = true;
  int HintPause = 500, HintHidePause = 2500, HintShortPause = 50;
  TColor HintColor = clInfoBk;
  // The long hint of the control under the mouse (OnHint fires when it changes).
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  void CancelHint();
  // Starts the hint for control from the current cursor position (as a mouse move does).
  void HintMouseMessage(TControl* control, POINT clientPos);
  void ActivateHint(POINT cursorPos);
  THintWindow* HintWindow() { return hintWindow_; }
  bool HintShowing() const { return hintShowing_; }

  TShowHintEvent OnShowHint;
  TNotifyEvent OnHint, OnIdle, OnActivate, OnDeactivate;
  TExceptionEvent OnException;
  std::function<void(MSG& msg, bool& handled)> OnMessage;
  TShortCutEvent OnShortCut;

  // HTML help of HelpFile (classlib/htmlhelp.h); false when it did not open.
  std::string HelpFile;
  bool HelpContext(int context);
  bool HelpCommand(UINT command, DWORD_PTR data);
  // The viewer's answer to command on HelpFile, owned by the main form.
  kev::THelpResult RunHelp(UINT command, DWORD_PTR data);

  // Window hooks that see the hidden window's messages first (true: handled).
  using TWindowHook = std::function<bool(TMessage& m)>;
  int HookMainWindow(TWindowHook hook);
  void UnhookMainWindow(int id);

  // A control going away: the hint forgets it.
  void ControlDestroyed(TControl* control);
  // True once for the key message whose events the loop's key stage already ran.
  bool TakePreprocessed(HWND wnd, UINT msg, WPARAM key);

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  static LRESULT CALLBACK AppWndProc(HWND, UINT, WPARAM, LPARAM);
  void Idle();
  bool IsKeyMsg(MSG& msg);
  void DoMouseMove(const MSG& msg);
  void HintTimerExpired();
  void HideHintNow();
  HWND handle_ = nullptr;
  std::string title_;
  TCustomForm* mainForm_ = nullptr;
  bool terminated_ = false, active_ = true, showHint_ = true, hintShowing_ = false;
  std::string hint_;
  THintWindow* hintWindow_ = nullptr;
  TControl* hintControl_ = nullptr;
  RECT hintCursorRect_{};
  int hintStage_ = 0;
  std::vector<std::pair<int, TWindowHook>> hooks_;
  std::vector<std::function<void()>> initProcs_;
  int nextHook_ = 1;
  struct PreprocessedKey {
    HWND wnd;
    UINT msg;
    WPARAM key;
  } preprocessed_{};
};

TApplication* Application();

struct TMonitor {
  HMONITOR Handle;
  RECT BoundsRect;
  RECT WorkareaRect;
  bool Primary;
};

class TScreen : public TObject {
 public:
  int Width() const { return GetSystemMetrics(SM_CXSCREEN); }
  int Height() const { return GetSystemMetrics(SM_CYSCREEN); }
  int PixelsPerInch() const;
  RECT WorkAreaRect() const;
  TMonitor MonitorFromPoint(POINT p) const;
  TMonitor MonitorFromRect(const RECT& r) const;
  TMonitor MonitorFromWindow(HWND wnd) const;
  int MonitorCount() const { return GetSystemMetrics(SM_CMONITORS); }

  TCursor Cursor() const { return cursor_; }
  // Applies at once and overrides every control's cursor until set back to crDefault.
  void SetCursor(TCursor cursor);
  HCURSOR Cursors(TCursor cursor) const;

  // Installed face names, sorted; cached after the first call.
  const std::vector<std::string>& Fonts();
  bool FontExists(const std::string& name);
  TFont& HintFont();
  TFont& MenuFont();
  TFont& IconFont();
  TFont& SmallCaptionFont();

  TCustomForm* ActiveForm() const { return activeForm_; }
  int FormCount() const { return static_cast<int>(forms_.size()); }
  TCustomForm* Forms(int i) const { return forms_.at(i); }
  // The control under a screen point, disabled ones included (windowless children too).
  TControl* ControlAtPos(POINT screenPoint);

 private:
  friend class TCustomForm;
  friend class TApplication;
  TCursor cursor_ = crDefault;
  std::vector<std::string> fonts_;
  bool fontsLoaded_ = false;
  std::unique_ptr<TFont> hintFont_, menuFont_, iconFont_, smallCaptionFont_;
  TCustomForm* activeForm_ = nullptr;
  std::vector<TCustomForm*> forms_;
};

TScreen* Screen();

}  // namespace cl
