#pragma once
// One edit of a document's text as the text box reports it, and where a
// place in the text goes because of it: shared by everything that keeps
// positions of a text that is being edited.
#include <optional>

struct TextEdit {
  int position;
  int inserted;  // bytes put in at position
  int deleted;   // bytes taken out from position on
};

// The edit a change report of the text box (SCN_MODIFIED) tells of; none
// for a report that neither inserts nor deletes text.
std::optional<TextEdit> editOf(int type, int position, int length);

// Where a byte offset of the text before the edit is after it: moved with
// the text before it; inside deleted text, to where the deletion was.
int followEdit(int offset, const TextEdit& edit);
