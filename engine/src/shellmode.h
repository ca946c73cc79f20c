#pragma once

namespace kev {

// True when the shell opens items with a single click (double click in web view is off).
bool ShellInSingleClickMode();

}  // namespace kev
