// The clipboard: 8-bit text (CF_TEXT, Windows-1252) and graphics by their clipboard format.
#pragma once

#include <windows.h>

#include <string>

#include "classlib/graphics.h"

namespace cl {

class TClipboard : public TObject {
 public:
  // Nested opens share one open clipboard.
  void Open();
  void Close();
  void Clear();
  bool HasFormat(UINT format) const;
  // Empty when there is no text.
  std::string AsText();
  void SetAsText(const std::string& text);
  HANDLE GetAsHandle(UINT format);
  // The clipboard owns data afterwards.
  void SetAsHandle(UINT format, HANDLE data);
  void Assign(TGraphic& graphic);

 private:
  int openCount_ = 0;
  bool emptied_ = false;
};

TClipboard* Clipboard();

}  // namespace cl
