#include "cog/DiagnosticSink.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <iterator>

#include "cog/Checks.h"
#include "cog/Suppressions.h"

namespace cog {

namespace {
constexpr int kMostPerCheck = 200;
}

void DiagnosticSink::add(const char* check, std::string text, const Span& at) {
  if (suppressions_ && suppressions_->hides(check, at.line)) return;
  const CheckInfo* info = findCheck(check);
  assert(info != nullptr && "every check the library makes is in the registry");
  const Severity severity = info ? info->severity : Severity::Error;
  Count* count = nullptr;
  for (Count& c : counts_)
    if (std::strcmp(c.check, check) == 0) count = &c;
  if (!count) {
    counts_.push_back({check, 0});
    count = &counts_.back();
  }
  if (++count->count > kMostPerCheck) {
    ++omitted_[int(severity)];
    return;
  }
  if (severity != Severity::Note) ++serious_;
  Diagnostic d;
  d.line = at.line;
  d.column = at.column;
  d.offset = at.offset;
  d.length = at.length;
  d.severity = severity;
  d.check = check;
  d.text = std::move(text);
  list_.push_back(std::move(d));
}

void DiagnosticSink::setSuppressions(const Suppressions* suppressions) {
  suppressions_ = suppressions && !suppressions->empty() ? suppressions : nullptr;
  if (!suppressions_) return;
  const auto hidden = [&](const Diagnostic& d) {
    if (!suppressions_->hides(d.check, d.line)) return false;
    for (Count& c : counts_)
      if (d.check == c.check) --c.count;
    if (d.severity != Severity::Note) --serious_;
    return true;
  };
  list_.erase(std::remove_if(list_.begin(), list_.end(), hidden), list_.end());
}

std::vector<Diagnostic> DiagnosticSink::take() {
  std::fill(std::begin(omitted_), std::end(omitted_), 0);
  std::stable_sort(list_.begin(), list_.end(), [](const Diagnostic& a, const Diagnostic& b) {
    return a.line != b.line ? a.line < b.line : a.column < b.column;
  });
  counts_.clear();
  serious_ = 0;
  suppressions_ = nullptr;
  return std::move(list_);
}

}  // namespace cog
