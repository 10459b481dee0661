#include "platform/headless.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <sstream>

#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/machine.h"
#include "platform/mouse_driver.h"
#include "platform/png.h"
#include "platform/screen.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::Halt;
using platform::HeadlessBackend;
using test_support::read_file;
using test_support::TempDir;

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

std::size_t characters(const std::string& utf8) {
  std::size_t n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

// A headless run inside the test: backend over a key script, and the screen and mouse driver
// the machine would put over it.
struct HeadlessRun {
  explicit HeadlessRun(const std::string& keys, bool attrs = false, bool mouse = true, long limit = 100000) {
    auto script = platform::parse_key_script(keys);
    EXPECT_FALSE(script.error) << script.error->message;
    HeadlessBackend::Settings settings;
    settings.key_file = "keys.txt";
    settings.dump = dir.file("dump.txt");
    settings.attrs = attrs;
    settings.mouse = mouse;
    settings.poll_limit = limit;
    settings.clock = platform::DateTime{2024, 3, 20, /*day_of_week=*/3, 3, 22, 30, 15};
    backend = std::make_unique<HeadlessBackend>(std::move(script.tokens), settings);
    screen = std::make_unique<platform::Screen>(*backend);
    driver = std::make_unique<platform::MouseDriver>(*backend, true);
    int status = 0, buttons = 0;
    driver->reset(status, buttons);
  }
  // Runs f and returns the code of the Halt it ends with (-1: it did not end).
  template <class F>
  int halt_code(F f) {
    try {
      f();
    } catch (const Halt& h) {
      return h.code;
    }
    return -1;
  }
  struct Reading {
    int buttons, x, y;
  };
  Reading read_mouse() {
    Reading r{};
    driver->position(r.buttons, r.x, r.y);
    return r;
  }
  std::string dumps() const { return read_file(dir.file("dump.txt")); }

  TempDir dir;
  std::unique_ptr<HeadlessBackend> backend;
  std::unique_ptr<platform::Screen> screen;
  std::unique_ptr<platform::MouseDriver> driver;
};

TEST(Headless, TokensAreTakenOneAtATimeWhenTheProgramAsksForAKey) {
  HeadlessRun run("\"ab\" <F1> <Click 10,5> <Dump> <Enter>");
  auto& s = *run.screen;
  EXPECT_TRUE(s.KEYPRESSED());
  EXPECT_TRUE(s.KEYPRESSED());  // still waiting: only READKEY takes it
  EXPECT_EQ(s.READKEY(), 'a');
  EXPECT_TRUE(s.KEYPRESSED());
  EXPECT_EQ(s.READKEY(), 'b');
  EXPECT_EQ(s.READKEY(), 0);  // an extended key: #0, then its scan code
  EXPECT_TRUE(s.KEYPRESSED());
  EXPECT_EQ(s.READKEY(), 59);

  // Readings of the driver alone never take the click.
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(run.read_mouse().buttons, 0);
  EXPECT_FALSE(s.KEYPRESSED());  // the click is taken: no key for this poll
  auto down = run.read_mouse();
  EXPECT_EQ(down.buttons, 1);
  EXPECT_EQ(down.x, 72);  // text cell 10,5 in driver units
  EXPECT_EQ(down.y, 32);
  EXPECT_EQ(run.read_mouse().buttons, 0);

  EXPECT_EQ(run.backend->dumps_written(), 0);
  EXPECT_TRUE(s.KEYPRESSED());  // <Dump> is written and taking goes on to <Enter>
  EXPECT_EQ(run.backend->dumps_written(), 1);
  EXPECT_EQ(s.READKEY(), 13);
  s.WRITE("end");
  EXPECT_EQ(run.halt_code([&] { s.KEYPRESSED(); }), 3);  // exhausted while waiting for a key
  EXPECT_EQ(run.backend->dumps_written(), 2);
  auto lines = lines_of(run.dumps());
  ASSERT_EQ(lines.size(), 52u);
  EXPECT_EQ(lines[0], "--- screen 1 cursor 1,1 ---");
  EXPECT_EQ(lines[26], "--- screen 2 cursor 4,1 ---");
  EXPECT_EQ(lines[27].substr(0, 4), "end ");  // the final dump shows the screen as it ended
}

TEST(Headless, ReadkeyWithoutAKeyWaitsThroughMouseTokens) {
  HeadlessRun run("<Move 3,4> <RClick 5,6> \"x\"");
  EXPECT_EQ(run.screen->READKEY(), 'x');
  auto r = run.read_mouse();
  EXPECT_EQ(r.buttons, 2);  // the right click from the wait is still seen
  EXPECT_EQ(r.x, 32);
  EXPECT_EQ(r.y, 40);
}

TEST(Headless, TextDumpIsTwentyFiveLinesOfEightyCharactersWithAttributes) {
  HeadlessRun run("<Dump>", /*attrs=*/true);
  auto& s = *run.screen;
  s.SET_TEXTATTR(0x1E);
  s.GOTOXY(1, 1);
  s.WRITE(platform::cp437("► Lat.: 54 ° ◄"));
  s.SETFRAMECHARS(0xB3, 0xCD, 0xBE, 0xB8, 0xD4, 0xD5);
  s.FRAMEWINDOW(70, 24, 80, 25, 0x4F, 0x4F, "");
  s.GOTOXY(7, 12);
  EXPECT_EQ(run.halt_code([&] { s.KEYPRESSED(); }), 3);
  auto lines = lines_of(run.dumps());
  ASSERT_EQ(lines.size(), 2u * (1 + 25 + 25));  // the <Dump> and the final dump
  EXPECT_EQ(lines[0], "--- screen 1 cursor 7,12 ---");
  for (int i = 1; i <= 25; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(characters(lines[static_cast<std::size_t>(i)]), 80u);
  }
  EXPECT_EQ(lines[1], "► Lat.: 54 ° ◄                                                                  ");
  EXPECT_EQ(lines[2], std::string(80, ' '));
  EXPECT_EQ(lines[24], std::string(69, ' ') + "╒═════════╕");
  EXPECT_EQ(lines[25], std::string(69, ' ') + "╘═════════╛");
  for (int i = 26; i <= 50; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lines[static_cast<std::size_t>(i)].size(), 160u);
  }
  EXPECT_EQ(lines[26], repeat("1e", 14) + repeat("07", 66));
  EXPECT_EQ(lines[50], repeat("07", 69) + repeat("4f", 11));
  EXPECT_EQ(lines[51], "--- screen 2 cursor 7,12 ---");
}

TEST(Headless, AnUntakenTokenEndsTheRunAfterThePollLimit) {
  struct Case {
    const char* what;
    const char* keys;
    bool poll_keys;  // the program polls KEYPRESSED without reading, or reads only the mouse
    int code;
    const char* message;
    long polls;  // of the loop below until the run ends
  };
  const Case cases[] = {
      // The first poll takes <F1>; then 100000 polls pass without READKEY.
      {"a key that is never read", "<Enter>\n  <F1>", true, 4, "keys.txt:2:3: <F1> was not taken in 100000 polls\n",
       100001},
      {"a token behind mouse readings", "\n\n\"q\"", false, 4, "keys.txt:3:2: \"q\" was not taken in 100000 polls\n",
       100000},
      {"nothing left while reading the mouse", "", false, 3, "", 100000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessRun run(c.keys);
    auto& s = *run.screen;
    if (c.poll_keys) {
      ASSERT_TRUE(s.KEYPRESSED());
      ASSERT_EQ(s.READKEY(), 13);
    }
    long polls = 0;
    testing::internal::CaptureStderr();
    int code = run.halt_code([&] {
      for (;;) {
        ++polls;
        if (c.poll_keys) {
          s.KEYPRESSED();
        } else {
          run.read_mouse();
        }
      }
    });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(polls, c.polls);
    EXPECT_EQ(run.backend->dumps_written(), 1);
  }
}

TEST(Headless, KeyAndMouseReadingsCountTogether) {
  HeadlessRun run("<Enter>", false, true, /*limit=*/10);
  ASSERT_TRUE(run.screen->KEYPRESSED());  // poll 1 takes <Enter>; from here nothing is taken
  int code = run.halt_code([&] {
    for (int i = 0; i < 4; ++i) {
      run.screen->KEYPRESSED();
      run.read_mouse();
    }
    run.screen->KEYPRESSED();  // the tenth poll after the token was taken
  });
  EXPECT_EQ(code, -1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(run.halt_code([&] { run.read_mouse(); }), 4);
  testing::internal::GetCapturedStderr();
}

TEST(Headless, DelayOfAnHourTakesNoRealTime) {
  HeadlessRun run("");
  auto start = std::chrono::steady_clock::now();
  run.screen->DELAY(3600 * 1000);
  run.screen->DELAY(1500);
  auto took = std::chrono::steady_clock::now() - start;
  EXPECT_LT(took, std::chrono::seconds(1));
  platform::DateTime t = run.backend->now();
  EXPECT_EQ(t.year, 2024);
  EXPECT_EQ(t.month, 3);
  EXPECT_EQ(t.day, 20);
  EXPECT_EQ(t.hour, 4);
  EXPECT_EQ(t.minute, 22);
  EXPECT_EQ(t.second, 31);
  EXPECT_EQ(t.hundredths, 65);
  EXPECT_EQ(t.day_of_week, 3);  // 20 March 2024 was a Wednesday
}

TEST(Headless, WithoutAMouseTheTokensAreTakenAndHaveNoEffect) {
  HeadlessRun run("<Click 10,5> \"k\"", false, /*mouse=*/false);
  platform::MouseDriver driver(*run.backend, true);
  EXPECT_FALSE(driver.installed());
  EXPECT_FALSE(run.screen->KEYPRESSED());
  int b = 9, x = 9, y = 9;
  driver.position(b, x, y);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(run.screen->READKEY(), 'k');
}

class Picture : public platform::GraphicsSurface {
 public:
  Picture() : pixels(640 * 480, 1) {
    for (int i = 0; i < 16; ++i) {
      palette[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i * 16), static_cast<std::uint8_t>(255 - i), 7};
    }
    for (int x = 0; x < 640; ++x) pixels[static_cast<std::size_t>(100 * 640 + x)] = 14;
  }
  bool active() const override { return on; }
  platform::GraphicsFrame frame() const override { return {640, 480, pixels.data(), palette}; }
  bool on = true;
  std::vector<std::uint8_t> pixels;
  std::array<platform::Rgb, 16> palette{};
};

TEST(Headless, GraphicsDumpsArePicturesBesideTheDumpFile) {
  HeadlessRun run("<Dump> <Click 100,200> <Dump>");
  Picture picture;
  run.screen->set_graphics_surface(&picture);
  run.driver->set_screen_size(640, 480);
  EXPECT_FALSE(run.screen->KEYPRESSED());  // first dump, then the click in pixels
  auto r = run.read_mouse();
  EXPECT_EQ(r.buttons, 1);
  EXPECT_EQ(r.x, 100);
  EXPECT_EQ(r.y, 200);
  picture.on = false;  // back to the text screen for the last one
  EXPECT_EQ(run.halt_code([&] { run.screen->KEYPRESSED(); }), 3);
  const std::string png = run.dir.file("dump.txt.1.png");
  auto lines = lines_of(run.dumps());
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "--- graphics 1 " + png + " ---");
  EXPECT_EQ(lines[1], "--- screen 2 cursor 1,1 ---");
  platform::PngImage image = platform::read_png(png);
  EXPECT_EQ(image.width, 640);
  EXPECT_EQ(image.height, 480);
  EXPECT_EQ(image.pixels, picture.pixels);
  EXPECT_EQ(image.palette, picture.palette);
  run.screen->set_graphics_surface(nullptr);
}

TEST(Headless, DumpsToStandardOutputPutPicturesInTheCurrentDirectory) {
  TempDir dir;
  auto script = platform::parse_key_script("<Dump> <Dump>");
  HeadlessBackend::Settings settings;
  settings.dump = "-";
  HeadlessBackend backend(script.tokens, settings);
  platform::Screen screen(backend);
  Picture picture;
  screen.set_graphics_surface(&picture);
  auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  testing::internal::CaptureStdout();
  try {
    screen.KEYPRESSED();
  } catch (const Halt&) {}
  std::string out = testing::internal::GetCapturedStdout();
  std::filesystem::current_path(cwd);
  EXPECT_EQ(out,
            "--- graphics 1 screen-1.png ---\n--- graphics 2 screen-2.png ---\n"
            "--- graphics 3 screen-3.png ---\n");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "screen-3.png"));
  screen.set_graphics_surface(nullptr);
}

TEST(Headless, KeyFileProblemsAreReportedBeforeTheProgramStarts) {
  TempDir dir;
  test_support::write_file(dir.file("bad.txt"), "<Enter>\n\"abc\" <Bogus>\n");
  test_support::write_file(dir.file("good.txt"), "<Enter>");
  struct Case {
    std::string keys, dump, message;
  };
  const Case cases[] = {
      {dir.file("bad.txt"), "-", dir.file("bad.txt") + ":2:7: unknown token <Bogus>"},
      {dir.file("missing.txt"), "-", "cannot read key file " + dir.file("missing.txt")},
      {dir.file("good.txt"), dir.file("no/such/dir/dump.txt"), "cannot write dumps to"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    platform::Options o;
    o.keys = c.keys;
    o.dump = c.dump;
    try {
      HeadlessBackend::from_options(o);
      ADD_FAILURE() << "accepted";
    } catch (const platform::HeadlessSetupError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

}  // namespace
