/*
 * Keeps the registered canvases, flattens them into tree_ and runs both input and drawing from
 * that one tree. BuildFrame collects nodes, lays them out, computes their frames and sorts the
 * batches, in that order, because each stage reads what the one before wrote. tree_fresh_ says
 * whether tree_ may still be used: BuildFrame sets it, canvas registration and the end of each
 * phase clear it, and tree() rebuilds on demand. The raycaster given to the event system hit tests
 * through tree(), while Draw walks the same batches into a draw list for the renderer's painter.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/core/camera.h"
#include "platform/core/guard.h"
#include "platform/core/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout/layout_pass.h"
#include "platform/ui/selectable.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_painter.h"

namespace platform {
namespace {

// Where the pointer's ray from the camera meets a world canvas's plane; false when it runs
// along the plane.
bool DistanceToPlane(const WorldView& view, Vector2 point, float& distance) {
  if (view.camera == nullptr) return false;
  const Ray ray = view.camera->ScreenPointToRay(point);
  const float along = Vector3::Dot(ray.direction, view.planeNormal);
  // A ray almost parallel to the plane would divide by almost zero below and give a huge or
  // infinite distance.
  if (std::fabs(along) < 1e-6f) return false;
  // With the ray starting at z = -10, pointing along +z, and the plane at z = 0 facing +z, this
  // gives 10 / 1 = 10.
  distance = Vector3::Dot(view.planePoint - ray.origin, view.planeNormal) / along;
  return true;
}

}  // namespace

// Hit tests the canvases, topmost first, with the layout of the moment.
class UiSystem::CanvasRaycaster final : public Raycaster {
 public:
  explicit CanvasRaycaster(UiSystem& ui) : ui_(ui) {}

  // Walks the batches in drawing order, so depth grows towards the front. Hits are appended
  // unsorted; each carries the priority, sorting order, depth and distance needed to rank it.
  void Raycast(Vector2 point, std::vector<RaycastResult>& results) override {
    const UiTree& tree = ui_.tree();
    int depth = 0;
    for (const UiBatch& batch : tree.batches) {
      // Screen-space canvases lie over everything a camera sees; world canvases meet the
      // colliders by distance.
      float distance = 0;
      if (batch.world.has_value() && !DistanceToPlane(*batch.world, point, distance)) {
        // Moves on by the node count, which is at least the number of graphics skipped, so depths
        // in later batches stay higher than those before.
        depth += static_cast<int>(batch.nodes.size());
        continue;
      }
      const int priority =
          batch.world.has_value() ? RaycastResult::kWorldPriority : RaycastResult::kScreenPriority;
      for (int index : batch.nodes) {
        const UiNode& node = tree.nodes[index];
        Graphic* graphic = node.parts.graphic;
        if (graphic == nullptr) continue;
        // Taken before the tests below, so a graphic's depth depends on its place in the drawing
        // order and not on which others can be hit.
        const int my_depth = depth++;
        if (!graphic->IsAlive() || !node.object->IsAlive() || !graphic->raycastTarget()) continue;
        if (!node.blocksRaycasts) continue;
        // The clip is in screen pixels, so it is tested with the untransformed point.
        if (node.clip.has_value() && !node.clip->Contains(point)) continue;
        // An element scaled to zero has no way back from screen to local space, and so can't be
        // hit.
        if (!node.toScreen.Invertible()) continue;
        const Vector2 local = node.toScreen.Inverse().Apply(point);
        if (!graphic->HitTest(local, node.localRect)) continue;
        RaycastResult result;
        result.gameObject = node.object;
        result.module = this;
        result.sortOrderPriority = priority;
        result.sortingOrder = batch.sortingOrder;
        result.depth = my_depth;
        result.distance = distance;
        result.screenPosition = point;
        result.worldPosition = batch.world.has_value()
                                   ? batch.world->camera->ScreenPointToRay(point).GetPoint(distance)
                                   : Vector3{point.x, point.y, 0};
        results.push_back(std::move(result));
      }
    }
  }

 private:
  UiSystem& ui_;
};

UiSystem::UiSystem()
    : raycaster_(std::make_unique<CanvasRaycaster>(*this)), clear_color_(Theme::kBackground) {
  events_.AddRaycaster(raycaster_.get());
}

UiSystem::~UiSystem() {
  // raycaster_ is declared after events_ and is therefore destroyed first; without this, events_
  // would hold a dangling pointer during its own destruction.
  events_.RemoveRaycaster(raycaster_.get());
  painters_.clear();
}

// Never creates the service: null when no engine is current or the engine has no UiSystem yet.
UiSystem* UiSystem::Find() {
  Engine* engine = Engine::TryCurrent();
  return engine != nullptr ? engine->FindService<UiSystem>() : nullptr;
}

UiSystem& UiSystem::Get() {
  Engine& engine = Engine::Current();
  if (UiSystem* found = engine.FindService<UiSystem>()) return *found;
  return engine.AddService(std::make_unique<UiSystem>());
}

// Registering a canvas twice keeps one entry and leaves the tree as it is.
void UiSystem::RegisterCanvas(Canvas* canvas) {
  for (const Handle<Canvas>& known : canvases_) {
    if (known.Get() == canvas) return;
  }
  canvases_.emplace_back(canvas);
  tree_fresh_ = false;
}

// Also sweeps out entries whose canvas is no longer alive.
void UiSystem::UnregisterCanvas(Canvas* canvas) {
  std::erase_if(canvases_, [canvas](const Handle<Canvas>& known) {
    return known.GetUnchecked() == canvas || !known.IsAlive();
  });
  tree_fresh_ = false;
}

void UiSystem::AttachRenderer(Renderer2D* renderer) {
  renderer_ = renderer;
}

void UiSystem::BuildFrame(bool updateVisuals) {
  tree_.Clear();
  std::erase_if(canvases_, [](const Handle<Canvas>& canvas) { return !canvas.IsAlive(); });
  const Rect screen = RectTransform::ScreenRect();
  // What the later stages need for each root canvas, kept by value until every subtree is in the
  // tree.
  struct Root {
    int node;
    float scale;  // pixels per canvas unit
    Rect parentRect;
    Affine2D toScreen;
    std::optional<WorldView> world;
  };
  std::vector<Root> roots;
  for (const Handle<Canvas>& handle : canvases_) {
    Canvas* canvas = handle.Get();
    // Nested canvases are skipped here because AddSubtree reaches them through their root; adding
    // them again would duplicate their nodes.
    if (canvas == nullptr || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
    auto* rect = canvas->rectTransform();
    if (rect == nullptr) continue;
    Root root;
    if (std::optional<Affine2D> placement = canvas->WorldPlacement()) {
      // Seen edge-on or by no camera, a world canvas shows nothing.
      Camera* camera = canvas->viewingCamera();
      if (camera == nullptr || !placement->Invertible()) continue;
      // The larger axis decides: scales of 0.5 and 0.8 give 0.8 pixels per unit.
      root.scale = std::max(placement->ScaleX(), placement->ScaleY());
      // This is the canvas's own map, so parentRect stays empty and ComputeFrames applies no
      // further local map to the root.
      root.toScreen = *placement;
      const Transform& plane = canvas->transform();
      WorldView view;
      view.camera = camera;
      view.planePoint = plane.position();
      view.planeNormal = plane.rotation() * Vector3{0, 0, 1};
      view.cameraDepth = camera->WorldToScreenPoint(view.planePoint).z;
      root.world = view;
    } else {
      // A screen canvas covers the screen; its children lay out in canvas units.
      root.scale = canvas->scaleFactor();
      // At scale 2 on a 1920x1080 screen with its origin at zero, the rect becomes 960x540 units
      // centred on pixel (960, 540); scaled by 2 it covers the screen exactly.
      rect->SetAnchorMin({0, 0});
      rect->SetAnchorMax({0, 0});
      rect->SetPivot({0.5f, 0.5f});
      rect->SetSizeDelta({screen.width / root.scale, screen.height / root.scale});
      rect->SetAnchoredPosition({screen.width / 2, screen.height / 2});
      rect->SetLocalScale({root.scale, root.scale, 1});
      root.parentRect = screen;
    }
    root.node = tree_.AddSubtree(canvas->gameObject());
    // An inactive canvas object yields -1 and has no nodes to lay out.
    if (root.node >= 0) roots.push_back(root);
  }
  for (const Root& root : roots) {
    LayoutPass pass(tree_, root.scale);
    Guarded("UI layout", [&] { pass.Run(root.node, root.parentRect); });
  }
  // Must run before ComputeFrames, which reads each selectable's visualScale(). Builds for input
  // and on-demand layout leave the visual states alone.
  if (updateVisuals) {
    for (const UiNode& node : tree_.nodes) {
      if (Selectable* selectable = node.parts.selectable) {
        Guarded("UI selectable", [&] { selectable->UpdateVisualState(); });
      }
    }
  }
  for (const Root& root : roots) {
    // The view pointer need only last for the call, since ComputeFrames copies it into each batch.
    tree_.ComputeFrames(root.node, root.parentRect, root.toScreen, root.scale,
                        root.world.has_value() ? &*root.world : nullptr);
  }
  // Waits until every root has added its batches, because the order runs across canvases.
  tree_.SortBatches();
  tree_fresh_ = true;
}

void UiSystem::EnsureFrame() {
  if (!tree_fresh_) BuildFrame(false);
}

const UiTree& UiSystem::tree() {
  EnsureFrame();
  return tree_;
}

void UiSystem::LayoutNow() {
  BuildFrame(false);
}

void UiSystem::OnPhase(FramePhase phase) {
  switch (phase) {
    case FramePhase::Input: {
      Engine& engine = Engine::Current();
      const std::vector<PointerEvent> events = engine.input().PointerEventsThisFrame();
      BuildFrame(false);
      bool first = true;
      for (const PointerEvent& event : events) {
        // Each event meets the layout left by the handlers of the one before.
        if (!first) BuildFrame(false);
        first = false;
        events_.ProcessPointer(event);
      }
      // Taken out before dispatch, so a scroll queued by a handler waits for the next input step
      // and can't change the list being walked.
      const auto scrolls = std::move(scrolls_);
      scrolls_.clear();
      for (const auto& [position, delta] : scrolls) {
        BuildFrame(false);
        events_.ProcessScroll(position, delta);
      }
      events_.UpdateSelected();
      tree_fresh_ = false;
      break;
    }
    case FramePhase::Render:
      if (renderer_ != nullptr) {
        BuildFrame(true);
        // A frame that changed nothing leaves the window showing the last one.
        if (Draw(*renderer_, redraw_all_)) renderer_->Present();
        // Cleared only after a draw, so a request made while no renderer is attached stays
        // pending.
        redraw_all_ = false;
      }
      tree_fresh_ = false;
      break;
    case FramePhase::Destroy:
      // Destroyed objects' memory is gone now: the tree must be made again before use.
      tree_fresh_ = false;
      break;
    default:
      // Game code in the other steps may change the UI.
      tree_fresh_ = false;
      break;
  }
}

void UiSystem::OnApplicationFocus(bool focused) {
  if (!focused) events_.CancelPresses();
}

UiPainter& UiSystem::PainterFor(Renderer2D& renderer) {
  // Dead renderers' painters go first: a new renderer can be allocated at an old one's address and
  // would otherwise match its painter.
  std::erase_if(painters_, [](const std::unique_ptr<UiPainter>& p) { return !p->RendererAlive(); });
  for (const auto& painter : painters_) {
    if (painter->renderer() == &renderer) return *painter;
  }
  painters_.push_back(std::make_unique<UiPainter>(renderer));
  return *painters_.back();
}

// Reads tree_ directly, so the caller must have run BuildFrame. The full draw list is recorded
// each time; the painter works out from it what has to be painted again.
bool UiSystem::Draw(Renderer2D& renderer, bool whole) {
  UiPainter& painter = PainterFor(renderer);
  const Camera* camera = Camera::main();
  draw_list_.Clear();
  for (const UiBatch& batch : tree_.batches) {
    for (int index : batch.nodes) {
      const UiNode& node = tree_.nodes[index];
      Graphic* graphic = node.parts.graphic;
      if (graphic == nullptr || !graphic->IsAlive() || node.alpha <= 0) continue;
      draw_list_.SetClip(node.clip);
      // Uses drawToScreen, which includes the press scale, while hit testing uses toScreen; a
      // button shrinking under the pointer keeps its full hit area.
      DrawContext context(draw_list_, node.drawToScreen, node.pixelsPerUnit, node.alpha, node.clip);
      Guarded(graphic->Describe() + ".Populate",
              [&] { graphic->Populate(context, node.localRect); });
    }
  }
  // Keeps the last node's clip from carrying over past the loop.
  draw_list_.SetClip(std::nullopt);
  const bool painted = painter.Paint(
      draw_list_, camera != nullptr ? camera->backgroundColor() : clear_color_, whole);
  painter.EndFrame();
  return painted;
}

// Presents whatever Draw returns, and leaves redraw_all_ untouched, so a pending request still
// reaches the attached renderer.
bool UiSystem::RenderTo(Renderer2D& renderer) {
  BuildFrame(true);
  Draw(renderer, true);
  renderer.Present();
  tree_fresh_ = false;
  return true;
}

// The result points into the painter and is valid only while that painter exists; PainterFor drops
// it once its renderer is gone.
const Damage* UiSystem::lastDamage(const Renderer2D& renderer) const {
  for (const auto& painter : painters_) {
    if (painter->renderer() == &renderer) return &painter->lastDamage();
  }
  return nullptr;
}

std::size_t UiSystem::cachedTextureCount() const {
  std::size_t count = 0;
  for (const auto& painter : painters_)
    count += painter->textureCount();
  return count;
}

void UiSystem::QueueScroll(Vector2 screenPosition, Vector2 delta) {
  scrolls_.emplace_back(screenPosition, delta);
}

void UiSystem::SetTextInputHook(TextInputHook hook) {
  text_input_hook_ = std::move(hook);
}

// The state is recorded even without a hook, so textInputActive() stays right; a hook set later is
// not told of it until the next call.
void UiSystem::NotifyTextInput(bool active, const Rect& screenRect) {
  text_input_active_ = active;
  if (text_input_hook_) Guarded("text input hook", [&] { text_input_hook_(active, screenRect); });
}

}  // namespace platform
