#include "platform/headless/headless.hpp"
