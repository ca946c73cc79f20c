// Form data of the main window: its properties, timers and handlers. The menu bar, docks,
// toolbars, context menu and status bar belong to the toolbar framework and are not here.
#include "orviaform.h"
#include "pages/pictureres.h"

void TOrviaForm::ReadFormData() {
  SetName("OrviaForm");
  SetCaption("Veltrane");
  SetBounds(0, 0, orvia::kDefaultWidth, orvia::kDefaultHeight);
  SetColor(4194304);
  SetAlphaBlend(true);
  SetAlphaBlendValue(0);
  KeyPreview = true;
  SetShowHint(true);
  ScreenSnap = true;

  PagePictures = std::make_unique<orvia::TPagePictures>();
  orvia::LoadStartPictures(*PagePictures);
  ToolbarIcons = std::make_unique<orvia::TToolbarIconSets>();
  orvia::LoadToolbarIconSets(*ToolbarIcons);

  HeartbeatTimer = new cl::TTimer(this);
  HeartbeatTimer->SetName("HeartbeatTimer");
  HeartbeatTimer->SetEnabled(false);
  HeartbeatTimer->SetInterval(60000);
  HeartbeatTimer->OnTimer = [this](cl::TObject* s) { HeartbeatTimerTimer(s); };

  OneShotFadeInTimer = new cl::TTimer(this);
  OneShotFadeInTimer->SetName("OneShotFadeInTimer");
  OneShotFadeInTimer->SetEnabled(false);
  OneShotFadeInTimer->SetInterval(1);
  OneShotFadeInTimer->OnTimer = [this](cl::TObject* s) { OneShotFadeInTimerTimer(s); };

  OnCreate = [this](cl::TObject* s) { FormCreate(s); };
  OnShow = [this](cl::TObject* s) { FormShow(s); };
  OnResize = [this](cl::TObject* s) { FormResize(s); };
  OnPaint = [this](cl::TObject* s) { FormPaint(s); };
  OnCloseQuery = [this](cl::TObject* s, bool& can) { FormCloseQuery(s, can); };
  OnDestroy = [this](cl::TObject* s) { FormDestroy(s); };
  OnClick = [this](cl::TObject* s) { FormClick(s); };
  OnDblClick = [this](cl::TObject* s) { FormDblClick(s); };
  OnKeyPress = [this](cl::TObject* s, char& key) { FormKeyPress(s, key); };
  OnMouseWheelUp = [this](cl::TObject* s, cl::TShiftState shift, POINT p, bool& handled) {
    FormMouseWheelUp(s, shift, p, handled);
  };
  OnMouseWheelDown = OnMouseWheelUp;
}
