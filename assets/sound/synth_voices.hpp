#pragma once
// Animal calls and effects the soundfont does not hold, synthesised from
// formant-shaped harmonics, chirps and filtered noise.
#include "assets/sound/dsp.hpp"

namespace tb::sound {

Sound cow_moo();
Sound chick_cheeps();
Sound sheep_baa();
Sound monkey_hoots();
Sound monkey_screech();
Sound whoosh();

}  // namespace tb::sound
