/*
 * Runs the app in an SDL window: sound, input, fullscreen and the sleep between frames. A run
 * opens the platform, attaches a world, then alternates loop ticks with idle. Pumping drains SDL's
 * queue through handle, which turns keys, mouse and touches into the world's input once
 * advertisements have had first claim on a press. The mixer is shared with SDL's audio thread, so
 * teardown has to stop that thread first.
 */
#include "platform/sdl/desktop.hpp"

#include <SDL_image.h>

#include <cmath>
#include <string_view>

#include "engine/background.hpp"
#include "engine/world.hpp"
#include "platform/sdl/keys.hpp"
#include "platform/common/letterbox.hpp"
#include "platform/posix/stop_signals.hpp"

namespace tb {

// ---------------------------------------------------------------- audio

void SdlAudio::callback(void* mixer, Uint8* stream, int bytes) {
  // A frame is two floats, one per channel, so 2048 bytes make 2048 / 8 = 256 frames.
  auto frames = static_cast<std::size_t>(bytes) / (2 * sizeof(float));
  static_cast<Mixer*>(mixer)->render(reinterpret_cast<float*>(stream), frames);
}

// The device opens paused, so buffer_frames_ is set before the first sound is asked for. SDL keeps
// a bare pointer to the mixer, which must therefore live until close.
bool SdlAudio::open(Mixer& mixer) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{}, have{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kAskedBuffer;
  want.callback = &SdlAudio::callback;
  want.userdata = &mixer;
  // The device may choose its own buffer size; rate and format SDL converts.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (device_ == 0) {
    // Undone here because close returns early while device_ is 0.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // What the device granted, which may differ from kAskedBuffer.
  buffer_frames_ = have.samples;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

// Safe to repeat: the platform's destructor calls it and SdlAudio's own destructor calls it again.
void SdlAudio::close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
}

// ---------------------------------------------------------------- platform

DesktopPlatform::~DesktopPlatform() {
  // The order matters: the audio thread reads the mixer, and SdlRenderer destroys its textures,
  // which needs the SDL renderer still alive, as that needs its window. The null checks let this
  // also clean up after an open that failed half way.
  audio_.close();
  renderer_.reset();
  if (sdl_renderer_) SDL_DestroyRenderer(sdl_renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdl_started_) {
    IMG_Quit();
    SDL_Quit();
  }
}

// On failure it fills error and leaves what it had already made to the destructor. A missing audio
// device is no failure: audio_on_ just stays false.
bool DesktopPlatform::open(const DesktopOptions& options, std::string& error) {
  // The app's own handlers end a run at a frame boundary (stop_signals.hpp).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no window: ") + SDL_GetError();
    return false;
  }
  sdl_started_ = true;
  IMG_Init(IMG_INIT_PNG);
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  waits_for_events_ = driver != "offscreen" && driver != "dummy" && driver != "evdev";
  // With high DPI allowed, the output can have more pixels than the window has units; ad_took
  // converts between the two.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  int w = static_cast<int>(kSpaceWidth), h = static_cast<int>(kSpaceHeight);
  SDL_DisplayMode desktop{};
  if (options.fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Made at the screen's size: without a window manager nobody would grow it.
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
      w = desktop.w;
      h = desktop.h;
    }
  }
  window_ = SDL_CreateWindow("tinyband", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window_) {
    error = std::string("no window: ") + SDL_GetError();
    return false;
  }
  // SDL's choice (a GPU renderer first) unless SDL_RENDER_DRIVER names one.
  sdl_renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!sdl_renderer_) {
    error = std::string("no renderer: ") + SDL_GetError();
    return false;
  }
  renderer_ = std::make_unique<SdlRenderer>(sdl_renderer_);
  renderer_->overlay = [this](int w, int h) { return ad_placeholder.scene(w, h); };
  ads.set_clock(&FramePacer::monotonic);
  device_ = std::make_unique<DesktopDevice>([this](int& w, int& h) {
    SDL_GetRendererOutputSize(sdl_renderer_, &w, &h);
  });
  audio_on_ = audio_.open(mixer);
  return true;
}

// The pointers lead into this platform, so it must outlive their user. Before open the device is
// null and there is no audio.
Services DesktopPlatform::services() {
  Services s;
  s.audio = audio_on_ ? &mixer : nullptr;
  s.device = device_.get();
  s.ads = &ads;
  return s;
}

// Needs a successful open first, since renderer_ is null until then.
void DesktopPlatform::attach(World& world) {
  renderer_->set_catalogue(&world.sprites());
  ad_placeholder.set_catalogue(&world.sprites());
}

// Scales window units to output pixels: with a window 800 wide and an output of 1600, x = 100
// becomes 200.
bool DesktopPlatform::ad_took(double wx, double wy) {
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(sdl_renderer_, &ow, &oh);
  if (ww <= 0 || wh <= 0) return false;
  return ad_placeholder.press(wx * ow / ww, wy * oh / wh);
}

void DesktopPlatform::toggle_fullscreen() {
  // The desktop flag contains the plain fullscreen bit, so this is true for either kind of
  // fullscreen.
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Presses pass true, so one on the bars gives nothing; moves pass false, so a drag begun inside is
// not held to that test.
std::optional<SpacePoint> DesktopPlatform::window_point(double wx, double wy,
                                                        bool must_be_inside) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  Letterbox box = Letterbox::fit(w, h);
  if (must_be_inside) return box.inside(wx, wy);
  return box.to_space(wx, wy);
}

// The first switch works whatever feed_input says, so a scripted run can still be closed or made
// fullscreen; the second is for live input alone.
void DesktopPlatform::handle(const SDL_Event& e, World& world) {
  const bool feed = feed_input;
  Input& in = world.input();
  int w = 0, h = 0;
  // The window's pixels may be gone: draw the next frame even if it is the same.
  if ((e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) ||
      e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET)
    renderer_->invalidate();
  switch (e.type) {
    case SDL_QUIT: quit_ = true; return;
    case SDL_KEYDOWN:
      // A held key reaches the world as one key_down.
      if (e.key.repeat) return;
      if (e.key.keysym.scancode == SDL_SCANCODE_F11) return toggle_fullscreen();
      if (int code = virtual_key(e.key.keysym.scancode, e.key.keysym.sym); code && feed) {
        in.key_down(code);
        pressed_ = true;
      }
      return;
    case SDL_KEYUP:
      if (int code = virtual_key(e.key.keysym.scancode, e.key.keysym.sym); code && feed)
        in.key_up(code);
      return;
    default: break;
  }
  if (!feed) return;
  switch (e.type) {
    case SDL_WINDOWEVENT:
      if (auto away = leaves_foreground(e.window.event)) {
        // The optional says whether the event matters, its value which way the app goes.
        if (*away) {
          // Forgetting what was held means a release or move arriving later is ignored until a new
          // press.
          mouse_down_ = false;
          fingers_ = {};
          went_to_background(in, &mixer);
        } else {
          came_to_foreground(&mixer);
        }
      }
      return;
    // Mouse events that SDL made up from touches are already fingers.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      // Returning before mouse_down_ is set also keeps the matching release from the world.
      if (ad_took(e.button.x, e.button.y)) return;
      if (auto p = window_point(e.button.x, e.button.y, true)) {
        in.pointer_down(0, p->x, p->y);
        mouse_down_ = true;
        pressed_ = true;
      }
      return;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouse_down_) return;
      if (auto p = window_point(e.motion.x, e.motion.y, false)) in.pointer_move(0, p->x, p->y);
      return;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      if (mouse_down_) in.pointer_up(0);
      mouse_down_ = false;
      return;
    default: break;
  }
  // Touches SDL made up from the mouse are already pointer 0.
  if (e.type != SDL_FINGERDOWN && e.type != SDL_FINGERMOTION && e.type != SDL_FINGERUP) return;
  if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
  SDL_GetWindowSize(window_, &w, &h);
  // SDL gives touches as fractions of the window: 0.5 in a window 800 wide is 400.
  double wx = e.tfinger.x * w, wy = e.tfinger.y * h;
  if (e.type == SDL_FINGERDOWN) {
    // A finger already holding a slot is not pressed twice.
    if (fingers_.find(e.tfinger.fingerId) || ad_took(wx, wy)) return;
    auto p = window_point(wx, wy, true);
    if (!p) return;  // a touch on the bars reaches nothing
    if (auto slot = fingers_.press(e.tfinger.fingerId)) {
      in.pointer_down(*slot, p->x, p->y);
      pressed_ = true;
    }
    return;
  }
  auto slot = fingers_.find(e.tfinger.fingerId);
  if (!slot) return;
  if (e.type == SDL_FINGERMOTION) {
    if (auto p = window_point(wx, wy, false)) in.pointer_move(*slot, p->x, p->y);
  } else {
    in.pointer_up(*slot);
    // Freed after pointer_up, which still needs the slot's number.
    fingers_.release(*slot);
  }
}

// pressed_ covers this call alone, while quit_ stays set once raised and leaves later events
// unread.
Events DesktopPlatform::pump(World& world) {
  pressed_ = false;
  SDL_Event e;
  while (!quit_ && SDL_PollEvent(&e)) handle(e, world);
  // A stop signal closes the app as its window's close button does.
  if (stop_signal()) quit_ = true;
  return {pressed_, quit_};
}

void DesktopPlatform::idle(double seconds) {
  if (seconds <= 0) return;
  // Rounded up so that a short wait does not become 0 ms and spin: 0.0004 s gives 1 ms.
  const int ms = static_cast<int>(std::ceil(seconds * 1000));
  // SDL waits for events by polling every millisecond where the video driver
  // cannot wait; a driver with no input of its own has nothing to wait for.
  if (!waits_for_events_) return SDL_Delay(static_cast<Uint32>(ms));
  // The null event leaves the arrival in the queue for the next pump.
  SDL_WaitEventTimeout(nullptr, ms);
}

void DesktopPlatform::run(FrameLoop& loop, FramePacer& pacer) {
  while (loop.tick()) idle(pacer.until_due());
}

}  // namespace tb
