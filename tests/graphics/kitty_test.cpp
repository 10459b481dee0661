// The kitty graphics path: the page the terminal gets, decoded back (the escape codes taken apart,
// the base64 undone, the PNG read with libpng) to the framebuffer's picture; and the answer to
// the kitty query as the probe reads it.
#include "platform/kitty.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/png.h"
#include "platform/sixel.h"
#include "test_scene.h"

namespace {

// One command of the page: its keys and its payload.
struct Command {
  std::map<std::string, std::string> keys;
  std::string payload;
};

// Takes the page apart: what comes before the first command, and the APC G commands.
std::vector<Command> commands(const std::string& page, std::string& before) {
  std::vector<Command> out;
  std::size_t at = page.find("\x1B_G");
  before = page.substr(0, at);
  while (at != std::string::npos) {
    const std::size_t end = page.find("\x1B\\", at);
    if (end == std::string::npos) break;
    const std::string body = page.substr(at + 3, end - at - 3);
    Command c;
    const std::size_t semicolon = body.find(';');
    const std::string keys = body.substr(0, semicolon);
    if (semicolon != std::string::npos) c.payload = body.substr(semicolon + 1);
    for (std::size_t from = 0; from < keys.size();) {
      std::size_t comma = keys.find(',', from);
      if (comma == std::string::npos) comma = keys.size();
      const std::string kv = keys.substr(from, comma - from);
      const std::size_t eq = kv.find('=');
      c.keys[kv.substr(0, eq)] = eq == std::string::npos ? "" : kv.substr(eq + 1);
      from = comma + 1;
    }
    out.push_back(c);
    at = page.find("\x1B_G", end);
  }
  return out;
}

std::string unbase64(const std::string& text) {
  static const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  unsigned v = 0;
  int bits = 0;
  for (char c : text) {
    if (c == '=') break;
    const std::size_t d = kAlphabet.find(c);
    if (d == std::string::npos) return "not base64";
    v = v << 6 | static_cast<unsigned>(d);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((v >> bits) & 0xFF);
    }
  }
  return out;
}

TEST(Kitty, Base64) {
  // The examples of RFC 4648.
  const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                       {"f", "Zg=="},
                                                       {"fo", "Zm8="},
                                                       {"foo", "Zm9v"},
                                                       {"foob", "Zm9vYg=="},
                                                       {"fooba", "Zm9vYmE="},
                                                       {"foobar", "Zm9vYmFy"}};
  for (const auto& [in, want] : cases) EXPECT_EQ(platform::base64(in), want) << in;
  EXPECT_EQ(platform::base64(std::string("\xFF\xFE\x00", 3)), "//4A");
}

TEST(Kitty, ThePageDecodesBackToTheFramebuffersPicture) {
  platform::Graphics g;
  int driver = platform::DETECT, mode = 0;
  g.INITGRAPH(driver, mode, "");
  graphics_test::draw_test_scene(g);
  g.SETPALETTE(3, 0x3E);  // a palette of its own: the PNG carries the frame's colours
  const platform::GraphicsFrame frame = g.frame();
  for (const bool scaled : {false, true}) {
    SCOPED_TRACE(scaled ? "scaled onto 80 x 25 cells" : "at its own size");
    const std::string page = scaled ? platform::kitty_page(frame, 80, 25) : platform::kitty_page(frame);
    std::string before;
    const std::vector<Command> cmds = commands(page, before);
    // First the picture before it taken away, then the cursor to the top left corner.
    ASSERT_GE(cmds.size(), 3u);
    EXPECT_EQ(page.substr(0, platform::kKittyErase.size()), platform::kKittyErase);
    EXPECT_EQ(cmds[0].keys.at("a"), "d");
    EXPECT_EQ(cmds[0].keys.at("i"), "1");
    EXPECT_EQ(page.substr(platform::kKittyErase.size(), 3), "\x1B[H");
    // Then the PNG: shown at once as picture 1, the cursor left where it is, no answers.
    const Command& first = cmds[1];
    EXPECT_EQ(first.keys.at("a"), "T");
    EXPECT_EQ(first.keys.at("f"), "100");
    EXPECT_EQ(first.keys.at("i"), "1");
    EXPECT_EQ(first.keys.at("q"), "2");
    EXPECT_EQ(first.keys.at("C"), "1");
    EXPECT_EQ(first.keys.count("c"), scaled ? 1u : 0u);
    if (scaled) {
      EXPECT_EQ(first.keys.at("c"), "80");
      EXPECT_EQ(first.keys.at("r"), "25");
    }
    std::string data;
    for (std::size_t i = 1; i < cmds.size(); ++i) {
      SCOPED_TRACE(i);
      const bool last = i + 1 == cmds.size();
      EXPECT_EQ(cmds[i].keys.at("m"), last ? "0" : "1");
      if (i > 1) {
        EXPECT_EQ(cmds[i].keys.size(), 1u) << "a later chunk has only m";
      }
      EXPECT_LE(cmds[i].payload.size(), 4096u);
      if (!last) {
        EXPECT_EQ(cmds[i].payload.size(), 4096u);
      }
      data += cmds[i].payload;
    }
    const std::string png = unbase64(data);
    ASSERT_EQ(png.substr(1, 3), "PNG");
    const std::string path = ::testing::TempDir() + "kitty_test." + std::to_string(::getpid()) + ".png";
    std::ofstream(path, std::ios::binary) << png;
    const platform::PngImage image = platform::read_png(path);
    std::remove(path.c_str());
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 480);
    long wrong = 0;
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
      wrong += image.palette[image.pixels[i]] != frame.palette[frame.pixels[i] & 15];
    EXPECT_EQ(wrong, 0);
  }
  EXPECT_TRUE(platform::kitty_page(platform::GraphicsFrame{}).empty());
}

TEST(Kitty, TheProbeReadsTheQuerysAnswer) {
  struct Case {
    const char* name;
    std::string bytes;
    bool complete, kitty, sixel;
    std::string other;
  };
  const std::string da1 = "\x1B[?62;22c", da1_sixel = "\x1B[?62;4;22c";
  const Case cases[] = {
      {"kitty: OK, then the attributes", "\x1B_Gi=31;OK\x1B\\" + da1, true, true, false, ""},
      {"an error is a no", "\x1B_Gi=31;ENOTSUPPORTED:no\x1B\\" + da1, true, false, false, ""},
      {"another picture's answer is no answer", "\x1B_Gi=7;OK\x1B\\" + da1, true, false, false, ""},
      {"both kitty and sixel", "\x1B_Gi=31;OK\x1B\\" + da1_sixel, true, true, true, ""},
      {"no answer to the query", da1, true, false, false, ""},
      {"keys typed around it are kept", "q\x1B_Gi=31;OK\x1B\\z" + da1, true, true, false, "qz"},
      {"cut off in the middle", "\x1B_Gi=31;O", false, false, false, ""},
      {"cut off after the start", "\x1B_", false, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const platform::SixelProbeReply r = platform::parse_sixel_probe_reply(c.bytes);
    EXPECT_EQ(r.complete, c.complete);
    EXPECT_EQ(r.kitty, c.kitty);
    EXPECT_EQ(r.sixel, c.sixel);
    EXPECT_EQ(r.other, c.other);
  }
}

}  // namespace
