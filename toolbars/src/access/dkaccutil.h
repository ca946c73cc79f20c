// What the two accessibility objects share: the guard around every method, the child check and
// the conversions into COM's strings and variants.
#pragma once

#include <windows.h>
#include <oleacc.h>

#include <string>

namespace dk {

class TDkBaseAccObject;

// Runs a method's body; anything raised inside answers E_UNEXPECTED.
template <class F>
HRESULT AccGuard(F&& body) {
  try {
    return body();
  } catch (...) {
    return E_UNEXPECTED;
  }
}

// A detached object: E_FAIL; a child that is not the 4-byte integer 0: E_INVALIDARG.
inline HRESULT AccCheckSelf(bool attached, const VARIANT& child) {
  if (!attached) return E_FAIL;
  if (child.vt != VT_I4 || child.lVal != CHILDID_SELF) return E_INVALIDARG;
  return S_OK;
}

// The answers for what the objects never tell or do: empty and S_FALSE.
inline HRESULT AccNoText(bool attached, const VARIANT& child, BSTR* out) {
  return AccGuard([&]() -> HRESULT {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    HRESULT hr = AccCheckSelf(attached, child);
    return hr != S_OK ? hr : S_FALSE;
  });
}
inline HRESULT AccNoTopic(bool attached, BSTR* file, const VARIANT& child, long* topic) {
  if (!topic) return E_INVALIDARG;
  *topic = 0;
  return AccNoText(attached, child, file);
}
inline HRESULT AccNoChild(bool attached, VARIANT* out) {
  if (!out) return E_INVALIDARG;
  VariantInit(out);
  return attached ? S_FALSE : E_FAIL;
}
inline HRESULT AccNoAction(bool attached, const VARIANT& child) {
  HRESULT hr = AccCheckSelf(attached, child);
  return hr != S_OK ? hr : S_FALSE;
}

// A text of the program's code page as a new string; S_OK.
HRESULT AccString(const std::string& text, BSTR* out);
// The "no information" answer for a string.
inline HRESULT AccNoString(BSTR* out) {
  *out = nullptr;
  return S_FALSE;
}
inline void AccEmpty(VARIANT* v) { VariantInit(v); }
inline void AccInt(VARIANT* v, long value) {
  VariantInit(v);
  v->vt = VT_I4;
  v->lVal = value;
}
// A dispatch variant holding one more reference to object (nullptr: empty, and false).
bool AccDispatch(VARIANT* v, TDkBaseAccObject* object);
// One more reference to object as a dispatch interface.
IDispatch* AccAsDispatch(TDkBaseAccObject* object);

}  // namespace dk
