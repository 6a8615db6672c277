#pragma once
#include <cstdint>

#include "engine/pacer.hpp"

namespace tb {

class World;
struct DrawList;

// What a platform gathered since the last tick.
struct Events {
  bool pressed = false;  // a touch, click or key went down (a page: or a touch or click came up)
  bool closed = false;   // the user closed the app
};

// The platform's side of a frame: a window, a browser page, or nothing.
class FramePlatform {
 public:
  virtual ~FramePlatform() = default;
  // Hands every event that has arrived to the world's input, without waiting.
  virtual Events pump(World& world) = 0;
  // Shows one frame's draw list.
  virtual void present(const DrawList& list) = 0;
  // After each frame (a run without a sound device mixes the frame's sound).
  virtual void frame_done() {}
};

// What a scripted run does around each frame.
class FrameDriver {
 public:
  virtual ~FrameDriver() = default;
  // Before the frame's handlers; false ends the run before this frame.
  virtual bool begin(World& world) = 0;
  // After the frame's handlers, before the room change asked in them.
  virtual void handled(World&) {}
};

// The one way a frame runs, on every platform: the platform's events come in
// without waiting, the pacer says how many frames are due, the world steps and
// each frame's draw list goes to the platform.
class FrameLoop {
 public:
  static constexpr std::int64_t kNoLastFrame = -1;  // until the app ends or its window closes

  FrameLoop(World& world, FramePlatform& platform, Pacer& pacer, FrameDriver* driver = nullptr,
            std::int64_t last_frame = kNoLastFrame)
      : world_(world), platform_(platform), pacer_(pacer), driver_(driver), last_(last_frame) {}

  // Runs the frames due now and returns; never waits. False once the run is
  // over: the app ended, the window closed, the driver stopped or the last
  // frame ran.
  bool tick();
  bool over() const { return over_; }

 private:
  bool finished() const;

  World& world_;
  FramePlatform& platform_;
  Pacer& pacer_;
  FrameDriver* driver_;
  std::int64_t last_;
  bool over_ = false;
};

}  // namespace tb
