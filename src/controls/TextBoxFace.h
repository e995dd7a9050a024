#pragma once
// What assistive technology is shown of a text box. QScintilla keeps the accessible face of
// every one of its widgets in one list, which it searches on every keystroke, repaint and
// selection change of any of them: with many documents open each of those costs grew with
// their number. Qt asks for a widget's face as soon as the widget is shown, whether anything
// is listening or not. Until assistive technology listens, a text box is given a plain face
// that QScintilla does not list; the moment it starts listening those are dropped, so that
// the next question is answered with QScintilla's own, text and all.

// Called by every text box made; installs the above once.
void UsePlainTextBoxFaces();
