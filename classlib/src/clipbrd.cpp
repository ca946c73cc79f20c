#include "classlib/clipbrd.h"

#include <cstring>

#include "classlib/forms.h"

namespace cl {

TClipboard* Clipboard() {
  static TClipboard* c = new TClipboard;
  return c;
}

void TClipboard::Open() {
  if (openCount_ == 0) {
    // Another program may hold it for a moment.
    bool ok = false;
    for (int i = 0; i < 10 && !ok; ++i) {
      ok = OpenClipboard(Application()->Handle()) != 0;
      if (!ok) Sleep(20);
    }
    if (!ok) throw Exception("Cannot open clipboard");
    emptied_ = false;
  }
  ++openCount_;
}

void TClipboard::Close() {
  if (openCount_ == 0) return;
  if (--openCount_ == 0) CloseClipboard();
}

void TClipboard::Clear() {
  Open();
  EmptyClipboard();
  emptied_ = true;
  Close();
}

bool TClipboard::HasFormat(UINT format) const { return IsClipboardFormatAvailable(format) != 0; }

std::string TClipboard::AsText() {
  Open();
  struct C {
    TClipboard* c;
    ~C() { c->Close(); }
  } closer{this};
  HANDLE h = GetClipboardData(CF_TEXT);
  if (!h) return {};
  const char* p = static_cast<const char*>(GlobalLock(h));
  if (!p) return {};
  size_t limit = GlobalSize(h);
  size_t n = strnlen(p, limit);
  std::string s(p, n);
  GlobalUnlock(h);
  return s;
}

void TClipboard::SetAsText(const std::string& text) {
  HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1);
  if (!g) throw EOutOfResources("Out of memory");
  char* p = static_cast<char*>(GlobalLock(g));
  std::memcpy(p, text.c_str(), text.size() + 1);
  GlobalUnlock(g);
  SetAsHandle(CF_TEXT, g);
}

HANDLE TClipboard::GetAsHandle(UINT format) {
  Open();
  HANDLE h = GetClipboardData(format);
  Close();
  return h;
}

void TClipboard::SetAsHandle(UINT format, HANDLE data) {
  Open();
  struct C {
    TClipboard* c;
    ~C() { c->Close(); }
  } closer{this};
  if (!emptied_) {
    EmptyClipboard();
    emptied_ = true;
  }
  if (!SetClipboardData(format, data)) {
    GlobalFree(data);
    throw Exception("Cannot set clipboard data");
  }
}

void TClipboard::Assign(TGraphic& graphic) {
  UINT format = 0;
  HANDLE data = nullptr;
  HPALETTE palette = nullptr;
  graphic.SaveToClipboardFormat(format, data, palette);
  Open();
  struct C {
    TClipboard* c;
    ~C() { c->Close(); }
  } closer{this};
  SetAsHandle(format, data);
  if (palette) SetClipboardData(CF_PALETTE, palette);
}

}  // namespace cl
