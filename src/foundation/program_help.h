#pragma once
// --help of the windowed programs: answered before any window system is needed.

namespace navirko {

// Whether the arguments ask for help (--help or -?).
bool HelpAsked(int argc, char **argv);

// Prints "usage: PROGRAM [--dir SITE]", about and where the site is; returns 0.
int PrintHelp(int argc, char **argv, const char *program, const char *about);

} // namespace navirko
