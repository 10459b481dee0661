// The key file of a headless run, read into tokens. A pure function of the file's text, so that
// it can be tested and fuzzed on its own.
//
// Grammar: tokens separated by white space; `#` at the start of a token begins a comment that runs
// to the end of the line.
//   "text"         every character an ordinary key (UTF-8 in the file, typed as its code page 437
//                  code); inside, \" is a quote and \\ a backslash; a string ends on its line
//   <Enter> #13  <Esc> #27  <BS> #8  <Tab> #9  <Space> #32
//   <Del> #0,83  <Ins> #0,82  <Home> #0,71  <End> #0,79  <PgUp> #0,73  <PgDn> #0,81
//   <Up> #0,72  <Down> #0,80  <Left> #0,75  <Right> #0,77  <F1>..<F10> #0,59..#0,68
//   <Alt-A>..<Alt-Z>   #0 and the PC scan code of the letter key (Alt-Q 16, Alt-A 30, Alt-X 45)
//   <Ctrl-A>..<Ctrl-Z> #1..#26
//   <#N>           the ordinary key of code N (1..255)
//   <#0,S>         the extended key of scan code S (0..255)
//   <Move C,R>     move the pointer
//   <Click C,R> <RClick C,R> <MClick C,R>   move it and click the left, right or middle button
//   <Dump>         write the screen
// Names in <> are matched without regard to case; blanks may stand around the numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace platform {

struct KeyToken {
  enum class Kind { Key, Mouse, Dump };
  Kind kind = Kind::Key;

  // Key: an ordinary key of `code`, or (extended) the byte 0 followed by the scan code `code`.
  std::uint8_t code = 0;
  bool extended = false;

  // Mouse: Move (button 0) or Click of kMouseLeft, kMouseRight or kMouseMiddle at column/x and
  // row/y as written: text cells (1-based) or pixels (0-based), as the screen on show decides.
  MouseEvent::Kind mouse = MouseEvent::Kind::Move;
  int button = 0;
  int x = 0;
  int y = 0;

  // Where the token begins in the key file (1-based; columns count characters), and its text as
  // written there (one character of a string is shown in quotes on its own).
  int line = 0;
  int column = 0;
  std::string spelling;

  // Two tokens are the same input when they do the same thing, wherever they are written.
  bool same_input(const KeyToken& other) const;
};

struct KeyScriptError {
  int line = 0;
  int column = 0;
  std::string message;
};

struct KeyScript {
  std::vector<KeyToken> tokens;
  std::optional<KeyScriptError> error;  // set: the file is refused, tokens are those before it
};

KeyScript parse_key_script(std::string_view text);

// "<Click 10,14> (line 3, column 1)" style printing for failed assertions and messages.
std::ostream& operator<<(std::ostream& out, const KeyToken& token);

}  // namespace platform
