#include "cogedit/CheckResults.h"

int CheckResults::follow(int offset) const {
  for (const TextEdit& edit : edits) offset = followEdit(offset, edit);
  return offset;
}
