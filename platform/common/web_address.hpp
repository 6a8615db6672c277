#pragma once
// The web-address check is the world's (engine/url.hpp): World::open_url asks
// it before any address reaches a device, and the devices ask it again.
#include "engine/url.hpp"
