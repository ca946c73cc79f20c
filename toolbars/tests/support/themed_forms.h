// The test forms built of the themed classes: dock, toolbar, popup menu, items and separator.
#pragma once

#include "support/toolbar_forms.h"
#include "themed/dkxdock.h"
#include "themed/dkxitem.h"
#include "themed/dkxpopup.h"
#include "themed/dkxtoolbar.h"

namespace dktest {

inline TFormClasses ThemedFormClasses() {
  TFormClasses c;
  c.Dock = [](cl::TComponent* o) -> dk::TDkDock* { return new dk::TDkxDock(o); };
  c.Toolbar = [](cl::TComponent* o) -> dk::TDkCustomToolbar* { return new dk::TDkxToolbar(o); };
  c.PopupMenu = [](cl::TComponent* o) -> dk::TDkPopupMenu* { return new dk::TDkxPopupMenu(o); };
  c.Item = [](cl::TComponent* o, const char* caption, bool submenu) -> dk::TDkCustomItem* {
    dk::TDkCustomItem* item =
        submenu ? static_cast<dk::TDkCustomItem*>(new dk::TDkxSubmenuItem(o)) : new dk::TDkxItem(o);
    item->SetCaption(caption);
    return item;
  };
  c.Separator = [](cl::TComponent* o) -> dk::TDkCustomItem* { return new dk::TDkxSeparatorItem(o); };
  return c;
}

}  // namespace dktest
