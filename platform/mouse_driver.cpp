#include "platform/mouse_driver.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

int button_index(int bit) {
  switch (bit) {
    case kMouseLeft:
      return 0;
    case kMouseRight:
      return 1;
    case kMouseMiddle:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

MouseDriver::MouseDriver(Backend& backend, bool enabled) : backend_(backend), enabled_(enabled && backend.has_mouse()) {
  backend_.set_mouse_sink(this);
}

MouseDriver::~MouseDriver() { backend_.set_mouse_sink(nullptr); }

void MouseDriver::reset(int& status, int& buttons) {
  if (!enabled_) {
    status = 0;
    buttons = 0;
    return;
  }
  status = -1;
  buttons = 3;
  show_count_ = 0;
  xmin_ = 0;
  xmax_ = width_ - 1;
  ymin_ = 0;
  ymax_ = height_ - 1;
  x_ = width_ / 2;
  y_ = height_ / 2;
  placed_by_user_ = false;
  follow_range();
  for (int& c : press_count_) c = 0;
}

void MouseDriver::show() {
  if (enabled_ && show_count_ < 1) ++show_count_;
}

void MouseDriver::hide() {
  if (enabled_) --show_count_;
}

void MouseDriver::position(int& buttons, int& x, int& y) {
  backend_.mouse_polled();
  if (!enabled_) {
    buttons = x = y = 0;
    return;
  }
  buttons = held_ | latched_;
  latched_ = 0;  // a click has now been seen down once; the next reading sees it up
  x = x_;
  y = y_;
}

void MouseDriver::set_position(int x, int y) {
  if (!enabled_) return;
  // A terminal cannot move its pointer: the position set here is reported until the next real
  // pointer event arrives from the backend.
  x_ = x;
  y_ = y;
  placed_by_user_ = false;
  follow_range();
}

void MouseDriver::press_info(int button, int& status, int& count, int& x, int& y) {
  backend_.mouse_polled();
  if (!enabled_) {
    status = count = x = y = 0;
    return;
  }
  status = held_ | latched_;
  latched_ = 0;
  if (button < 0 || button > 2) {
    count = x = y = 0;
    return;
  }
  count = press_count_[button];
  press_count_[button] = 0;
  x = press_x_[button];
  y = press_y_[button];
}

void MouseDriver::set_x_range(int min, int max) {
  if (!enabled_) return;
  if (min > max) std::swap(min, max);
  // The pointer never leaves the screen, whatever range is asked for.
  xmin_ = std::clamp(min, 0, width_ - 1);
  xmax_ = std::clamp(max, 0, width_ - 1);
  follow_range();
}

void MouseDriver::set_y_range(int min, int max) {
  if (!enabled_) return;
  if (min > max) std::swap(min, max);
  ymin_ = std::clamp(min, 0, height_ - 1);
  ymax_ = std::clamp(max, 0, height_ - 1);
  follow_range();
}

void MouseDriver::set_screen_size(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  xmin_ = 0;
  xmax_ = width_ - 1;
  ymin_ = 0;
  ymax_ = height_ - 1;
  // Units of another size: where the user's pointer was is not known in them.
  placed_by_user_ = false;
  follow_range();
}

void MouseDriver::mouse_event(const MouseEvent& event) {
  if (!enabled_) return;
  real_x_ = std::clamp(event.x, 0, width_ - 1);
  real_y_ = std::clamp(event.y, 0, height_ - 1);
  placed_by_user_ = true;
  x_ = real_x_;
  y_ = real_y_;
  clamp();
  int index = button_index(event.button);
  switch (event.kind) {
    case MouseEvent::Kind::Move:
      break;
    case MouseEvent::Kind::Press:
      if (index < 0) break;
      held_ |= event.button;
      // Seen down at the next reading even when the release comes before it (a quick click
      // whose press and release arrive together).
      latched_ |= event.button;
      ++press_count_[index];
      press_x_[index] = x_;
      press_y_[index] = y_;
      break;
    case MouseEvent::Kind::Release:
      if (index < 0) break;
      held_ &= ~event.button;
      break;
    case MouseEvent::Kind::Click:
      if (index < 0) break;
      latched_ |= event.button;
      ++press_count_[index];
      press_x_[index] = x_;
      press_y_[index] = y_;
      break;
  }
}

void MouseDriver::forget_buttons() {
  held_ = 0;
  latched_ = 0;
  for (int& c : press_count_) c = 0;
}

void MouseDriver::clamp() {
  x_ = std::clamp(x_, xmin_, xmax_);
  y_ = std::clamp(y_, ymin_, ymax_);
}

void MouseDriver::follow_range() {
  if (placed_by_user_) {
    x_ = real_x_;
    y_ = real_y_;
  }
  clamp();
  if (!placed_by_user_) {
    real_x_ = x_;
    real_y_ = y_;
  }
}

void MouseDriver::user_position(int& x, int& y) const {
  x = enabled_ ? real_x_ : 0;
  y = enabled_ ? real_y_ : 0;
}

bool MouseDriver::in_range() const {
  if (!enabled_) return true;
  return xmin_ <= real_x_ && real_x_ <= xmax_ && ymin_ <= real_y_ && real_y_ <= ymax_;
}

}  // namespace platform
