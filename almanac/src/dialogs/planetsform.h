// TPlanetsForm: the library's planet lines for the current day, group headers set apart.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "classlib/forms.h"
#include "classlib/grids.h"
#include "classlib/stdctrls.h"

namespace orvia {

// A line naming a group ("... Stars", "... Seen") rather than a planet.
bool IsPlanetGroupHeader(std::string_view line);
// Background of a planet line: light yellow for a group header, light pink otherwise.
unsigned PlanetLineBackground(std::string_view line);
// The library's planet lines for its current day; the count it gives is clamped to 0..25.
std::vector<std::string> LibraryPlanetLines();

class TPlanetsForm : public cl::TForm {
 public:
  TPlanetsForm(cl::TComponent* owner, const std::vector<std::string>& lines);
  cl::TStringGrid* PlanetGrid = nullptr;
  cl::TButton* OkBtn = nullptr;

 protected:
  void ReadFormData() override;

 private:
  void DrawCell(int row, RECT rect);
  std::vector<std::string> lines_;
};

void RunPlanetsDialog(cl::TComponent* owner, const std::vector<std::string>& lines);

}  // namespace orvia
