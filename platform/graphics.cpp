#include "platform/graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/font8x8.h"

namespace platform {
namespace {

__extension__ typedef __int128 Wide;  // products of two coordinate spans

constexpr std::uint16_t kLinePatterns[4] = {0xFFFF, 0xCCCC, 0xF1F8, 0xF8F8};
constexpr int kMaxTextSize = 10;

long long round_half_away(double v) { return static_cast<long long>(v < 0 ? v - 0.5 : v + 0.5); }

// Direction of (dx, dy) in degrees 0 <= a < 360, counter-clockwise from 3 o'clock; dy upwards.
double direction(int dx, int dy) {
  double a = std::atan2(static_cast<double>(dy), static_cast<double>(dx)) * 180.0 / std::numbers::pi;
  return a < 0 ? a + 360.0 : a;
}

// A pie slice's angular range: from `start` counter-clockwise over `sweep` degrees.
struct Slice {
  double start = 0;
  double sweep = 360;
  bool whole = true;
  bool contains(double a) const {
    if (whole) return true;
    double rel = std::fmod(a - start, 360.0);
    if (rel < 0) rel += 360.0;
    return rel <= sweep + 1e-9 || rel >= 360.0 - 1e-9;
  }
};

Slice make_slice(int start_angle, int end_angle) {
  Slice s;
  const long long sweep = static_cast<long long>(end_angle) - start_angle;
  if (sweep >= 360) return s;
  s.whole = false;
  s.start = static_cast<double>(((start_angle % 360) + 360) % 360);
  s.sweep = static_cast<double>(((sweep % 360) + 360) % 360);
  return s;
}

}  // namespace

Rgb ega_rgb(int value) {
  auto level = [value](int primary_bit, int secondary_bit) {
    return static_cast<std::uint8_t>(((value >> primary_bit) & 1) * 0xAA + ((value >> secondary_bit) & 1) * 0x55);
  };
  return Rgb{level(2, 5), level(1, 4), level(0, 3)};
}

Graphics::Graphics() : pixels_(static_cast<std::size_t>(kGraphicsWidth) * kGraphicsHeight, 0) {}

Graphics::~Graphics() {
  if (screen_ != nullptr) screen_->set_graphics_surface(nullptr);
}

bool Graphics::drawing() {
  if (active_) return true;
  result_ = grNoInitGraph;
  return false;
}

void Graphics::mode_changed() {
  if (screen_size_changed_) screen_size_changed_(kGraphicsWidth, active_ ? kGraphicsHeight : 200);
}

// ---- Initialisation and mode ----

void Graphics::DETECTGRAPH(int& driver, int& mode) const {
  if (adapter_present_) {
    driver = VGA;
    mode = VGAHI;
  } else {
    driver = grNotDetected;
  }
}

void Graphics::INITGRAPH(int& driver, int& mode, std::string_view /*path: no driver files*/) {
  if (!adapter_present_) {
    driver = result_ = grNotDetected;
    return;
  }
  if (driver == DETECT) {
    driver = VGA;
    mode = VGAHI;
  } else if (driver != VGA) {
    driver = result_ = grInvalidDriver;
    return;
  } else if (mode != VGAHI) {
    driver = result_ = grInvalidMode;
    return;
  }
  active_ = true;
  GRAPHDEFAULTS();
  std::fill(pixels_.begin(), pixels_.end(), 0);
  texts_.clear();
  ++revision_;
  result_ = grOk;
  mode_changed();
}

int Graphics::GRAPHRESULT() {
  const int r = result_;
  result_ = grOk;
  return r;
}

void Graphics::GRAPHDEFAULTS() {
  vx1_ = 0;
  vy1_ = 0;
  vx2_ = GETMAXX();
  vy2_ = GETMAXY();
  clip_ = true;
  color_ = 15;
  bkcolor_ = 0;
  palette_ = kDefaultEgaPalette;
  line_style_ = SOLID_LN;
  line_pattern_ = 0xFFFF;
  thickness_ = NORM_WIDTH;
  fill_style_ = SOLID_FILL;
  fill_color_ = 15;
  text_size_ = 1;
  ++revision_;  // the palette may have changed
}

void Graphics::RESTORECRTMODE() {
  if (!active_) return;
  active_ = false;
  mode_changed();
}

void Graphics::CLOSEGRAPH() { RESTORECRTMODE(); }

// ---- Screen and viewport ----

void Graphics::CLEARDEVICE() {
  if (!drawing()) return;
  std::fill(pixels_.begin(), pixels_.end(), 0);
  texts_.clear();
  ++revision_;
}

void Graphics::SETVIEWPORT(int x1, int y1, int x2, int y2, bool clip) {
  if (!drawing()) return;
  if (x1 < 0 || y1 < 0 || x2 > GETMAXX() || y2 > GETMAXY() || x1 > x2 || y1 > y2) {
    result_ = grError;
    return;
  }
  vx1_ = x1;
  vy1_ = y1;
  vx2_ = x2;
  vy2_ = y2;
  clip_ = clip;
}

void Graphics::CLEARVIEWPORT() {
  if (!drawing()) return;
  for (int y = vy1_; y <= vy2_; ++y) std::fill_n(pixels_.begin() + y * kGraphicsWidth + vx1_, vx2_ - vx1_ + 1, 0);
  ++revision_;
}

// ---- Colours and palette ----

void Graphics::SETBKCOLOR(int color) {
  if (!drawing()) return;
  const auto c = static_cast<std::uint8_t>(color & 15);
  if (c != bkcolor_) ++revision_;
  bkcolor_ = c;
}

void Graphics::SETCOLOR(int color) {
  if (!drawing()) return;
  color_ = static_cast<std::uint8_t>(color & 15);
}

void Graphics::SETPALETTE(int index, int ega_value) {
  if (!drawing()) return;
  if (index < 0 || index > 15 || ega_value < 0 || ega_value > 63) {
    result_ = grError;
    return;
  }
  palette_[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(ega_value);
  ++revision_;
}

void Graphics::SETALLPALETTE(const std::array<int, 16>& ega_values) {
  if (!drawing()) return;
  for (int v : ega_values) {
    if (v < -1 || v > 63) {
      result_ = grError;
      return;
    }
  }
  for (std::size_t i = 0; i < 16; ++i)
    if (ega_values[i] >= 0) palette_[i] = static_cast<std::uint8_t>(ega_values[i]);
  ++revision_;
}

GraphicsFrame Graphics::frame() const {
  GraphicsFrame f;
  f.width = kGraphicsWidth;
  f.height = kGraphicsHeight;
  f.pixels = pixels_.data();
  for (std::size_t i = 0; i < 16; ++i) f.palette[i] = ega_rgb(palette_[i]);
  f.palette[0] = ega_rgb(palette_[bkcolor_]);
  f.texts = &texts_;
  return f;
}

// ---- Pixels, lines and shapes ----

void Graphics::plot(int x, int y, std::uint8_t value) {
  const int ax = vx1_ + x;
  const int ay = vy1_ + y;
  if (clip_ && (ax < vx1_ || ax > vx2_ || ay < vy1_ || ay > vy2_)) return;
  if (ax < 0 || ax >= kGraphicsWidth || ay < 0 || ay >= kGraphicsHeight) return;
  std::uint8_t& p = pixels_[static_cast<std::size_t>(ay) * kGraphicsWidth + static_cast<std::size_t>(ax)];
  if (p != value) {
    p = value;
    ++revision_;
  }
}

void Graphics::PUTPIXEL(int x, int y, int color) {
  if (!drawing()) return;
  plot(x, y, static_cast<std::uint8_t>(color & 15));
}

int Graphics::GETPIXEL(int x, int y) const {
  if (!active_) return 0;
  const int ax = vx1_ + x;
  const int ay = vy1_ + y;
  if (ax < 0 || ax >= kGraphicsWidth || ay < 0 || ay >= kGraphicsHeight) return 0;
  return pixels_[static_cast<std::size_t>(ay) * kGraphicsWidth + static_cast<std::size_t>(ax)];
}

void Graphics::SETLINESTYLE(int style, std::uint16_t pattern, int thickness) {
  if (!drawing()) return;
  if (style < SOLID_LN || style > USERBIT_LN || (thickness != NORM_WIDTH && thickness != THICK_WIDTH)) {
    result_ = grError;
    return;
  }
  line_style_ = style;
  line_pattern_ = style == USERBIT_LN ? pattern : kLinePatterns[style];
  thickness_ = thickness;
}

// One pixel wide. Only the steps whose major coordinate lies inside the drawable range are
// walked, so a line reaching far off the screen costs no more than one across it; the pattern
// still counts from the line's start.
void Graphics::thin_line(int x1, int y1, int x2, int y2, std::uint16_t pattern) {
  const long long dx = static_cast<long long>(x2) - x1;
  const long long dy = static_cast<long long>(y2) - y1;
  const long long adx = std::llabs(dx);
  const long long ady = std::llabs(dy);
  const int sx = dx < 0 ? -1 : 1;
  const int sy = dy < 0 ? -1 : 1;
  const long long n = std::max(adx, ady);
  const bool x_major = adx >= ady;

  // The drawable range on the major axis, relative to the viewport.
  const long long lo = (x_major ? (clip_ ? vx1_ : 0) - vx1_ : (clip_ ? vy1_ : 0) - vy1_);
  const long long hi = (x_major ? (clip_ ? vx2_ : GETMAXX()) - vx1_ : (clip_ ? vy2_ : GETMAXY()) - vy1_);
  const long long start = x_major ? x1 : y1;
  const int step = x_major ? sx : sy;
  // i such that lo <= start + step * i <= hi, within 0..n.
  long long i_from = 0, i_to = n;
  if (step > 0) {
    i_from = std::max(i_from, lo - start);
    i_to = std::min(i_to, hi - start);
  } else {
    i_from = std::max(i_from, start - hi);
    i_to = std::min(i_to, start - lo);
  }
  for (long long i = i_from; i <= i_to; ++i) {
    if ((pattern & (0x8000u >> (i & 15))) == 0) continue;
    long long px = x1, py = y1;
    if (n > 0) {
      if (x_major) {
        px = x1 + sx * i;
        py = y1 + sy * static_cast<long long>((2 * static_cast<Wide>(i) * ady + n) / (2 * n));
      } else {
        py = y1 + sy * i;
        px = x1 + sx * static_cast<long long>((2 * static_cast<Wide>(i) * adx + n) / (2 * n));
      }
    }
    if (px < -kGraphicsWidth * 2 || px > kGraphicsWidth * 2 || py < -kGraphicsHeight * 2 || py > kGraphicsHeight * 2)
      continue;
    plot(static_cast<int>(px), static_cast<int>(py), color_);
  }
}

void Graphics::styled_line(int x1, int y1, int x2, int y2, std::uint16_t pattern) {
  thin_line(x1, y1, x2, y2, pattern);
  if (thickness_ != THICK_WIDTH) return;
  if (std::llabs(static_cast<long long>(x2) - x1) >= std::llabs(static_cast<long long>(y2) - y1)) {
    thin_line(x1, y1 - 1, x2, y2 - 1, pattern);
    thin_line(x1, y1 + 1, x2, y2 + 1, pattern);
  } else {
    thin_line(x1 - 1, y1, x2 - 1, y2, pattern);
    thin_line(x1 + 1, y1, x2 + 1, y2, pattern);
  }
}

void Graphics::LINE(int x1, int y1, int x2, int y2) {
  if (!drawing()) return;
  styled_line(x1, y1, x2, y2, line_pattern_);
}

void Graphics::RECTANGLE(int left, int top, int right, int bottom) {
  if (!drawing()) return;
  styled_line(left, top, right, top, line_pattern_);
  styled_line(right, top, right, bottom, line_pattern_);
  styled_line(right, bottom, left, bottom, line_pattern_);
  styled_line(left, bottom, left, top, line_pattern_);
}

void Graphics::SETFILLSTYLE(int pattern, int color) {
  if (!drawing()) return;
  if (pattern != EMPTY_FILL && pattern != SOLID_FILL) {
    result_ = grError;
    return;
  }
  fill_style_ = pattern;
  fill_color_ = static_cast<std::uint8_t>(color & 15);
}

void Graphics::fill_rect(int left, int top, int right, int bottom, std::uint8_t value) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  // Limit to the drawable area (relative coordinates), then write row by row.
  const int x_lo = (clip_ ? vx1_ : 0) - vx1_, x_hi = (clip_ ? vx2_ : GETMAXX()) - vx1_;
  const int y_lo = (clip_ ? vy1_ : 0) - vy1_, y_hi = (clip_ ? vy2_ : GETMAXY()) - vy1_;
  left = std::max(left, x_lo);
  right = std::min(right, x_hi);
  top = std::max(top, y_lo);
  bottom = std::min(bottom, y_hi);
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) plot(x, y, value);
}

void Graphics::BAR(int left, int top, int right, int bottom) {
  if (!drawing()) return;
  fill_rect(left, top, right, bottom, fill_style_ == SOLID_FILL ? fill_color_ : 0);
}

void Graphics::circle_points(int cx, int cy, int radius, const std::function<void(int, int)>& at) const {
  if (radius < 0) return;
  int x = 0, y = radius, d = 1 - radius;
  while (x <= y) {
    at(cx + x, cy - y);
    at(cx + y, cy - x);
    at(cx + y, cy + x);
    at(cx + x, cy + y);
    at(cx - x, cy + y);
    at(cx - y, cy + x);
    at(cx - y, cy - x);
    at(cx - x, cy - y);
    if (d < 0) {
      d += 2 * x + 3;
    } else {
      d += 2 * (x - y) + 5;
      --y;
    }
    ++x;
  }
}

void Graphics::CIRCLE(int x, int y, int radius) {
  if (!drawing()) return;
  auto put = [this](int px, int py) { plot(px, py, color_); };
  if (thickness_ == THICK_WIDTH) {
    for (int r = radius - 1; r <= radius + 1; ++r) circle_points(x, y, r, put);
  } else {
    circle_points(x, y, radius, put);
  }
}

void Graphics::PIESLICE(int x, int y, int start_angle, int end_angle, int radius) {
  if (!drawing()) return;
  if (radius < 0) return;
  const Slice slice = make_slice(start_angle, end_angle);
  const std::uint8_t fill = fill_style_ == SOLID_FILL ? fill_color_ : 0;

  // Fill: rows and columns limited to the drawable area.
  const long long r2 = static_cast<long long>(radius) * radius;
  const int x_lo = (clip_ ? vx1_ : 0) - vx1_, x_hi = (clip_ ? vx2_ : GETMAXX()) - vx1_;
  const int y_lo = (clip_ ? vy1_ : 0) - vy1_, y_hi = (clip_ ? vy2_ : GETMAXY()) - vy1_;
  const long long row_from = std::max<long long>(static_cast<long long>(y) - radius, y_lo);
  const long long row_to = std::min<long long>(static_cast<long long>(y) + radius, y_hi);
  for (long long py = row_from; py <= row_to; ++py) {
    const long long dy = y - py;  // upwards
    const long long rest = r2 - dy * dy;
    const long long half = static_cast<long long>(std::sqrt(static_cast<double>(rest)));
    long long w = half;
    while (w * w > rest) --w;
    while ((w + 1) * (w + 1) <= rest) ++w;
    const long long col_from = std::max<long long>(x - w, x_lo);
    const long long col_to = std::min<long long>(x + w, x_hi);
    for (long long px = col_from; px <= col_to; ++px) {
      const int dx = static_cast<int>(px - x);
      if (slice.whole || (dx == 0 && dy == 0) || slice.contains(direction(dx, static_cast<int>(dy))))
        plot(static_cast<int>(px), static_cast<int>(py), fill);
    }
  }

  // Outline: the arc, then the two radii, solid with the current thickness.
  auto put = [&](int px, int py) {
    if (slice.whole || slice.contains(direction(px - x, y - py))) plot(px, py, color_);
  };
  if (thickness_ == THICK_WIDTH) {
    for (int r = radius - 1; r <= radius + 1; ++r) circle_points(x, y, r, put);
  } else {
    circle_points(x, y, radius, put);
  }
  for (int angle : {start_angle, end_angle}) {
    const double a = angle * std::numbers::pi / 180.0;
    const int ex = x + static_cast<int>(round_half_away(radius * std::cos(a)));
    const int ey = y - static_cast<int>(round_half_away(radius * std::sin(a)));
    styled_line(x, y, ex, ey, 0xFFFF);
  }
}

// ---- Text ----

void Graphics::SETTEXTSTYLE(int font, int direction, int charsize) {
  if (!drawing()) return;
  if (font != DEFAULT_FONT) {
    result_ = grFontNotFound;
    return;
  }
  if (direction != HORIZ_DIR) {
    result_ = grError;
    return;
  }
  text_size_ = std::clamp(charsize, 1, kMaxTextSize);
}

void Graphics::OUTTEXTXY(int x, int y, std::string_view cp437_text) {
  if (!drawing()) return;
  const int n = text_size_;
  remember_text(vx1_ + x, vy1_ + y, cp437_text);
  int left = x;
  for (unsigned char c : cp437_text) {
    const std::uint8_t* glyph = font8x8_glyph(c);
    for (int row = 0; row < 8; ++row) {
      const std::uint8_t bits = glyph[row];
      if (bits == 0) continue;
      for (int col = 0; col < 8; ++col) {
        if ((bits & (0x80 >> col)) == 0) continue;
        const int px = left + col * n;
        const int py = y + row * n;
        for (int by = 0; by < n; ++by)
          for (int bx = 0; bx < n; ++bx) plot(px + bx, py + by, color_);
      }
    }
    left += 8 * n;
    if (left > 4 * kGraphicsWidth) break;  // the rest lies far off the screen
  }
}

void Graphics::remember_text(int x, int y, std::string_view cp437_text) {
  if (cp437_text.empty()) return;
  GraphicsText t{x, y, text_size_, color_, std::string(cp437_text)};
  // The same text drawn again at the same place (a button drawn at every pass) is one text;
  // texts drawn over entirely are forgotten, so that the list stays as short as the screen.
  std::erase_if(texts_, [&t](const GraphicsText& old) {
    return old.x == t.x && old.y == t.y && old.size == t.size && old.color == t.color && old.text == t.text;
  });
  if (texts_.size() >= 16) {
    const std::vector<GraphicsCharacter> standing = graphics_characters(frame());
    std::vector<bool> keep(texts_.size(), false);
    for (const GraphicsCharacter& c : standing) keep[static_cast<std::size_t>(c.text)] = true;
    std::size_t i = 0;
    std::erase_if(texts_, [&](const GraphicsText&) { return !keep[i++]; });
  }
  texts_.push_back(std::move(t));
}

std::vector<GraphicsCharacter> graphics_characters(const GraphicsFrame& frame) {
  std::vector<GraphicsCharacter> out;
  if (frame.texts == nullptr || frame.pixels == nullptr) return out;
  const int w = frame.width, h = frame.height;
  for (std::size_t t = 0; t < frame.texts->size(); ++t) {
    const GraphicsText& text = (*frame.texts)[t];
    const int n = std::clamp(text.size, 1, kMaxTextSize);
    for (std::size_t i = 0; i < text.text.size(); ++i) {
      const auto c = static_cast<unsigned char>(text.text[i]);
      const long left = static_cast<long>(text.x) + 8L * n * static_cast<long>(i);
      if (left >= w) break;
      if (left + 8 * n <= 0) continue;
      const std::uint8_t* glyph = font8x8_glyph(c);
      bool any = false, stands = true;
      for (int row = 0; row < 8 && stands; ++row) {
        for (int col = 0; col < 8 && stands; ++col) {
          if ((glyph[row] & (0x80 >> col)) == 0) continue;
          for (int by = 0; by < n && stands; ++by) {
            for (int bx = 0; bx < n; ++bx) {
              const long px = left + col * n + bx, py = static_cast<long>(text.y) + row * n + by;
              if (px < 0 || px >= w || py < 0 || py >= h) continue;
              any = true;
              if ((frame.pixels[py * w + px] & 15) != (text.color & 15)) {
                stands = false;
                break;
              }
            }
          }
        }
      }
      if (any && stands) out.push_back({static_cast<int>(left), text.y, n, text.color, c, static_cast<int>(t)});
    }
  }
  return out;
}

int Graphics::TEXTWIDTH(std::string_view cp437_text) const {
  return static_cast<int>(cp437_text.size()) * 8 * text_size_;
}

int Graphics::TEXTHEIGHT(std::string_view /*cp437_text*/) const { return 8 * text_size_; }

// ---- Images ----

std::size_t Graphics::IMAGESIZE(int x1, int y1, int x2, int y2) const {
  const std::size_t w = static_cast<std::size_t>(std::llabs(static_cast<long long>(x2) - x1) + 1);
  const std::size_t h = static_cast<std::size_t>(std::llabs(static_cast<long long>(y2) - y1) + 1);
  return 4 + w * h;
}

std::optional<GraphicsImage> Graphics::GETIMAGE(int x1, int y1, int x2, int y2) {
  if (!drawing()) return std::nullopt;
  if (IMAGESIZE(x1, y1, x2, y2) > image_limit_) return std::nullopt;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  GraphicsImage image;
  image.width = x2 - x1 + 1;
  image.height = y2 - y1 + 1;
  image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  std::size_t i = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) image.pixels[i++] = static_cast<std::uint8_t>(GETPIXEL(x, y));
  return image;
}

void Graphics::PUTIMAGE(int x, int y, const GraphicsImage& image, int op) {
  if (!drawing()) return;
  std::size_t i = 0;
  for (int row = 0; row < image.height; ++row) {
    for (int col = 0; col < image.width; ++col, ++i) {
      const std::uint8_t src = image.pixels[i];
      const std::uint8_t dst = static_cast<std::uint8_t>(GETPIXEL(x + col, y + row));
      std::uint8_t v = src;
      switch (op) {
        case XOR_PUT:
          v = dst ^ src;
          break;
        case OR_PUT:
          v = dst | src;
          break;
        case AND_PUT:
          v = dst & src;
          break;
        case NOT_PUT:
          v = static_cast<std::uint8_t>(~src & 15);
          break;
        default:
          break;
      }
      plot(x + col, y + row, v);
    }
  }
}

}  // namespace platform
