// Controls and windowed controls: bounds, alignment, visibility, colour and font with their parent
// variants, hints, mouse and key events, windows created on demand with one message path
// (WndProc -> handler -> DefaultHandler), and windowless controls painted by their parent.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classlib/component.h"
#include "classlib/graphics.h"

namespace cl {

class TWinControl;
class TCustomForm;
class TBasicAction;
class TControlActionLink;

struct TMessage {
  UINT Msg;
  WPARAM WParam;
  LPARAM LParam;
  LRESULT Result;
};

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = unsigned;

enum : unsigned {
  csAcceptsControls = 1,
  csCaptureMouse = 2,
  csClickEvents = 8,
  csFramed = 16,
  csSetCaption = 32,
  csOpaque = 64,
  csDoubleClicks = 128,
  csMenuEvents = 0x10000,
};
using TControlStyle = unsigned;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

using TCursor = int;
enum : TCursor {
  crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSizeNESW = -6, crSizeNS = -7,
  crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10, crHourGlass = -11, crNo = -18, crAppStart = -19,
  crHelp = -20, crHandPoint = -21, crSizeAll = -22,
};

using TMouseEvent = std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;
using TKeyEvent = std::function<void(TObject* sender, WORD& key, TShiftState shift)>;
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;
using TContextPopupEvent = std::function<void(TObject* sender, POINT mousePos, bool& handled)>;
using TMouseWheelUpDownEvent = std::function<void(TObject* sender, TShiftState shift, POINT mousePos, bool& handled)>;

class TControl;

// What a hint shows; a control may change it in HintShow, the application's OnShowHint after.
struct THintInfo {
  TControl* HintControl = nullptr;
  POINT HintPos{};        // screen
  int HintMaxWidth = 0;
  TColor HintColor = clInfoBk;
  RECT CursorRect{};      // client coordinates of HintControl
  POINT CursorPos{};      // client coordinates of HintControl
  int ReshowTimeout = 0;
  int HideTimeout = 0;
  std::string HintStr;
};

// A context menu a control can carry; the menus themselves live elsewhere.
class TCustomPopupMenu : public TComponent {
 public:
  using TComponent::TComponent;
  // Opens at screen point (x, y).
  virtual void Popup(int x, int y) = 0;
  // A shortcut key of one of its items runs that item.
  virtual bool IsShortCut(const MSG& msg) { return false; }
  bool AutoPopup = true;
  TComponent* PopupComponent = nullptr;
  // Where the last context-menu request put it (screen).
  POINT PopupPoint{-1, -1};
  // Which edge goes at the point: 0 left, 1 right, 2 centred.
  enum TPopupAlignment : int { paLeft = 0, paRight = 1, paCenter = 2 };
  TPopupAlignment Alignment = paLeft;
  // The button that chooses an item besides the left one.
  enum TTrackButton : int { tbRightButton = 0, tbLeftButton = 1 };
  TTrackButton TrackButton = tbRightButton;
  TNotifyEvent OnPopup;
  // The menu is about to open: fires OnPopup.
  virtual void DoPopup(TObject* sender) {
    if (OnPopup) OnPopup(sender);
  }
};

TShiftState KeysToShiftState(WPARAM keys);
TShiftState KeyboardShiftState();
// Whether a key is down: the thread's key state, or the keyboard's own for a key that went down
// before this thread could see it (held while the program starts).
bool KeyHeldDown(int vk);

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  virtual void SetBounds(int left, int top, int width, int height);
  RECT BoundsRect() const { return RECT{left_, top_, left_ + width_, top_ + height_}; }
  void SetBoundsRect(const RECT& r) { SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top); }
  virtual RECT ClientRect();
  int ClientWidth() { return ClientRect().right; }
  int ClientHeight() { return ClientRect().bottom; }
  virtual void SetClientSize(int width, int height);
  void SetClientWidth(int w) { SetClientSize(w, ClientHeight()); }
  void SetClientHeight(int h) { SetClientSize(ClientWidth(), h); }
  // Screen position of the client area's origin.
  virtual POINT ClientOrigin();
  POINT ClientToScreen(POINT p);
  POINT ScreenToClient(POINT p);

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible with every parent visible.
  virtual bool Showing() const;
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);
  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);
  TAnchors Anchors = akLeft | akTop;

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool value);
  TFont& Font() { return font_; }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool value);
  const std::string& Caption() const { return text_; }
  void SetCaption(const std::string& text) { SetText(text); }
  virtual std::string GetText() const { return text_; }
  virtual void SetText(const std::string& text);

  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint) { hint_ = hint; }
  // The effective flag (the parent's while ParentShowHint).
  bool ShowHint() const;
  void SetShowHint(bool value);
  bool ParentShowHint() const { return parentShowHint_; }
  void SetParentShowHint(bool value) { parentShowHint_ = value; }
  TCustomPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TCustomPopupMenu* menu);
  TCursor Cursor = crDefault;
  TControlStyle ControlStyle = csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;

  TNotifyEvent OnClick, OnDblClick, OnResize, OnMouseEnter, OnMouseLeave;
  TMouseEvent OnMouseDown, OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TContextPopupEvent OnContextPopup;

  virtual void Click();
  virtual void DblClick();
  // The action the control follows (caption, enabled, hint, visible; a click runs it).
  TBasicAction* Action() const;
  void SetAction(TBasicAction* action);
  TControlActionLink* ActionLink() const { return actionLink_.get(); }
  virtual void ActionChange(TObject* sender, bool checkDefaults);
  virtual void Invalidate();
  void InvalidateRect(const RECT& r);
  virtual void Repaint();
  virtual void Update();
  void BringToFront();
  void SendToBack();
  // A direct call of the message path.
  LRESULT Perform(UINT msg, WPARAM wparam = 0, LPARAM lparam = 0);
  virtual void WndProc(TMessage& message);
  virtual void DefaultHandler(TMessage& message) {}
  bool MouseInControl() const { return mouseInControl_; }

  // Painting of a windowless control onto its parent's context (client origin at the control).
  virtual void PaintControl(HDC dc) {}

  void Loaded() override;
  TComponent* GetParentComponent() const override;
  bool HasParent() const override { return true; }
  void SetParentComponent(TComponent* parent) override;

  // Notifications, as virtual calls.
  virtual void VisibleChanged();
  virtual void EnabledChanged();
  virtual void ColorChanged();
  // A parent's colour change; colour, when given, is taken instead of the parent's Color().
  virtual void ParentColorChanged(const TColor* colour = nullptr);
  virtual void FontChanged();
  virtual void ParentFontChanged();
  virtual void TextChanged();
  virtual void ShowHintChanged() {}
  virtual void HintShow(THintInfo& info) {}
  virtual void MouseEnter();
  virtual void MouseLeave();
  virtual void SysColorChange() {}
  // The application's idle update of every showing control: a control with an action updates it.
  virtual void InitiateAction();

 protected:
  friend class TWinControl;
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void Resize();
  virtual void DoContextPopup(POINT mousePos, bool& handled);
  // The parent lays out its children again (called when Align, size or visibility changes).
  void RequestAlign();
  void Notification(TComponent* component, TOperation operation) override;
  void BeforeDestruction() override;
  // Stores bounds reported by the window without moving it.
  void UpdateBoundsRect(const RECT& r);

  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  std::string text_;

 private:
  void SetFontFromParent();
  TWinControl* parent_ = nullptr;
  TAlign align_ = TAlign::alNone;
  TColor color_ = clWindow;
  bool parentColor_ = false, parentFont_ = true, parentShowHint_ = true, showHint_ = false;
  bool updatingFromParent_ = false;
  bool mouseInControl_ = false;
  bool mouseDown_ = false;
  std::string hint_;
  TFont font_;
  TCustomPopupMenu* popupMenu_ = nullptr;
  std::unique_ptr<TControlActionLink> actionLink_;
};

// A windowless control with a canvas bound to its parent's context while it paints.
class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* owner);
  TCanvas& Canvas() { return canvas_; }
  void PaintControl(HDC dc) override;

 protected:
  virtual void Paint() {}

 private:
  TCanvas canvas_;
};

struct TCreateParams {
  std::string Caption;
  DWORD Style = 0, ExStyle = 0;
  int X = 0, Y = 0, Width = 0, Height = 0;
  HWND WndParent = nullptr;
  void* Param = nullptr;
  WNDCLASSA WindowClass{};
  std::string WinClassName;
};

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  HWND Handle();
  bool HandleAllocated() const { return handle_ != nullptr; }
  void HandleNeeded();
  void DestroyHandle();
  // Destroys the window and makes it again with new creation parameters.
  void RecreateWnd();
  static TWinControl* FromHandle(HWND wnd);
  // The control of wnd or of its nearest parent window that has one.
  static TWinControl* FindControl(HWND wnd);

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const { return controls_.at(index); }
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  // The topmost visible child at p (client coordinates); windowed children only when asked.
  TControl* ControlAtPos(POINT p, bool allowDisabled, bool allowWinControls = false);

  virtual void AlignControls(TControl* control, RECT& rect);
  void Realign();
  void DisableAlign() { ++alignLevel_; }
  void EnableAlign();
  virtual void ControlListChange(TControl* control, bool inserting) {}

  bool DoubleBuffered = false;
  bool TabStop = false;
  int TabOrder = 0;
  virtual bool CanFocus();
  virtual void SetFocus();
  bool Focused();

  TKeyEvent OnKeyDown, OnKeyUp;
  TKeyPressEvent OnKeyPress;
  TNotifyEvent OnEnter, OnExit;
  TMouseWheelUpDownEvent OnMouseWheelUp, OnMouseWheelDown;

  void SetBounds(int left, int top, int width, int height) override;
  RECT ClientRect() override;
  void SetClientSize(int width, int height) override;
  POINT ClientOrigin() override;
  bool Showing() const override;
  void SetText(const std::string& text) override;
  std::string GetText() const override;
  void Invalidate() override;
  void Update() override;
  void WndProc(TMessage& message) override;
  void DefaultHandler(TMessage& message) override;
  void VisibleChanged() override;
  void EnabledChanged() override;
  void FontChanged() override;
  void ColorChanged() override;
  // A parent-colour change carrying colour to every child control.
  void SendParentColour(TColor colour);

  // Key events with the form's key preview first; true when the key was consumed (set to 0).
  bool DoKeyDown(WORD& key, TShiftState shift);
  bool DoKeyPress(char& key);
  // Whether the control uses the key itself instead of dialog navigation.
  virtual bool WantsKey(WORD key);
  // Enter, Esc and Alt offered to every control of a form (default and cancel buttons, a menu
  // bar's underlines); true: used.
  virtual bool HandleDialogKey(WORD key, TShiftState shift);
  // A system character (Alt with a key) the focused control did not use, offered to every control
  // of the form until one answers (accelerators); true: used.
  virtual bool HandleDialogChar(char key, TShiftState shift);
  // The controls the form's Tab walk visits in and below this one, in order (children by
  // TabOrder, each followed by its own list).
  virtual void GetTabOrderList(std::vector<TWinControl*>& list);
  void Loaded() override;

  // Paints the client area (and windowless children) into dc at (x, y).
  void PaintTo(HDC dc, int x, int y);

  // Notifications the parent window reflects to its child.
  virtual bool CNCommand(WORD code) { return false; }
  virtual bool CNNotify(NMHDR* header, LRESULT& result) { return false; }
  virtual HBRUSH CNCtlColor(HDC dc);
  virtual void CNScroll(WORD code, int pos) {}
  virtual bool CNDrawItem(DRAWITEMSTRUCT* item) { return false; }
  virtual bool CNMeasureItem(MEASUREITEMSTRUCT* item) { return false; }

 protected:
  virtual void CreateParams(TCreateParams& params);
  // Makes params a superclass of a system window class (BUTTON, EDIT, ...).
  void CreateSubClass(TCreateParams& params, const char* className);
  virtual void CreateWnd();
  virtual void DestroyWnd();
  // After the window exists (children are created here).
  virtual void CreateHandleDone() {}
  virtual void ShowingChanged();
  virtual void PaintWindow(HDC dc);
  void PaintControls(HDC dc, const RECT& clip);
  virtual void KeyDown(WORD& key, TShiftState shift);
  virtual void KeyUp(WORD& key, TShiftState shift);
  virtual void KeyPress(char& key);
  virtual bool DoMouseWheel(TShiftState shift, int delta, POINT pos);
  void BeforeDestruction() override;
  HBRUSH ColorBrush();

 private:
  friend LRESULT CALLBACK ControlWndProc(HWND, UINT, WPARAM, LPARAM);
  friend class TApplication;
  friend class TControl;
  void PaintHandler();
  // WndProc's message families; each returns true when it answered the message (m.Result set)
  // and the default handler is not to run.
  bool PaintMessage(TMessage& m);
  bool ChildNotification(TMessage& m);
  bool FocusMessage(TMessage& m);
  bool KeyMessage(TMessage& m);
  bool MouseMessage(TMessage& m);
  bool WindowMessage(TMessage& m);
  void RouteMouse(TMessage& m);
  void UpdateHover(TControl* now);
  void AnchorChildren(int oldWidth, int oldHeight);
  void CreateChildHandles();
  HWND handle_ = nullptr;
  WNDPROC defWndProc_ = DefWindowProcA;
  std::vector<TControl*> controls_;
  TControl* captureControl_ = nullptr;
  TControl* hoverControl_ = nullptr;
  int alignLevel_ = 0;
  bool alignPending_ = false;
  bool tracking_ = false;
  int lastClientW_ = -1, lastClientH_ = -1;
  HBRUSH brush_ = nullptr;
  TColor brushColor_ = clNone;
};

// A windowed control that paints itself on a canvas.
class TCustomControl : public TWinControl {
 public:
  explicit TCustomControl(TComponent* owner);
  TCanvas& Canvas() { return canvas_; }

 protected:
  virtual void Paint() {}
  void PaintWindow(HDC dc) override;

 private:
  TCanvas canvas_;
};

// The outermost form of control, or nullptr.
TCustomForm* GetParentForm(TControl* control);

// The window procedure of every control window; exceptions go to the application.
LRESULT CALLBACK ControlWndProc(HWND wnd, UINT msg, WPARAM wparam, LPARAM lparam);

// Reports an exception caught at a window procedure, hook or thread boundary.
void HandleBoundaryException();

}  // namespace cl
