/*
 * Runs the engine in an SDL window. Opening creates the window and renderer, records the screen
 * size and gives the UI and device services their SDL hooks; each turn of the loop then turns
 * pending SDL events into engine input and state, steps one frame and waits for the next. SDL's
 * window coordinates have y pointing down, while the engine's screen is in drawable pixels with y
 * up, so positions are converted on the way in and the text field's rectangle on the way out.
 */
#include "platform/host/window_host.h"

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/host/run_loop.h"
#include "platform/sdl/renderer.h"
#include "platform/ui/ui_system.h"

namespace platform {
namespace {

// Gives KeyCode::None for a key the engine has no use for; the event pump drops those.
KeyCode MapKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_a:
      return KeyCode::A;
    case SDLK_c:
      return KeyCode::C;
    case SDLK_e:
      return KeyCode::E;
    case SDLK_h:
      return KeyCode::H;
    case SDLK_n:
      return KeyCode::N;
    case SDLK_p:
      return KeyCode::P;
    case SDLK_u:
      return KeyCode::U;
    case SDLK_v:
      return KeyCode::V;
    case SDLK_z:
      return KeyCode::Z;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_F1:
      return KeyCode::F1;
    case SDLK_F12:
      return KeyCode::F12;
    default:
      break;
  }
  // Digits are mapped by offset, which needs both enums to number them in a row: SDLK_7 is 7 past
  // SDLK_0 and becomes Alpha0 + 7.
  if (key >= SDLK_0 && key <= SDLK_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  }
  // SDL numbers the keypad 1 to 9 and then 0, so this range starts from Alpha1 and zero is handled
  // separately below.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (key - SDLK_KP_1));
  }
  if (key == SDLK_KP_0) return KeyCode::Alpha0;
  return KeyCode::None;
}

}  // namespace

WindowHost::WindowHost(Engine& engine, WindowHostOptions options)
    : engine_(engine), options_(std::move(options)) {}

// Order matters: the UI lets go of its raw renderer pointer before the renderer is freed, and the
// renderer goes before the window it draws to. The checks also cover a host that was never opened
// or whose Open failed halfway.
WindowHost::~WindowHost() {
  if (UiSystem* ui = engine_.FindService<UiSystem>()) ui->AttachRenderer(nullptr);
  renderer_.reset();
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (sdl_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// A failure returns at once and leaves whatever was already made for the destructor to release.
bool WindowHost::Open() {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("No display for the game window: ") + SDL_GetError());
    return false;
  }
  sdl_started_ = true;
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options_.width, options_.height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) {
    Log::Error(std::string("The game window could not be made: ") + SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 320, 480);
  renderer_ = CreateWindowRenderer(window_);
  if (renderer_ == nullptr) {
    Log::Error("The game window has no renderer");
    return false;
  }
  // Needs both the window and the renderer, and runs before the UI is attached so that the real
  // size is already in place.
  UpdateScreenSize();
  UiSystem::Get().AttachRenderer(renderer_.get());
  if (Device* device = engine_.FindService<Device>()) {
    device->SetClipboardHook([](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    SDL_RendererInfo info{};
    // The name is recorded only if the window has an SDL renderer that reports one; otherwise the
    // device's value is left alone.
    if (SDL_Renderer* sdl_renderer = SDL_GetRenderer(window_);
        sdl_renderer != nullptr && SDL_GetRendererInfo(sdl_renderer, &info) == 0 &&
        info.name != nullptr) {
      device->SetGraphicsDeviceName(info.name);
    }
  }
  UiSystem::Get().SetTextInputHook([this](bool active, const Rect& field) {
    if (!active) {
      SDL_StopTextInput();
      return;
    }
    // The input method's window goes near the field, in window points, y down.
    int window_width = 1;
    int window_height = 1;
    SDL_GetWindowSize(window_, &window_width, &window_height);
    const PixelSize drawable = renderer_->OutputSize();
    // Drawable pixels to window points: a 540-point window with 1080 pixels across gives 0.5. The
    // max guards against dividing by a zero size.
    const float to_points_x = static_cast<float>(window_width) / std::max(1, drawable.width);
    const float to_points_y = static_cast<float>(window_height) / std::max(1, drawable.height);
    // SDL wants the top edge measured downwards, so the field's upper edge is flipped: with a
    // drawable 1920 high, yMax 300 and a scale of 0.5, the top is (1920 - 300) * 0.5 = 810.
    SDL_Rect area{static_cast<int>(field.x * to_points_x),
                  static_cast<int>((drawable.height - field.yMax()) * to_points_y),
                  static_cast<int>(field.width * to_points_x),
                  static_cast<int>(field.height * to_points_y)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
  });
  // SDL may start with text input switched on; it stays off until the UI reports an active field.
  SDL_StopTextInput();
  return true;
}

void WindowHost::UpdateScreenSize() {
  const PixelSize size = renderer_->OutputSize();
  Screen& screen = engine_.screen();
  screen.widthPixels = size.width;
  screen.heightPixels = size.height;
  // A desktop window has no notch or system bars inside it, so the whole drawable counts as safe.
  screen.safeAreaPixels = {0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
  int window_width = 0;
  int window_height = 0;
  SDL_GetWindowSize(window_, &window_width, &window_height);
  float ddpi = 0;
  const int display = SDL_GetWindowDisplayIndex(window_);
  // When the display or its DPI is unknown, dotsPerInch keeps its earlier value.
  if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) {
    // Scaled to drawable pixels: 96 DPI with 1080 pixels over 540 points becomes 192.
    screen.dotsPerInch =
        ddpi * (window_width > 0 ? static_cast<float>(size.width) / window_width : 1.0f);
  }
}

void WindowHost::PumpEvents() {
  int window_width = 1;
  int window_height = 1;
  SDL_GetWindowSize(window_, &window_width, &window_height);
  const PixelSize drawable = renderer_->OutputSize();
  const float scale_x = static_cast<float>(drawable.width) / std::max(1, window_width);
  const float scale_y = static_cast<float>(drawable.height) / std::max(1, window_height);
  // Scales to pixels and flips y: at scale 2 and a drawable height of 1920, a mouse y of 100
  // becomes 1920 - 200 = 1720.
  auto to_screen = [&](int x, int y) {
    return Vector2{x * scale_x, drawable.height - y * scale_y};
  };
  Input& input = engine_.input();
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        close_requested_ = true;
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        // The texture that keeps the frame lost its pixels.
        UiSystem::Get().RedrawAll();
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
            engine_.SetPaused(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
            engine_.SetPaused(false);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            engine_.SetFocused(false);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine_.SetFocused(true);
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The new size is stored first, so the redraw works from it.
            UpdateScreenSize();
            UiSystem::Get().RedrawAll();
            break;
          case SDL_WINDOWEVENT_EXPOSED:
            // What the window showed may be gone; the UI draws and presents a whole frame.
            UiSystem::Get().RedrawAll();
            break;
          default:
            break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL can also report a touch as a mouse event. Those are skipped here and in the two
        // cases below, because the finger events already deliver it and one tap would otherwise
        // count as two pointers.
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
          input.QueuePointer(
              {PointerEvent::Type::Down, 0, to_screen(event.button.x, event.button.y)});
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
          input.QueuePointer(
              {PointerEvent::Type::Up, 0, to_screen(event.button.x, event.button.y)});
        }
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
          input.QueuePointer(
              {PointerEvent::Type::Move, 0, to_screen(event.motion.x, event.motion.y)});
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        const auto type = event.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                          : event.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                       : PointerEvent::Type::Move;
        // Finger positions are fractions of the window, so they are multiplied by the drawable
        // size directly: y 0.25 at a height of 1920 gives 1440.
        const Vector2 position{event.tfinger.x * drawable.width,
                               (1.0f - event.tfinger.y) * drawable.height};
        // Pointer 0 belongs to the mouse, so finger ids are shifted up by one: id 0 becomes 1 and
        // id 2345 becomes 346.
        input.QueuePointer({type, static_cast<int>(event.tfinger.fingerId % 1000) + 1, position});
        break;
      }
      case SDL_KEYDOWN:
        // System key repeat is ignored except for Backspace, so holding another key queues a
        // single press.
        if (event.key.repeat == 0) {
          const KeyCode key = MapKey(event.key.keysym.sym);
          if (key != KeyCode::None) input.QueueKeyDown(key);
        } else if (event.key.keysym.sym == SDLK_BACKSPACE) {
          input.QueueKeyUp(KeyCode::Backspace);  // a held key repeats its press
          input.QueueKeyDown(KeyCode::Backspace);
        }
        break;
      case SDL_KEYUP: {
        const KeyCode key = MapKey(event.key.keysym.sym);
        if (key != KeyCode::None) input.QueueKeyUp(key);
        break;
      }
      case SDL_MOUSEWHEEL: {
        int mouse_x = 0;
        int mouse_y = 0;
        SDL_GetMouseState(&mouse_x, &mouse_y);
        // A flipped wheel reports its amounts with the opposite sign; multiplying by -1 undoes
        // that.
        const float direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        UiSystem::Get().QueueScroll(
            to_screen(mouse_x, mouse_y),
            {event.wheel.preciseX * direction, event.wheel.preciseY * direction});
        break;
      }
      case SDL_TEXTINPUT:
        input.QueueText(event.text.text);
        break;
      default:
        break;
    }
  }
}

// Call only after Open has returned true, since the event pump uses the window and renderer
// unchecked. Events are pumped before the step so that the frame sees the latest input. A close
// request lets the current turn finish, and the drain that follows steps the engine without
// reading further window events.
void WindowHost::Run() {
  FramePacer pacer(engine_);
  while (!close_requested_ && !engine_.quitRequested()) {
    PumpEvents();
    engine_.Step();
    pacer.WaitForNextFrame();
  }
  QuitAndDrain(engine_);
}

}  // namespace platform
