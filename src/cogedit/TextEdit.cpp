#include "cogedit/TextEdit.h"

#include <Qsci/qsciscintillabase.h>

std::optional<TextEdit> editOf(int type, int position, int length) {
  const bool insert = type & QsciScintillaBase::SC_MOD_INSERTTEXT;
  const bool remove = type & QsciScintillaBase::SC_MOD_DELETETEXT;
  if (!insert && !remove) return std::nullopt;
  return TextEdit{position, insert ? length : 0, remove ? length : 0};
}

int followEdit(int offset, const TextEdit& edit) {
  if (edit.inserted > 0 && offset >= edit.position) offset += edit.inserted;
  if (edit.deleted > 0) {
    if (offset >= edit.position + edit.deleted)
      offset -= edit.deleted;
    else if (offset > edit.position)
      offset = edit.position;
  }
  return offset;
}
