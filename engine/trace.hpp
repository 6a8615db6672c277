#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace tb {

// The app's event trace: one line per event, prefixed with the frame.
class Trace {
 public:
  using Sink = std::function<void(const std::string&)>;
  void set_sink(Sink s) { sink_ = std::move(s); }
  void set_frame(std::int64_t f) { frame_ = f; }
  void emit(const std::string& event) const {
    if (sink_) sink_(std::to_string(frame_) + ' ' + event);
  }
  bool enabled() const { return static_cast<bool>(sink_); }

 private:
  Sink sink_;
  std::int64_t frame_ = 0;
};

}  // namespace tb
