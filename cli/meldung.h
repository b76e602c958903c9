// tivar-cli's messages on standard error. They repeat what the user typed,
// what the places list holds and what the city database says, and none of
// that may steer the terminal (set its title, move the cursor, clear the
// screen): every byte of a control character (U+0000 to U+001F, U+007F to
// U+009F) and every byte that is not part of UTF-8 is shown as \xHH, a
// backslash as \\, so that the form cannot be mistaken.
#pragma once

#include <string>
#include <string_view>

// The text with those bytes written out; "\x1b]0;T\x07" for ESC ] 0 ; T BEL.
std::string Entschaerft(std::string_view text);

// Writes "tivar-cli: " and the sentence, defused, as one line to standard
// error.
void Melde(std::string_view satz);
