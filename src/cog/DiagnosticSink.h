#pragma once
// Collects a script's diagnostics; a check that fires very often (a binary
// file read as a script) is kept to its first few hundred.
#include <string>
#include <vector>

#include "cog/Diagnostic.h"
#include "cog/Structure.h"

namespace cog {

class Suppressions;

class DiagnosticSink {
 public:
  // `check` names a check of the registry (cog/Checks.h), which gives the
  // finding its severity, and must outlive the sink (the checks pass string literals).
  void add(const char* check, std::string text, const Span& at);
  // From now on, findings these hide are dropped; those already added that
  // they hide are dropped too (set it before a check can reach its limit).
  void setSuppressions(const Suppressions* suppressions);
  // Count of errors and warnings so far.
  int serious() const { return serious_; }
  // In text order (line, then column); the sink is left empty.
  std::vector<Diagnostic> take();
  // Left out since the last take(), by Severity.
  const int* omitted() const { return omitted_; }

 private:
  struct Count {
    const char* check;
    int count;
  };
  std::vector<Diagnostic> list_;
  std::vector<Count> counts_;
  const Suppressions* suppressions_ = nullptr;
  int serious_ = 0;
  int omitted_[3] = {0, 0, 0};
};

}  // namespace cog
