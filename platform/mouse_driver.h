// The mouse driver: the functions of the PC mouse driver interface (software interrupt 33h) that
// the programs use, over the pointer and button events of the backend.
//
// Coordinates are driver units: on the text screen 640 x 200 (8 units per cell), on the graphics
// screen 640 x 480 (one unit per pixel). The driver keeps the pointer inside its range, latches a
// quick click (and a press released before the next reading) so that one reading sees the
// button down and the next sees it up, and counts
// presses per button for function 5. Without a mouse (the backend has none, or --no-mouse) the
// reset reports no driver, and every other function does nothing and reports position 0,0 with
// no button.
#pragma once

#include "platform/backend.h"

namespace platform {

class MouseDriver : public MouseSink {
 public:
  // Installed when `enabled` (not --no-mouse) and the backend has a mouse. Registers itself as the
  // backend's mouse sink for its lifetime; the backend must outlive it.
  MouseDriver(Backend& backend, bool enabled);
  ~MouseDriver() override;
  MouseDriver(const MouseDriver&) = delete;
  MouseDriver& operator=(const MouseDriver&) = delete;

  // Function 0: reset and status. status = -1 when a driver is installed (0 otherwise), buttons =
  // number of buttons (3). Hides the pointer, centres it and sets the range to the whole screen.
  void reset(int& status, int& buttons);
  // Functions 1 and 2: show and hide the pointer (the driver's own counter semantics: each hide
  // must be matched by a show before the pointer is seen again).
  void show();
  void hide();
  // Function 3: position and buttons (bit 0 left, bit 1 right, bit 2 middle). Every reading
  // (this and function 5) tells the backend (Backend::mouse_polled), which is where a terminal
  // backend reads the pointer events that have arrived.
  void position(int& buttons, int& x, int& y);
  // Function 4: set the pointer position (kept inside the range).
  void set_position(int x, int y);
  // Function 5: press information for one button (0 left, 1 right, 2 middle): status = current
  // button word, count = presses since the last call for that button (then reset), x, y = where
  // the last press was.
  void press_info(int button, int& status, int& count, int& x, int& y);
  // Functions 7 and 8: horizontal and vertical range (min and max swapped when given reversed,
  // both kept on the screen); the pointer is moved into the new range.
  void set_x_range(int min, int max);
  void set_y_range(int min, int max);

  // The screen mode changed: the new size in driver units (640 x 200 text, 640 x 480 graphics).
  // The range becomes the whole screen and the pointer is kept inside it.
  void set_screen_size(int width, int height);

  // Forgets the buttons held and the clicks and presses not yet read (the terminal was handed to
  // a child program, which got their releases).
  void forget_buttons();

  bool installed() const { return enabled_; }
  bool visible() const { return enabled_ && show_count_ > 0; }
  // Whether the pointer as the user sees it lies inside the range. A terminal's pointer is not
  // held by the range: a report from outside it is read as the nearest place of the range, and
  // then what the reading names is not what the user points at. True after set_position (the
  // program put the pointer there) and without a driver.
  bool in_range() const;
  // Where the pointer as the user sees it is (driver units, on the screen): the place of the last
  // pointer event, or the place the program last put it with set_position. Not held by the range.
  void user_position(int& x, int& y) const;

  void mouse_event(const MouseEvent& event) override;

 private:
  void clamp();
  // The position or the range changed: a pointer the program placed is moved into the range, as
  // a PC pointer would be; one the user placed stays where the user left it, and the reading is
  // the place of the range nearest to it.
  void follow_range();

  Backend& backend_;
  bool enabled_;
  int show_count_ = 0;  // > 0 while the pointer is shown
  int x_ = 0, y_ = 0;
  // Where the user's pointer is (driver units, on the screen, not held by the range), and whether
  // it was last placed by the user (a backend event) or by the program.
  int real_x_ = 0, real_y_ = 0;
  bool placed_by_user_ = false;
  int held_ = 0;     // buttons held down
  int latched_ = 0;  // clicked buttons still to be seen down once
  int xmin_ = 0, xmax_ = 639, ymin_ = 0, ymax_ = 199;
  int width_ = 640, height_ = 200;
  int press_count_[3] = {0, 0, 0};
  int press_x_[3] = {0, 0, 0};
  int press_y_[3] = {0, 0, 0};
};

}  // namespace platform
