#pragma once

#include "platform/ui/layout/layout_interfaces.h"
#include "platform/ui/ui_behaviour.h"

namespace platform {

// Overrides the sizes layout reads for its object (negative: no say), or takes it out of its
// parent group's layout.
class LayoutElement final : public UiBehaviour, public LayoutSource {
 public:
  bool ignoreLayout() const override { return ignore_layout_; }
  void SetIgnoreLayout(bool value) { ignore_layout_ = value; }
  float minWidth() const override { return min_[0]; }
  void SetMinWidth(float value) { min_[0] = value; }
  float minHeight() const override { return min_[1]; }
  void SetMinHeight(float value) { min_[1] = value; }
  float preferredWidth() const override { return preferred_[0]; }
  void SetPreferredWidth(float value) { preferred_[0] = value; }
  float preferredHeight() const override { return preferred_[1]; }
  void SetPreferredHeight(float value) { preferred_[1] = value; }
  float flexibleWidth() const override { return flexible_[0]; }
  void SetFlexibleWidth(float value) { flexible_[0] = value; }
  float flexibleHeight() const override { return flexible_[1]; }
  void SetFlexibleHeight(float value) { flexible_[1] = value; }
  int layoutPriority() const override { return priority_; }
  void SetLayoutPriority(int value) { priority_ = value; }

  void CollectUiParts(UiParts& parts) override { parts.AddSource(this); }

 private:
  bool ignore_layout_ = false;
  float min_[2] = {-1, -1};
  float preferred_[2] = {-1, -1};
  float flexible_[2] = {-1, -1};
  int priority_ = 1;
};

// Sizes its own rectangle to its layout sizes (a list that grows with its items, a label that
// fits its text), per axis.
class ContentSizeFitter final : public UiBehaviour, public LayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit() const { return fit_[0]; }
  void SetHorizontalFit(FitMode value) { fit_[0] = value; }
  FitMode verticalFit() const { return fit_[1]; }
  void SetVerticalFit(FitMode value) { fit_[1] = value; }

  void SetLayoutHorizontal(LayoutPass& pass) override { Fit(pass, 0); }
  void SetLayoutVertical(LayoutPass& pass) override { Fit(pass, 1); }
  bool controlsOwnSize() const override { return true; }
  void CollectUiParts(UiParts& parts) override { parts.AddController(this); }

 private:
  void Fit(LayoutPass& pass, int axis);
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace platform
