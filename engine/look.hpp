#pragma once
#include <cstdint>

namespace tb {

struct Sprite;

// How an object is drawn. Setting a picture means frame 0 at speed 1.
struct Look {
  const Sprite* sprite = nullptr;
  double image_index = 0;
  double image_speed = 1;  // picture frames advanced per frame, wrapping around
  double alpha = 1;
  double scale_x = 1, scale_y = 1;
  double rotation = 0;         // degrees, counter-clockwise
  std::uint32_t tint = 0xFFFFFF;  // 0xRRGGBB multiplied into the picture
  double depth = 0;            // smaller draws in front
};

}  // namespace tb
