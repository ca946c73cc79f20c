// The states the main window's menus take as they open, by page, over the framework's items.
#pragma once

#include <cstdint>

#include "framework_items.h"
#include "transfer/handheldcmd.h"

namespace orvia {

// Print1: every page but the front cover.
void FileMenuStates(uint8_t page, TFrameworkItems& items);
// Copy1's caption and state, CopyPoemLore1's state.
void EditMenuStates(uint8_t page, TFrameworkItems& items);
// The verse commands by page; CenterWindowinScreen1 unless the window is centred already.
void ViewMenuStates(uint8_t page, bool windowCentred, TFrameworkItems& items);
// The seasons and cycles captions with the library's year; the current page's item checked.
void AlmanackMenuStates(uint8_t page, int year, TFrameworkItems& items);
// The sign item's caption and state: the Moon's sign on pages 1, 2 and 6, the Sun's on page 4.
void NowMenuStates(uint8_t page, TFrameworkItems& items);
// The year calendar's caption with the library's year.
void ReferenceMenuStates(int year, TFrameworkItems& items);
// The device items only while a device answers (handheldcmd.h's Pocket1Click).
void PocketMenuStates(const TPocketMenuState& state, TFrameworkItems& items);
// The context menu: the citation mark, and the verse items on the pages with a verse.
void PopupMenuStates(uint8_t page, bool showCitation, TFrameworkItems& items);

}  // namespace orvia
