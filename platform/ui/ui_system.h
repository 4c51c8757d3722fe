#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/event_system.h"
#include "platform/ui/renderer.h"
#include "platform/ui/ui_tree.h"

namespace platform {

class Canvas;
class UiPainter;
struct Damage;

// The UI of one engine. In the input step it lays out every active canvas and dispatches the
// frame's pointer events (EventSystem); in the render step, with a renderer attached, it lays
// out and draws every canvas and presents what changed (nothing when nothing did): world canvases
// first, then screen-space ones (the order Canvas gives); within a canvas in hierarchy order,
// children over their parents, later siblings over earlier ones. The main camera's background
// colour clears the frame; without a main camera, clearColor does.
class UiSystem final : public EngineService {
 public:
  UiSystem();
  ~UiSystem() override;

  // The current engine's UI, added on first use.
  static UiSystem& Get();
  static UiSystem* Find();

  void OnPhase(FramePhase phase) override;
  void OnApplicationFocus(bool focused) override;

  // The window's renderer (null: draw nothing). It must stay alive while attached.
  void AttachRenderer(Renderer2D* renderer);
  Renderer2D* renderer() const { return renderer_; }
  // Lays out and draws one whole frame into renderer now (snapshots); false when it can't draw.
  bool RenderTo(Renderer2D& renderer);
  // The attached renderer's next frame is drawn whole (the window was exposed, or its
  // textures were reset), whether or not anything changed.
  void RedrawAll() { redraw_all_ = true; }
  // What the last frame drawn into renderer drew again; null before its first.
  const Damage* lastDamage(const Renderer2D& renderer) const;
  // Lays out every canvas now.
  void LayoutNow();

  Color clearColor() const { return clear_color_; }
  void SetClearColor(Color color) { clear_color_ = color; }

  EventSystem& eventSystem() { return events_; }
  // The laid-out UI as of now (laid out again if something may have changed since).
  const UiTree& tree();

  // Mouse wheel, from the window host: notches (y > 0 away from the user).
  void QueueScroll(Vector2 screenPosition, Vector2 delta);

  // Text entry: an input field being edited asks for the keyboard (the window host starts
  // SDL text input and places the candidate window at the rect, in screen pixels).
  using TextInputHook = std::function<void(bool active, const Rect& screenRect)>;
  void SetTextInputHook(TextInputHook hook);
  void NotifyTextInput(bool active, const Rect& screenRect);
  bool textInputActive() const { return text_input_active_; }

  void RegisterCanvas(Canvas* canvas);
  void UnregisterCanvas(Canvas* canvas);

  std::size_t cachedTextureCount() const;

 private:
  class CanvasRaycaster;
  void BuildFrame(bool updateVisuals);
  void EnsureFrame();
  // Draws what changed since the renderer's last frame (everything when whole); false when
  // nothing did and nothing was drawn.
  bool Draw(Renderer2D& renderer, bool whole);
  UiPainter& PainterFor(Renderer2D& renderer);

  std::vector<Handle<Canvas>> canvases_;
  UiTree tree_;
  bool tree_fresh_ = false;
  DrawList draw_list_;
  EventSystem events_;
  std::unique_ptr<CanvasRaycaster> raycaster_;
  Renderer2D* renderer_ = nullptr;
  bool redraw_all_ = false;
  std::vector<std::unique_ptr<UiPainter>> painters_;
  Color clear_color_;
  std::vector<std::pair<Vector2, Vector2>> scrolls_;
  TextInputHook text_input_hook_;
  bool text_input_active_ = false;
};

}  // namespace platform
