// The keys a headless program hands to a child program of the suite, and the ones the child hands
// back: one key file drives the whole suite.
//
// The parent writes the tokens it has not taken yet into a handover file and starts the child
// with --handover=FILE (and its own --dump=). The child runs headless from those tokens, appends
// its dumps to the parent's dump file with the numbering going on, and answers in the same file:
// how many of the tokens it has taken (tokens are taken in order, so the rest are the parent's
// again), the number of dumps written by then, and the virtual time its DELAYs took. It answers
// after every token it takes and every dump, so that even a child that dies on the way leaves its
// progress behind. A child that never answers (it is no program of the suite, or died before its
// first token) hands nothing back: the parent goes on with the tokens as they were.
//
// The file is text, one item a line:
//   stelnav-keys to-child            (the child's answer: stelnav-keys back)
//   origin keys.txt                  the key file the tokens came from, for messages
//   dumps 7                          dumps written so far
//   token 12 5 <Enter>               (to the child) line, column in the origin, and the token as
//                                    written there
//   taken 3                          (back) tokens the child has taken
//   elapsed 2500                     (back) milliseconds of virtual time in the child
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
  bool back = false;             // the child's answer
  std::string origin;            // the key file's name (standard input: "-")
  int dumps = 0;                 // dumps in the dump file so far
  std::vector<KeyToken> tokens;  // to the child: the tokens not taken yet
  std::size_t taken = 0;         // back: how many of them the child has taken
  long long elapsed_ms = 0;      // back: virtual milliseconds the child's DELAYs took
};

std::string write_handover(const KeyHandover& handover);

// The handover of the text, or no value when the text is not a well-formed handover file.
std::optional<KeyHandover> read_handover(std::string_view text);

}  // namespace platform
