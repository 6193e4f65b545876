// SPDX-License-Identifier: MIT
#pragma once

#include <QCommandLineParser>
#include <functional>
#include <memory>

namespace kirofen {

// Reads the command line before any window system starts, so that it all
// works with no display. --help, --help-all and --version answer and end
// the program with status 0; an unknown option or a stray argument ends it
// with status 2 and a one-line hint on the standard error. Qt's own window
// options (-platform, -style ...) are accepted, for QApplication to take
// later, and --help-all lists them. `addOptions` gives the parser the
// program's description and its own options; the parser returned has read
// the command line. The application name and version must be set before.
std::unique_ptr<QCommandLineParser>
readCommandLine(int argc, char *argv[], const std::function<void(QCommandLineParser &)> &addOptions);

} // namespace kirofen
