// The device as the programs use it: registered with the cell screen and telling the mouse
// driver of every change between text and graphics mode. Kept apart from graphics.cpp so that the
// device alone links without the screen and the mouse driver.
#include "platform/graphics.h"
#include "platform/mouse_driver.h"

namespace platform {

Graphics::Graphics(Screen& screen, MouseDriver& mouse) : Graphics() {
  screen_ = &screen;
  screen.set_graphics_surface(this);
  screen_size_changed_ = [&mouse](int width, int height) { mouse.set_screen_size(width, height); };
}

}  // namespace platform
