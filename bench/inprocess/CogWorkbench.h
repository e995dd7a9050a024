#pragma once
// What the Cog rows share: the program with the COG editing installed, and
// a long ordinary script in a file.
#include <QString>

#include "Workbench.h"

namespace bench {

inline constexpr int kScriptBytes = 65000;

// Started as main starts it, with the COG editing installed before the first document window.
TestEnv& cogEnv(Workbench& bench);
// A script of kScriptBytes bytes: symbols of every kind, handlers and
// subroutines that call verbs, loop and branch; written on first use.
const QString& scriptFile(Workbench& bench);

// The script opened as the only document, with the COG choices as the caller set them; its
// window, or nullptr when it did not open.
frmNotePad* openScriptAlone(Workbench& bench);
// Closes the script without a question, whatever was typed into it.
void closeScriptUnchanged(Workbench& bench, frmNotePad* document);

}  // namespace bench
