/*
 * Feeds the board's discovered share to a slider and a label, either of which may be missing.
 */
#include "sudoku/widgets/yv_grid_progress.h"

#include <fmt/format.h>

#include "platform/core/math.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "sudoku/board/yv_main_grid.h"

namespace hub {

float YV_GridProgress::GetDiscoveredPercent() const {
  const YV_MainGrid* grid = YV_MainGrid::instance.Get();
  return grid == nullptr ? 0.0f : grid->board().GetDiscoveredPercent();
}

void YV_GridProgress::SetProgress() {
  const float percent = GetDiscoveredPercent();
  // With 45 percent discovered the slider gets 0.45 and the label reads "45 %"; WithoutNotify
  // keeps the slider's change listeners quiet.
  if (platform::Slider* slider = _slider.Get()) slider->SetValueWithoutNotify(percent / 100.0f);
  if (platform::Text* text = _text.Get()) {
    text->SetText(fmt::format("{} %", platform::Mathf::RoundToInt(percent)));
  }
}

}  // namespace hub
