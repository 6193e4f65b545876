#pragma once

namespace kirofen {

// Application-wide set-up shared by the program, the tests and the
// benchmark: style and the fonts the forms ask for by name.
void setupApplication();

} // namespace kirofen
