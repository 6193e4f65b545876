#pragma once
// A game form as the program starts it, for tests: module switches reset,
// scale 1, loaded and current.

#include "forms/form1.h"

#include <memory>

namespace kirofen::testing {

std::unique_ptr<Form1> loadedForm1();

} // namespace kirofen::testing
