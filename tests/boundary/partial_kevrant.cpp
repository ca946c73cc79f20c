// A library that has only one of the six functions the taskbar program needs.
extern "C" __declspec(dllexport) void __stdcall InitKevrant() {}
