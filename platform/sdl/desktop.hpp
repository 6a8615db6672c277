#pragma once
#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ads/simulated_network.hpp"
#include "engine/mixer.hpp"
#include "engine/platform.hpp"
#include "engine/standins.hpp"
#include "platform/sdl/ad_placeholder.hpp"
#include "platform/sdl/device.hpp"
#include "platform/sdl/letterbox.hpp"
#include "platform/sdl/pacer.hpp"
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

// Window, renderer, audio, input and pacing of the desktop app.
class DesktopPlatform {
 public:
  DesktopPlatform() = default;
  ~DesktopPlatform();
  DesktopPlatform(const DesktopPlatform&) = delete;
  DesktopPlatform& operator=(const DesktopPlatform&) = delete;

  // Opens the window (and the audio device when there is one).
  bool open(const DesktopOptions& options, std::string& error);
  // Audio goes to the mixer only when a device plays it.
  Services services();
  // Lets the renderer find the world's pictures.
  void attach(World& world);
  // Reads window events until the next frame is due; with `feed_input` they
  // reach the world's input. False once the window was closed.
  bool wait_for_frame(World& world, bool feed_input);
  void toggle_fullscreen();

  bool audio_on() const { return audio_on_; }
  SdlRenderer& renderer() { return *renderer_; }
  SDL_Window* window() { return window_; }
  Mixer mixer;
  ads::SimulatedNetwork ads;
  AdPlaceholder ad_placeholder{ads};

 private:
  void handle(const SDL_Event& e, World& world, bool feed_input);
  std::optional<SpacePoint> window_point(double wx, double wy, bool must_be_inside) const;
  // True when an advertisement on the window took a press at window point (wx, wy).
  bool ad_took(double wx, double wy);
  static double now();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_renderer_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<DesktopDevice> device_;
  SdlAudio audio_;
  bool audio_on_ = false;
  bool sdl_started_ = false;
  FramePacer pacer_;
  bool pacer_started_ = false;
  bool press_pending_ = false;
  bool quit_ = false;
  bool mouse_down_ = false;
  // Pointer 0 is the mouse; each finger takes the first free one after it.
  std::array<std::optional<SDL_FingerID>, 10> fingers_{};
};

}  // namespace tb
