// A backend for tests: records what is presented, hands out queued key bytes, and counts mouse
// readings. No terminal, no key file.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/backend.h"

namespace testing_support {

class FakeBackend : public platform::Backend {
 public:
  explicit FakeBackend(bool mouse = true) : mouse_(mouse) {}

  void set_flush_hook(std::function<void()> hook) override { hook_ = std::move(hook); }
  void set_mouse_sink(platform::MouseSink* sink) override { sink_ = sink; }
  bool has_mouse() const override { return mouse_; }
  void present_text(const platform::TextFrame& frame) override {
    ++text_presents;
    last_cursor_x = frame.cursor_x;
    last_cursor_y = frame.cursor_y;
  }
  void present_graphics(const platform::GraphicsFrame&) override { ++graphics_presents; }
  bool key_waiting() override {
    ++key_polls;
    if (keys.empty() && !when_empty.empty()) {
      auto f = std::move(when_empty.front());
      when_empty.pop_front();
      f();
    }
    return !keys.empty();
  }
  std::uint8_t read_key() override {
    std::uint8_t k = keys.front();
    keys.pop_front();
    return k;
  }
  void mouse_polled() override {
    ++mouse_polls;
    if (on_mouse_poll) on_mouse_poll();
  }
  void bell() override { ++bells; }
  void delay(int milliseconds) override { delayed += milliseconds; }
  platform::DateTime now() override { return {}; }

  void send(const platform::MouseEvent& e) {
    if (sink_ != nullptr) sink_->mouse_event(e);
  }

  std::deque<std::uint8_t> keys;
  // Run one of these (in order) at a poll that finds no key: lets a test make keys arrive late.
  std::deque<std::function<void()>> when_empty;
  // Run at every reading of the mouse driver (after it is counted).
  std::function<void()> on_mouse_poll;
  int text_presents = 0;
  int graphics_presents = 0;
  int key_polls = 0;
  int mouse_polls = 0;
  int bells = 0;
  long delayed = 0;
  int last_cursor_x = 0, last_cursor_y = 0;
  std::function<void()> hook_;
  platform::MouseSink* sink_ = nullptr;

 private:
  bool mouse_;
};

}  // namespace testing_support
