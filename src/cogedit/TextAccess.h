#pragma once
// The document's text as the COG library reads it, and bringing a place of
// it into view: shared by the Cog menu's commands and the help while typing.
#include <string_view>

class QsciScintilla;
class TextBox;

// The control's bytes in place, without a copy; valid until the next edit.
std::string_view TextOf(const QsciScintilla& box);

// Scrolls so that the range is well in view: a line at the very edge of the
// page is easily missed, so one outside the middle of it goes a third of the
// way down.
void BringIntoView(TextBox& box, int start, int end);
