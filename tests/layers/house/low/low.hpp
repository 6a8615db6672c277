#pragma once
// A lower layer that reaches up: the fault the check must find.
#include "high/high.hpp"
