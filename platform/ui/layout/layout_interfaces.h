#pragma once

namespace platform {

class LayoutPass;

// Something that tells layout how big its object wants to be: min, preferred and flexible
// sizes per axis, in canvas units (negative: no say). Among the sources on one object the
// highest layoutPriority speaks; at equal priority the largest value wins.
class LayoutSource {
 public:
  virtual ~LayoutSource() = default;
  // Called bottom-up before the sizes are read: children before parents, the horizontal
  // pass before any width is set, the vertical pass after every width is set.
  virtual void CalculateLayoutInputHorizontal(LayoutPass& /*pass*/) {}
  virtual void CalculateLayoutInputVertical(LayoutPass& /*pass*/) {}
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  virtual int layoutPriority() const { return 0; }
  // True for an element that its parent's layout group leaves alone.
  virtual bool ignoreLayout() const { return false; }
};

// Something that sets rectangles: a layout group its children's, a size fitter its own. Called
// top-down, parents before children, widths first; on one object the self controllers first.
class LayoutController {
 public:
  virtual ~LayoutController() = default;
  virtual void SetLayoutHorizontal(LayoutPass& pass) = 0;
  virtual void SetLayoutVertical(LayoutPass& pass) = 0;
  virtual bool controlsOwnSize() const { return false; }
};

}  // namespace platform
