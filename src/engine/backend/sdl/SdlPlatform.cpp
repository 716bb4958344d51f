#include "engine/backend/sdl/SdlPlatform.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/backend/sdl/Canvas.h"
#include "engine/backend/sdl/DeferredAudio.h"

namespace engine {

namespace {

// The smallest window: half the view each way, the least in which the text still reads.
constexpr int kMinWindowWidth = static_cast<int>(kViewWidth) / 2;
constexpr int kMinWindowHeight = static_cast<int>(kViewHeight) / 2;

bool MapKey(SDL_Keycode sym, Key& out) {
  switch (sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      out = Key::Escape;
      return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      out = Key::Return;
      return true;
    case SDLK_BACKSPACE:
      out = Key::Backspace;
      return true;
    case SDLK_SPACE:
      out = Key::Space;
      return true;
    case SDLK_z:
      out = Key::Z;
      return true;
    case SDLK_y:
      out = Key::Y;
      return true;
    case SDLK_x:
      out = Key::X;
      return true;
    case SDLK_c:
      out = Key::C;
      return true;
    case SDLK_BACKQUOTE:
      out = Key::Backquote;
      return true;
    case SDLK_UP:
      out = Key::Up;
      return true;
    case SDLK_DOWN:
      out = Key::Down;
      return true;
    case SDLK_LEFT:
      out = Key::Left;
      return true;
    case SDLK_RIGHT:
      out = Key::Right;
      return true;
    case SDLK_TAB:
      out = Key::Tab;
      return true;
    case SDLK_F11:
      out = Key::F11;
      return true;
    default:
      return false;
  }
}

// A gamepad plays like the keyboard: the d-pad and the left stick move the focus, A
// presses, B (and Back, Start) is the back key, the shoulders step like Tab.
bool MapPadButton(Uint8 button, Key& out) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      out = Key::Up;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      out = Key::Down;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      out = Key::Left;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      out = Key::Right;
      return true;
    case SDL_CONTROLLER_BUTTON_A:
      out = Key::Return;
      return true;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK:
    case SDL_CONTROLLER_BUTTON_START:
      out = Key::Escape;
      return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      out = Key::BackTab;
      return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      out = Key::Tab;
      return true;
    default:
      return false;
  }
}

// The key left of 1 is the console's key whatever the layout prints on it.
bool MapKey(const SDL_Keysym& key, Key& out) {
  if (key.scancode == SDL_SCANCODE_GRAVE) {
    out = Key::Backquote;
    return true;
  }
  return MapKey(key.sym, out);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// The window

struct SdlPlatform::Impl {
  SdlOptions options;
  std::unique_ptr<sdl::DeferredAudio> audio;
  bool shown = false;  // a frame has been presented
  bool video = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<sdl::Canvas> canvas;
  bool quit = false;
  bool fingerDown = false;
  SDL_FingerID finger = 0;
  Uint64 lastFrame = 0;
  int askedWidth = 0, askedHeight = 0;
  // The window as the desktop has it: visible, minimised, with the keyboard, and its size
  // and place while it is neither maximised nor full screen.
  bool visible = false, minimized = false, focused = true;
  WindowPlacement normal;
  double lastDraw = 0.0, lastPresent = 0.0;
  // The frame-time panel: the last second of frames, its text made twice a second.
  bool overlay = false;
  FrameTimes recent;
  double overlayMadeAt = -1.0;
  std::vector<std::string> overlayLines;

  void AddOverlay(DrawList& list);
  bool pads = false;
  std::vector<SDL_GameController*> controllers;
  // A held direction of a pad repeats like a held key; the stick counts as one.
  struct Held {
    Key key;
    Uint32 next;
  };
  std::vector<Held> held;
  int stickX = 0, stickY = 0;  // -1, 0, 1

  void PadKey(Input& input, Key k, bool down) {
    std::erase_if(held, [k](const Held& h) { return h.key == k; });
    input.QueueKey(k, down);
    if (down && (k == Key::Up || k == Key::Down || k == Key::Left || k == Key::Right))
      held.push_back({k, SDL_GetTicks() + 400});
  }
  void Stick(Input& input, int& axis, int now, Key negative, Key positive) {
    if (now == axis) return;
    if (axis != 0) PadKey(input, axis < 0 ? negative : positive, false);
    axis = now;
    if (axis != 0) PadKey(input, axis < 0 ? negative : positive, true);
  }
  void RepeatHeld(Input& input) {
    Uint32 t = SDL_GetTicks();
    for (Held& h : held) {
      if (SDL_TICKS_PASSED(t, h.next)) {
        input.QueueKey(h.key, true);
        h.next = t + 120;
      }
    }
  }

  ~Impl() {
    for (SDL_GameController* c : controllers) SDL_GameControllerClose(c);
    if (pads) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    canvas.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    audio.reset();
  }

  Uint32 Flags() const { return window ? SDL_GetWindowFlags(window) : 0; }
  // Notes the size and place a plain window has (those of a maximised or full-screen one
  // are the display's).
  void NoteNormal() {
    if (!window || (Flags() & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED))) return;
    SDL_GetWindowPosition(window, &normal.x, &normal.y);
    SDL_GetWindowSize(window, &normal.width, &normal.height);
  }
  void WindowEvent(const SDL_WindowEvent& w) {
    switch (w.event) {
      case SDL_WINDOWEVENT_SHOWN:
        visible = true;
        break;
      case SDL_WINDOWEVENT_HIDDEN:
        visible = false;
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
        minimized = true;
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        minimized = false;
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        focused = true;
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        focused = false;
        break;
      case SDL_WINDOWEVENT_MOVED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        NoteNormal();
        break;
      default:
        break;
    }
  }
  // Window pixels a pixel of the view takes where the desktop does not scale windows
  // itself (X11 on a dense screen): the display's density over 96 dpi in quarter steps,
  // or the scale the desktop gives its programs (GDK_SCALE, QT_SCALE_FACTOR). Where it
  // scales windows (Wayland, macOS), the renderer already draws at the finer size.
  float DisplayScale() const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    if (renderer && SDL_GetRendererOutputSize(renderer, &ow, &oh) == 0 && ow > ww) return 1.0f;
    float scale = 1.0f, ddpi = 0.0f;
    if (SDL_GetDisplayDPI(std::max(0, SDL_GetWindowDisplayIndex(window)), &ddpi, nullptr, nullptr) == 0 &&
        ddpi > 0.0f) {
      scale = ddpi / 96.0f;
    } else {
      for (const char* name : {"GDK_SCALE", "QT_SCALE_FACTOR"}) {
        const char* v = SDL_getenv(name);
        if (v && SDL_atof(v) > 0.0) {
          scale = static_cast<float>(SDL_atof(v));
          break;
        }
      }
    }
    return std::clamp(std::round(scale * 4.0f) / 4.0f, 1.0f, 4.0f);
  }

  // The window's icon: the game's own picture, as the desktop entry has it. Through the
  // canvas, so that a start with a warm picture cache rasterises nothing.
  void SetIcon() {
    SDL_Surface* icon = canvas->PictureSurface("app/lemonade", 128, 128);
    if (!icon) {
      Log().warn("No window icon from {}/sprites/app/lemonade.svg: {}", options.assetRoot, SDL_GetError());
      return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }

  Vec2 FingerToView(float nx, float ny) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    float lx = 0.0f, ly = 0.0f;
    SDL_RenderWindowToLogical(renderer, static_cast<int>(nx * static_cast<float>(w)),
                              static_cast<int>(ny * static_cast<float>(h)), &lx, &ly);
    return {lx, ly};
  }
};

SdlPlatform::SdlPlatform(SdlOptions options) : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  m.options = std::move(options);
  // Touch arrives as finger events only; SDL's mouse copies of them would tap twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_APP_NAME, m.options.title.c_str());
  if (!m.options.appId.empty()) {
    // Read by SDL's X11 and Wayland drivers when the video starts; a player's own wins.
    setenv("SDL_VIDEO_X11_WMCLASS", m.options.appId.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", m.options.appId.c_str(), 0);
  }
  m.audio = std::make_unique<sdl::DeferredAudio>(m.options.assetRoot);
  m.lastFrame = SDL_GetPerformanceCounter();

  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log().error("Cannot open a window: {}", SDL_GetError());
    return;
  }
  m.video = true;
  // Pads already plugged in arrive as "added" events too.
  m.pads = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!m.pads) Log().warn("No gamepad support: {}", SDL_GetError());
  m.window = SDL_CreateWindow(m.options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              std::max(1, m.options.windowWidth), std::max(1, m.options.windowHeight),
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!m.window) {
    Log().error("Cannot open a window: {}", SDL_GetError());
    return;
  }
  // Half the view in each direction: smaller, the text cannot be read any more.
  SDL_SetWindowMinimumSize(m.window, kMinWindowWidth, kMinWindowHeight);
  m.NoteNormal();
  m.overlay = m.options.overlay;
  m.renderer =
      SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED | (m.options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!m.renderer) {
    Log().warn("No hardware renderer ({}); drawing in software", SDL_GetError());
    m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!m.renderer) {
    Log().error("Cannot create a renderer: {}", SDL_GetError());
    return;
  }
  SDL_RenderSetLogicalSize(m.renderer, static_cast<int>(kViewWidth), static_cast<int>(kViewHeight));
  m.canvas = std::make_unique<sdl::Canvas>(m.renderer, m.options.assetRoot);
  m.canvas->SetComposeStill(true);
  m.canvas->SetDiskCache(m.options.pictureCache);
  m.SetIcon();
  SDL_StopTextInput();
  Log().info("Window open, renderer {}", RendererName());
}

SdlPlatform::~SdlPlatform() = default;

bool SdlPlatform::Ok() const { return impl_->canvas != nullptr; }

std::string SdlPlatform::RendererName() const {
  SDL_RendererInfo info;
  if (!impl_->renderer || SDL_GetRendererInfo(impl_->renderer, &info) != 0) return {};
  return info.name ? info.name : "";
}

bool SdlPlatform::PollEvents(Input& input) {
  Impl& m = *impl_;
  if (!Ok()) return false;
  // Sound starts once the first screen is out.
  if (m.shown) m.audio->Open();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        m.quit = true;
        break;
      case SDL_WINDOWEVENT:
        m.WindowEvent(e.window);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // F3 shows or hides the frame-time panel; the game never sees it.
        if (e.key.keysym.sym == SDLK_F3) {
          if (e.type == SDL_KEYDOWN && !e.key.repeat) m.overlay = !m.overlay;
          break;
        }
        Key k;
        if (!MapKey(e.key.keysym, k)) break;
        const bool down = e.type == SDL_KEYDOWN;
        if (k == Key::Tab) {
          // Shift+Tab steps back; a release lets go of both, whatever Shift did meanwhile.
          if (down) {
            input.QueueKey((e.key.keysym.mod & KMOD_SHIFT) ? Key::BackTab : Key::Tab, true);
          } else {
            input.QueueKey(Key::Tab, false);
            input.QueueKey(Key::BackTab, false);
          }
          break;
        }
        input.QueueKey(k, down);
        break;
      }
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
#if SDL_VERSION_ATLEAST(2, 0, 18)
        float dx = e.wheel.preciseX, dy = e.wheel.preciseY;
#else
        float dx = static_cast<float>(e.wheel.x), dy = static_cast<float>(e.wheel.y);
#endif
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
          dx = -dx;
          dy = -dy;
        }
#if SDL_VERSION_ATLEAST(2, 26, 0)
        // The wheel scrolls what lies under the mouse, even before it first moved.
        float lx = 0.0f, ly = 0.0f;
        SDL_RenderWindowToLogical(m.renderer, e.wheel.mouseX, e.wheel.mouseY, &lx, &ly);
        input.QueuePointerMove({lx, ly});
#endif
        // SDL's y grows away from the player (up the list); ours towards the list's end.
        input.QueueWheel({dx, -dy});
        break;
      }
      case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
          m.controllers.push_back(c);
          Log().info("Gamepad: {}", SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "unnamed");
        }
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        std::erase_if(m.controllers, [&e](SDL_GameController* c) {
          if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) != e.cdevice.which) return false;
          SDL_GameControllerClose(c);
          return true;
        });
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP: {
        Key k;
        if (MapPadButton(e.cbutton.button, k)) m.PadKey(input, k, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
      }
      case SDL_CONTROLLERAXISMOTION: {
        // Past half way the stick counts as a direction, back under a third it lets go.
        auto side = [](Sint16 v, int was) {
          if (v > 16000 || (was > 0 && v > 11000)) return 1;
          if (v < -16000 || (was < 0 && v < -11000)) return -1;
          return 0;
        };
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
          m.Stick(input, m.stickX, side(e.caxis.value, m.stickX), Key::Left, Key::Right);
        else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
          m.Stick(input, m.stickY, side(e.caxis.value, m.stickY), Key::Up, Key::Down);
        break;
      }
      case SDL_TEXTINPUT:
        input.QueueText(e.text.text);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        input.QueuePointer({static_cast<float>(e.button.x), static_cast<float>(e.button.y)},
                           e.type == SDL_MOUSEBUTTONDOWN);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        input.QueuePointerMove({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
        break;
      case SDL_FINGERDOWN:
        // The first finger is the pointer; others are ignored until it lifts.
        if (m.fingerDown) break;
        m.fingerDown = true;
        m.finger = e.tfinger.fingerId;
        input.QueuePointer(m.FingerToView(e.tfinger.x, e.tfinger.y), true);
        break;
      case SDL_FINGERMOTION:
        if (m.fingerDown && e.tfinger.fingerId == m.finger) {
          input.QueuePointerMove(m.FingerToView(e.tfinger.x, e.tfinger.y));
        }
        break;
      case SDL_FINGERUP:
        if (m.fingerDown && e.tfinger.fingerId == m.finger) {
          m.fingerDown = false;
          input.QueuePointer(m.FingerToView(e.tfinger.x, e.tfinger.y), false);
        }
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        m.canvas->ClearCaches();
        break;
      default:
        break;
    }
  }
  m.RepeatHeld(input);
  return !m.quit;
}

void SdlPlatform::Present(const DrawList& list) {
  Impl& m = *impl_;
  if (!Ok() || m.minimized) return;
  double start = MonotonicSeconds();
  SDL_RenderSetClipRect(m.renderer, nullptr);
  // The bars around the view when the window's shape differs from the phone's.
  SDL_SetRenderDrawColor(m.renderer, 0x24, 0x1D, 0x1D, 255);
  SDL_RenderClear(m.renderer);
  float sx = 1.0f, sy = 1.0f;
  SDL_RenderGetScale(m.renderer, &sx, &sy);
  if (m.overlay) {
    DrawList withPanel = list;
    m.AddOverlay(withPanel);
    m.canvas->Draw(withPanel, std::min(sx, sy));
  } else {
    m.canvas->Draw(list, std::min(sx, sy));
  }
  double drawn = MonotonicSeconds();
  SDL_RenderPresent(m.renderer);
  m.shown = true;
  m.lastDraw = drawn - start;
  m.lastPresent = MonotonicSeconds() - drawn;
}

double SdlPlatform::LastDrawSeconds() const { return impl_->lastDraw; }
double SdlPlatform::LastPresentSeconds() const { return impl_->lastPresent; }

void SdlPlatform::NoteFrame(const FrameSample& sample) {
  Impl& m = *impl_;
  m.recent.Add(sample);
  m.recent.KeepLast(60);
}

void SdlPlatform::Impl::AddOverlay(DrawList& list) {
  double now = MonotonicSeconds();
  if (overlayLines.empty() || now - overlayMadeAt >= 0.5) {
    // Median and worst of the last second; text renewed twice a second stays readable.
    overlayMadeAt = now;
    FrameSample med = recent.Percentile(0.5), worst = recent.Percentile(1.0);
    auto line = [](const char* name, double a, double b) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "%-8s%6.2f %6.2f", name, a * 1e3, b * 1e3);
      return std::string(buf);
    };
    SDL_RendererInfo info;
    std::string driver = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "";
    overlayLines = {"ms      median  max",
                    line("frame", med.frame, worst.frame),
                    line("update", med.update, worst.update),
                    line("draw", med.draw, worst.draw),
                    line("present", med.present, worst.present),
                    std::to_string(static_cast<int>(list.commands.size())) + " draws, " + driver};
  }
  DrawCommand panel;
  panel.kind = DrawKind::Shape;
  panel.shape = Shape::RoundRect;
  panel.rect = {6.0f, 6.0f, 210.0f, 12.0f + 20.0f * static_cast<float>(overlayLines.size())};
  panel.radius = 8.0f;
  panel.color = Color{0.0f, 0.0f, 0.0f, 0.7f};
  list.commands.push_back(panel);
  for (size_t i = 0; i < overlayLines.size(); ++i) {
    DrawCommand t;
    t.kind = DrawKind::Text;
    t.rect = {14.0f, 12.0f + 20.0f * static_cast<float>(i), 196.0f, 20.0f};
    t.text = overlayLines[i];
    t.fontSize = 14.0f;
    t.font = FontKind::Body;
    t.align = HAlign::Left;
    t.wrap = false;
    t.shrinkToFit = false;
    t.color = Color{1.0f, 1.0f, 1.0f, 1.0f};
    list.commands.push_back(std::move(t));
  }
}

AudioBackend& SdlPlatform::Audio() { return *impl_->audio; }

void SdlPlatform::Vibrate() { Log().debug("Vibrate (no vibration on this device)"); }

void SdlPlatform::SetTextInput(bool on) {
  if (!Ok()) return;
  if (on) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

void SdlPlatform::SetResolution(int width, int height, bool fullScreen) {
  Impl& m = *impl_;
  if (!Ok() || width <= 0 || height <= 0) return;
  if (width == m.askedWidth && height == m.askedHeight) return;
  m.askedWidth = width;
  m.askedHeight = height;
  float scale = m.DisplayScale();
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(m.window)), &usable) == 0 && usable.w > 0 &&
      usable.h > 0) {
    // A display too small for the resolution gets the largest window that fits.
    scale = std::min({scale, static_cast<float>(usable.w) / static_cast<float>(width),
                      static_cast<float>(usable.h) / static_cast<float>(height)});
  }
  int w = std::max(1, static_cast<int>(static_cast<float>(width) * scale));
  int h = std::max(1, static_cast<int>(static_cast<float>(height) * scale));
  int now_w = 0, now_h = 0;
  SDL_GetWindowSize(m.window, &now_w, &now_h);
  if (now_w != w || now_h != h) SDL_SetWindowSize(m.window, w, h);
  Log().info("Screen resolution {} x {}{}", width, height, fullScreen ? " (full screen)" : "");
}

std::optional<WindowPlacement> SdlPlatform::Placement() const {
  const Impl& m = *impl_;
  if (!Ok() || !m.visible) return std::nullopt;
  WindowPlacement p = m.normal;
  Uint32 flags = m.Flags();
  p.maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0;
  p.fullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
  return p;
}

namespace {

// A stored place is used when its title bar still lies on a display; a size larger than
// that display's usable area shrinks to it.
bool OnADisplay(WindowPlacement& p) {
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(i, &usable) != 0 || usable.w <= 0 || usable.h <= 0) continue;
    SDL_Point grip{p.x + std::min(p.width / 2, 80), p.y + 16};
    if (!SDL_PointInRect(&grip, &usable)) continue;
    p.width = std::min(p.width, usable.w);
    p.height = std::min(p.height, usable.h);
    return true;
  }
  return false;
}

}  // namespace

void SdlPlatform::Place(const std::optional<WindowPlacement>& where, bool fullscreen) {
  Impl& m = *impl_;
  if (!Ok()) return;
  bool placed = false;
  if (where) {
    WindowPlacement p = *where;
    if (OnADisplay(p)) {
      placed = true;
      SDL_SetWindowSize(m.window, p.width, p.height);
      SDL_SetWindowPosition(m.window, p.x, p.y);
      m.normal = p;
      // The player made this window: the main menu's resolution leaves it so.
      m.askedWidth = static_cast<int>(kViewWidth);
      m.askedHeight = static_cast<int>(kViewHeight);
    } else {
      Log().info("The stored window place is on no display now; the window opens in the middle");
    }
  }
  if (!placed) {
    // A first start: the phone's view at the display's density.
    m.askedWidth = m.askedHeight = 0;
    SetResolution(static_cast<int>(kViewWidth), static_cast<int>(kViewHeight), false);
    SDL_SetWindowPosition(m.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  SDL_ShowWindow(m.window);
  m.visible = true;
  if (where && where->maximized) SDL_MaximizeWindow(m.window);
  if (fullscreen) SetFullscreen(true);
  m.NoteNormal();
}

void SdlPlatform::SetFullscreen(bool on) {
  Impl& m = *impl_;
  if (!Ok()) return;
  if (SDL_SetWindowFullscreen(m.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    Log().warn("Cannot switch full screen {}: {}", on ? "on" : "off", SDL_GetError());
}

bool SdlPlatform::Active() const {
  const Impl& m = *impl_;
  return m.visible && !m.minimized && m.focused;
}

float SdlPlatform::PaceFrame() {
  Impl& m = *impl_;
  if (!m.options.vsync) {
    Uint64 now = SDL_GetPerformanceCounter();
    double frame = static_cast<double>(now - m.lastFrame) / static_cast<double>(SDL_GetPerformanceFrequency());
    m.lastFrame = now;
    return static_cast<float>(std::min(frame, 0.1));
  }
  int hz = 60;
  // Away from the player a still screen needs few frames.
  if (!Active()) hz = 15;
  SDL_DisplayMode mode;
  if (Active() && m.window && SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(m.window)), &mode) == 0 &&
      mode.refresh_rate > 0) {
    // A casual game gains nothing from more than 60 frames; a fast display keeps 60.
    hz = std::min(mode.refresh_rate, 60);
  }
  // Vsync may be missing (a virtual display has none), so the frame is capped here too.
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - m.lastFrame) / freq;
  double target = 1.0 / hz;
  if (elapsed < target) SDL_Delay(static_cast<Uint32>((target - elapsed) * 1000.0));
  Uint64 now = SDL_GetPerformanceCounter();
  double frame = static_cast<double>(now - m.lastFrame) / freq;
  m.lastFrame = now;
  return static_cast<float>(std::min(frame, 0.1));
}

// ---------------------------------------------------------------------------------------
// Off-screen frames

struct SdlOffscreenRenderer::Impl {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<sdl::Canvas> canvas;

  ~Impl() {
    canvas.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

SdlOffscreenRenderer::SdlOffscreenRenderer(std::string assetRoot) : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  // No alpha channel: a screen is opaque, and blending cannot leave it a little see-through.
  m.surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(kViewWidth), static_cast<int>(kViewHeight), 32,
                                             SDL_PIXELFORMAT_RGB888);
  if (m.surface) m.renderer = SDL_CreateSoftwareRenderer(m.surface);
  if (!m.renderer) {
    Log().error("Cannot create the off-screen renderer: {}", SDL_GetError());
    return;
  }
  m.canvas = std::make_unique<sdl::Canvas>(m.renderer, std::move(assetRoot));
}

SdlOffscreenRenderer::~SdlOffscreenRenderer() = default;

bool SdlOffscreenRenderer::Render(const DrawList& list) {
  Impl& m = *impl_;
  if (!m.canvas) return false;
  m.canvas->Draw(list, 1.0f);
  SDL_RenderFlush(m.renderer);
  return true;
}

bool SdlOffscreenRenderer::SavePng(const DrawList& list, const std::string& path) {
  if (!Render(list)) return false;
  if (IMG_SavePNG(impl_->surface, path.c_str()) != 0) {
    Log().error("Cannot write screenshot {}: {}", path, IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
