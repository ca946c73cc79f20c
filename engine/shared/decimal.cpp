#include "decimal.h"

namespace kev {

bool ParseDecimalInt(std::string_view t, int32_t& value) {
  size_t i = 0, n = t.size();
  while (i < n && (t[i] == ' ' || t[i] == '\t')) ++i;
  bool neg = false;
  if (i < n && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
  size_t start = i;
  int64_t v = 0;
  while (i < n && t[i] >= '0' && t[i] <= '9') {
    v = v * 10 + (t[i++] - '0');
    if (v > 2147483648LL) return false;
  }
  if (i == start) return false;
  while (i < n && (t[i] == ' ' || t[i] == '\t')) ++i;
  if (i != n) return false;
  if (neg) v = -v;
  if (v > INT32_MAX || v < INT32_MIN) return false;
  value = static_cast<int32_t>(v);
  return true;
}

}  // namespace kev
