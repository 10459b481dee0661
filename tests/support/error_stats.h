// The error statistics of the agreement tests: the differences of one quantity from its reference
// (ours - reference), kept as magnitudes, with their largest value (and what gave it), root mean
// square, quantiles, and a printed line. Header-only.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

class ErrorStats {
 public:
  ErrorStats() = default;
  explicit ErrorStats(std::string name) : name_(std::move(name)) {}

  // One difference; `who` names the case for worst().
  void add(double e, const std::string& who = {}) {
    e = std::fabs(e);
    if (e > max_ || all_.empty()) {
      max_ = e;
      worst_ = who;
    }
    sumsq_ += e * e;
    all_.push_back(e);
  }

  int n() const { return static_cast<int>(all_.size()); }
  double max() const { return max_; }
  // The case of the largest difference.
  const std::string& worst() const { return worst_; }
  double rms() const { return all_.empty() ? 0 : std::sqrt(sumsq_ / static_cast<double>(all_.size())); }
  // The q-quantile (0..1) of the magnitudes: the value at rank floor(q (n - 1)) in ascending order.
  double quantile(double q) const {
    if (all_.empty()) return 0;
    std::vector<double> v = all_;
    const auto k = static_cast<std::ptrdiff_t>(q * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), v.begin() + k, v.end());
    return v[static_cast<std::size_t>(k)];
  }
  double median() const { return quantile(0.5); }

  // "  name  n=...  max ...  median ...  95% ..." with the unit after each value.
  void print(const char* unit = "'") const {
    std::printf("  %-34s n=%5d  max %9.3g%s  median %9.3g%s  95%% %9.3g%s\n", name_.c_str(), n(), max(), unit,
                quantile(0.5), unit, quantile(0.95), unit);
  }

 private:
  std::string name_;
  std::vector<double> all_;
  double max_ = 0, sumsq_ = 0;
  std::string worst_;
};

}  // namespace test_support
