// SPDX-License-Identifier: MIT
#pragma once

namespace kirofen {

// The program's name, version, organisation and desktop entry, for the
// window system and for --help and --version. Needs no application object
// yet.
void setProgramIdentity();

// Application-wide set-up shared by the program, the tests, the benchmark
// and other programs on the library: message boxes as windows, style and
// the fonts the forms ask for by name.
void setupApplication();

} // namespace kirofen
