// The keys a headless program hands to a child program of the suite, and the ones the child hands
// back: one key file drives the whole suite.
//
// The parent writes the tokens it has not taken yet into a handover file and starts the child
// with --handover=FILE (and its own --dump=). The child runs headless from those tokens, appends
// its dumps to the parent's dump file with the numbering going on, and at its end rewrites the
// file with the tokens it did not take, the number of dumps written by then, and the virtual time
// its DELAYs took. The parent goes on with those. A child that never rewrites the file (it was
// killed, or is no program of the suite) hands nothing back: the parent goes on with the tokens
// as they were.
//
// The file is text, one item a line:
//   stelnav-keys to-child            (the child's answer: stelnav-keys back)
//   origin keys.txt                  the key file the tokens came from, for messages
//   dumps 7                          dumps written so far
//   elapsed 2500                     (back only) milliseconds of virtual time in the child
//   token 12 5 <Enter>               line, column in the origin, and the token as written there
// Each token is written as it was spelled in the key file (one character of a string as "c"), so
// it reads back as the same token.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key_script.h"

namespace platform {

struct KeyHandover {
  bool back = false;         // written by the child at its end
  std::string origin;        // the key file's name (standard input: "-")
  int dumps = 0;             // dumps in the dump file so far
  long long elapsed_ms = 0;  // back: virtual milliseconds the child's DELAYs took
  std::vector<KeyToken> tokens;
};

std::string write_handover(const KeyHandover& handover);

// The handover of the text, or no value when the text is not a well-formed handover file.
std::optional<KeyHandover> read_handover(std::string_view text);

}  // namespace platform
