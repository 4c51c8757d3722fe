/*
 * Applies a fit mode on one axis: the pass's current node is measured and given its min or
 * preferred size, or left as it is.
 */
#include "platform/ui/layout/layout_element.h"

#include "platform/ui/layout/layout_pass.h"

namespace platform {

void ContentSizeFitter::Fit(LayoutPass& pass, int axis) {
  switch (fit_[axis]) {
    case FitMode::Unconstrained:
      return;
    case FitMode::MinSize:
      pass.SetOwnSize(axis, pass.MinSize(pass.current(), axis));
      return;
    case FitMode::PreferredSize:
      pass.SetOwnSize(axis, pass.PreferredSize(pass.current(), axis));
      return;
  }
}

}  // namespace platform
