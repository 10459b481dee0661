// The graphics device as the programs use it, over the cell screen and the mouse driver: the
// screen presents the framebuffer while graphics mode is on (and only when it changed), the
// mouse driver works in pixels there, and leaving graphics mode brings the text screen back as
// it was.
#include <gtest/gtest.h>

#include <functional>

#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/mouse_driver.h"
#include "platform/screen.h"

namespace {

class CountingBackend : public platform::Backend {
 public:
  void set_flush_hook(std::function<void()> hook) override { hook_ = std::move(hook); }
  void set_mouse_sink(platform::MouseSink*) override {}
  bool has_mouse() const override { return true; }
  void present_text(const platform::TextFrame& frame) override {
    ++text_presents;
    last_text = *frame.cells;
  }
  void present_graphics(const platform::GraphicsFrame& frame) override {
    ++graphics_presents;
    last_pixel = frame.pixels[0];
  }
  bool key_waiting() override { return false; }
  std::uint8_t read_key() override { return 0; }
  void bell() override {}
  void delay(int) override {}
  platform::DateTime now() override { return {}; }

  int text_presents = 0;
  int graphics_presents = 0;
  platform::TextCells last_text{};
  int last_pixel = -1;

 private:
  std::function<void()> hook_;
};

TEST(GraphicsHookup, ScreenShowsGraphicsWhileTheModeIsOnAndTheTextAfter) {
  CountingBackend backend;
  platform::Screen screen(backend);
  platform::MouseDriver mouse(backend, true);
  platform::Graphics g(screen, mouse);
  int status = 0, buttons = 0;
  mouse.reset(status, buttons);

  screen.WRITE("Og");
  screen.flush();
  const platform::TextCells text = screen.cells();
  ASSERT_EQ(backend.text_presents, 1);

  int driver = platform::DETECT, mode = 0;
  g.INITGRAPH(driver, mode, "");
  ASSERT_EQ(g.GRAPHRESULT(), platform::grOk);
  // The driver's range is the graphics screen: the pointer reaches pixel row 479.
  int x = 0, y = 0;
  mouse.set_position(639, 479);
  mouse.position(buttons, x, y);
  EXPECT_EQ(x, 639);
  EXPECT_EQ(y, 479);

  g.PUTPIXEL(0, 0, 12);
  screen.flush();
  EXPECT_EQ(backend.graphics_presents, 1);
  EXPECT_EQ(backend.last_pixel, 12);
  screen.flush();  // nothing new: nothing sent
  EXPECT_EQ(backend.graphics_presents, 1);
  g.PUTPIXEL(0, 0, 13);
  screen.flush();
  EXPECT_EQ(backend.graphics_presents, 2);
  EXPECT_EQ(backend.last_pixel, 13);

  // Back to text: the driver's range is 640 x 200 again, the text comes back unchanged.
  g.RESTORECRTMODE();
  g.CLOSEGRAPH();
  mouse.position(buttons, x, y);
  EXPECT_EQ(y, 199);
  screen.flush();
  EXPECT_EQ(backend.text_presents, 2);
  EXPECT_EQ(backend.last_text, text);
  EXPECT_EQ(screen.cells(), text);
}

}  // namespace
