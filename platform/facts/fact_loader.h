#pragma once
// The one fact-file loader, driven by a section's declared kinds and field types.
//
// Text form, one fact per line, starting in the first column: the kind name, '(', the
// fields separated by ',', ')'. Whatever follows the ')' is ignored. Strings stand in double
// quotes, with the escapes backslash-n (newline), two backslashes (one backslash) and
// backslash-quote; a backslash before any other character stands for itself. Integers are
// decimal with an optional '-', in -32768..32767, and may be preceded by spaces (character
// 32); no other blanks are allowed anywhere. Characters stand in single quotes (with the
// same escapes, backslash-apostrophe for the apostrophe), reals in decimal (with optional
// fraction and exponent), lists in square brackets, domain values as a functor name with
// its arguments in parentheses (none for a plain symbol). A kind or alternative without
// fields may be written as its bare name or with empty parentheses.
// An empty line is an error; the last line may lack its line break; CR LF ends are accepted.
// A DOS end-of-file character (26) ends the file. A fact must end within the first
// kMaxFactLineBytes (1 MiB) of its line; a comment after it, and the file, may be of any
// length. Only regular files are read.
#include <string>
#include <string_view>

#include "platform/facts/fact_store.h"

namespace platform {

// Loads every fact of `file_name` into `section`, appended in file order. A missing or
// unopenable file, or one that is not a regular file (a FIFO, a device), raises error
// 1101; a bad line 1102 (1103 for an integer out of range) naming the file, line and
// column and what was expected there; a failed read 1104. Facts
// of the lines before a bad one stay in the section; the file is closed in every case.
void load_fact_file(FactSection& section, const std::string& file_name);

// The same for text already in memory; `source_name` names it in error messages.
void load_fact_text(FactSection& section, std::string_view text, std::string_view source_name);

}  // namespace platform
