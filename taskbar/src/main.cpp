// Veltrane: the Moon's phase and sign as icons in the notification area.
#include <windows.h>

#include "veltrane.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) { return veltrane::RunVeltrane(instance); }
