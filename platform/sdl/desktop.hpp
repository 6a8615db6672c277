#pragma once
#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/common/simulated_network.hpp"
#include "engine/frame.hpp"
#include "engine/mixer.hpp"
#include "engine/platform.hpp"
#include "engine/standins.hpp"
#include "platform/posix/device.hpp"
#include "platform/common/letterbox.hpp"
#include "platform/common/pointer_slots.hpp"
#include "platform/common/ad_placeholder.hpp"
#include "platform/sdl/renderer.hpp"

namespace tb {

class World;

struct DesktopOptions {
  bool fullscreen = false;
};

// The SDL audio device, fed by the shared mixer from SDL's audio thread.
class SdlAudio {
 public:
  static constexpr int kAskedBuffer = 256;  // sample frames
  ~SdlAudio() { close(); }
  // False when there is no usable device; the app then plays silently.
  bool open(Mixer& mixer);
  void close();
  int buffer_frames() const { return buffer_frames_; }

 private:
  static void callback(void* mixer, Uint8* stream, int bytes);
  SDL_AudioDeviceID device_ = 0;
  int buffer_frames_ = 0;
};

// Window, renderer, audio and input of the desktop app.
class DesktopPlatform : public FramePlatform {
 public:
  DesktopPlatform() = default;
  ~DesktopPlatform() override;
  DesktopPlatform(const DesktopPlatform&) = delete;
  DesktopPlatform& operator=(const DesktopPlatform&) = delete;

  // Opens the window (and the audio device when there is one).
  bool open(const DesktopOptions& options, std::string& error);
  // Audio goes to the mixer only when a device plays it.
  Services services();
  // Lets the renderer find the world's pictures.
  void attach(World& world);
  // Reads the window events that have arrived; with `feed_input` they reach
  // the world's input (a scripted run feeds its own).
  Events pump(World& world) override;
  void present(const DrawList& list) override { renderer_->present(list); }
  // Sleeps until an event arrives or at most `seconds`; the event stays queued.
  void idle(double seconds);
  // Ticks until the run is over, sleeping between ticks until the pacer's
  // next frame is due or an event arrives.
  void run(FrameLoop& loop, FramePacer& pacer);
  void toggle_fullscreen();

  bool feed_input = true;

  bool audio_on() const { return audio_on_; }
  SdlRenderer& renderer() { return *renderer_; }
  SDL_Window* window() { return window_; }
  Mixer mixer;
  ads::SimulatedNetwork ads;
  AdPlaceholder ad_placeholder{ads};

 private:
  void handle(const SDL_Event& e, World& world);
  std::optional<SpacePoint> window_point(double wx, double wy, bool must_be_inside) const;
  // True when an advertisement on the window took a press at window point (wx, wy).
  bool ad_took(double wx, double wy);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_renderer_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<DesktopDevice> device_;
  SdlAudio audio_;
  bool audio_on_ = false;
  bool waits_for_events_ = true;  // the video driver can sleep until an event
  bool sdl_started_ = false;
  bool pressed_ = false;
  bool quit_ = false;
  bool mouse_down_ = false;
  PointerSlots fingers_;
};

}  // namespace tb
