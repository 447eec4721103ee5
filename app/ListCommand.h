#pragma once

#include "app/CommandLine.h"

// Reads both sides of command, merges them in its view and writes the listing
// file's bytes to standard output, or atomically to its output path. Agree
// when the Different view of the two sides has no rows, Differ when it has;
// Trouble, with one line on standard error and nothing written, when a side's
// directory cannot be read or the listing cannot be written.
ExitCode RunListCommand(const Command& command);
