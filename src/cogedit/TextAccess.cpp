#include "cogedit/TextAccess.h"

#include <algorithm>

#include "controls/TextBox.h"

std::string_view TextOf(const QsciScintilla& box) {
  const auto* bytes = static_cast<const char*>(box.SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
  return std::string_view(bytes, std::size_t(box.SendScintilla(QsciScintillaBase::SCI_GETLENGTH)));
}

void BringIntoView(TextBox& box, int start, int end) {
  const auto send = [&box](unsigned int message, unsigned long w = 0, long l = 0) {
    return box.SendScintilla(message, w, l);
  };
  const long line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start));
  const long shown = send(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(line));
  const long first = send(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
  const long page = send(QsciScintillaBase::SCI_LINESONSCREEN);
  const long margin = std::min(2L, page / 4);
  if (shown < first + margin || shown >= first + page - margin)
    send(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(std::max(0L, shown - page / 3)));
  send(QsciScintillaBase::SCI_SCROLLRANGE, static_cast<unsigned long>(end), start);
}
