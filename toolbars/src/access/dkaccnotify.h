// Raising accessibility events: the system's event notification of user32, bound once at run
// time; nothing happens while it is not bound.
#pragma once

#include <windows.h>

namespace dk {

// Accessibility events the framework raises.
enum : DWORD {
  kAccEventMenuStart = 4,       // a menu run began
  kAccEventMenuEnd = 5,         // it ended
  kAccEventPopupStart = 6,      // a popup menu appeared
  kAccEventPopupEnd = 7,        // it went
  kAccEventFocus = 0x8005,      // the focused object changed
};
// Object id of a window's client area.
constexpr LONG kAccClientObject = -4;

// Raises event for the object (objectId, childId) of wnd through the system's notification.
void NotifyAccEvent(DWORD event, HWND wnd, LONG objectId, LONG childId);
// Whether the notification is bound (binding it on first use).
bool AccNotifyBound();
// Frees the library and forgets the binding (shut-down; tests bind again).
void ForgetAccNotify();

}  // namespace dk
