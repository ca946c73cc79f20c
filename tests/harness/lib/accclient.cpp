#include "accclient.h"

#include <cstdio>

#include "winharness.h"

namespace harness {

namespace {

const IID kIIDAccessible = {0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

VARIANT Self() {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = CHILDID_SELF;
  return v;
}

std::string Narrow(BSTR b) {
  if (!b) return std::string();
  int len = static_cast<int>(SysStringLen(b));
  int n = WideCharToMultiByte(CP_ACP, 0, b, len, nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, 0, b, len, s.data(), n, nullptr, nullptr);
  SysFreeString(b);
  return s;
}

TAccRef FromDispatch(IDispatch* d) {
  if (!d) return TAccRef();
  IAccessible* a = nullptr;
  d->QueryInterface(kIIDAccessible, reinterpret_cast<void**>(&a));
  d->Release();
  return TAccRef(a);
}

bool NameMatches(const std::string& name, const std::string& wanted) {
  return name == wanted || name.substr(0, name.find('\t')) == wanted;
}

void Dump(IAccessible* o, int depth, int maxDepth, std::string& out) {
  TAccInfo i = AccRead(o);
  std::string name;
  for (char c : i.Name) name += c == '\t' ? std::string("\\t") : std::string(1, c);
  char line[512];
  std::snprintf(line, sizeof line, "%*s%ld %08lx %ld %ld %ld %ld %s [%s]\n", depth * 2, "", i.Role,
                static_cast<unsigned long>(i.State), i.Left, i.Top, i.Width, i.Height, name.c_str(),
                i.DefaultAction.c_str());
  out += line;
  if (depth >= maxDepth) return;
  for (TAccRef& c : AccChildren(o)) Dump(c.Get(), depth + 1, maxDepth, out);
}

}  // namespace

TAccRef AccFromWindow(HWND wnd) {
  void* p = nullptr;
  if (FAILED(AccessibleObjectFromWindow(wnd, static_cast<DWORD>(OBJID_CLIENT), kIIDAccessible, &p))) return TAccRef();
  return TAccRef(static_cast<IAccessible*>(p));
}

TAccInfo AccRead(IAccessible* o) {
  TAccInfo info;
  if (!o) return info;
  VARIANT self = Self();
  BSTR b = nullptr;
  info.NameResult = o->get_accName(self, &b);
  info.Name = Narrow(b);
  b = nullptr;
  if (o->get_accDefaultAction(self, &b) == S_OK) info.DefaultAction = Narrow(b);
  b = nullptr;
  if (o->get_accKeyboardShortcut(self, &b) == S_OK) info.Shortcut = Narrow(b);
  VARIANT v;
  VariantInit(&v);
  if (o->get_accRole(self, &v) == S_OK && v.vt == VT_I4) info.Role = v.lVal;
  VariantClear(&v);
  if (o->get_accState(self, &v) == S_OK && v.vt == VT_I4) info.State = v.lVal;
  VariantClear(&v);
  o->get_accChildCount(&info.ChildCount);
  o->accLocation(&info.Left, &info.Top, &info.Width, &info.Height, self);
  return info;
}

std::vector<TAccRef> AccChildren(IAccessible* o) {
  std::vector<TAccRef> children;
  long count = 0;
  if (!o || FAILED(o->get_accChildCount(&count))) return children;
  for (long n = 1; n <= count; ++n) {
    VARIANT id;
    VariantInit(&id);
    id.vt = VT_I4;
    id.lVal = n;
    IDispatch* d = nullptr;
    if (o->get_accChild(id, &d) == S_OK)
      if (TAccRef c = FromDispatch(d)) children.push_back(std::move(c));
  }
  return children;
}

TAccRef AccFind(IAccessible* root, const std::string& name, int maxDepth) {
  if (!root || maxDepth <= 0) return TAccRef();
  std::vector<TAccRef> children = AccChildren(root);
  for (TAccRef& c : children)
    if (NameMatches(AccRead(c.Get()).Name, name)) return std::move(c);
  for (TAccRef& c : children)
    if (TAccRef found = AccFind(c.Get(), name, maxDepth - 1)) return found;
  return TAccRef();
}

HRESULT AccDoDefaultAction(IAccessible* o) { return o ? o->accDoDefaultAction(Self()) : E_POINTER; }

bool AccClick(IAccessible* o) {
  TAccInfo i = AccRead(o);
  if (i.Width <= 0 || i.Height <= 0) return false;
  ClickAt(POINT{i.Left + i.Width / 2, i.Top + i.Height / 2});
  return true;
}

std::string AccDump(IAccessible* o, int maxDepth) {
  std::string out;
  if (o) Dump(o, 0, maxDepth, out);
  return out;
}

}  // namespace harness
