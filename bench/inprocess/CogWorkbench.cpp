#include "CogWorkbench.h"

#include <QFile>
#include <QFontDatabase>

#include "Workload.h"
#include "cogedit/CogEditing.h"
#include "workspace/DocumentTable.h"
#include "workspace/OpenFiles.h"
#include "workspace/Startup.h"

namespace bench {

namespace {
// A long script of the ordinary kind: a symbols section of things, surfaces,
// sounds and messages, and a code section of handlers and subroutines that
// call verbs, loop and branch. Exactly `size` bytes, CR LF line ends.
QByteArray cogScript(int size) {
  QByteArray symbols =
      "# Jedi Knight Cog Script\r\n#\r\n# 00_bigdoors.cog\r\n#\r\n# Every door of the level, each with "
      "its switch and sound.\r\n#\r\n\r\nflags=0x240\r\n\r\nsymbols\r\n\r\n"
      "message     startup\r\nmessage     activated\r\nmessage     arrived\r\nmessage     timer\r\n"
      "flex        speed=4.0                     local\r\nint         i                             local\r\n"
      "sound       opensnd=df_door2-1.wav        local\r\n";
  QByteArray code = "code\r\n\r\nstartup:\r\n   for (i = 0; i < 8; i = i + 1)\r\n   {\r\n"
                    "      SetWallCel(switch0, 0);\r\n   }\r\n   Return;\r\n\r\n"
                    "activated:\r\n   call door0_use;\r\n   Return;\r\n\r\n"
                    "arrived:\r\n   Return;\r\n\r\ntimer:\r\n   Return;\r\n\r\n";
  const QByteArray tail = "end\r\n";
  for (int n = 0;; ++n) {
    const QByteArray k = QByteArray::number(n);
    const QByteArray symbol = "thing       door" + k + "                     linkid=" + k + "\r\n"
                              "surface     switch" + k + "                   linkid=" + k + "\r\n";
    const QByteArray handler =
        "door" + k + "_use:\r\n"
        "   // the switch lights while door " + k + " moves\r\n"
        "   if (GetSenderRef() != switch" + k + ") Return;\r\n"
        "   SetWallCel(switch" + k + ", 1);\r\n"
        "   PlaySoundThing(opensnd, door" + k + ", 1.0, -1, -1, 0);\r\n"
        "   MoveToFrame(door" + k + ", 1, speed);\r\n"
        "   SetTimer(2.5);\r\n"
        "   Print(\"Door " + k + " opens\");\r\n"
        "   Return;\r\n\r\n";
    const int total = int(symbols.size() + symbol.size() + 6 + code.size() + handler.size() + tail.size());
    if (total > size) break;
    symbols += symbol;
    code += handler;
  }
  QByteArray text = symbols + "end\r\n\r\n" + code;
  // Comment lines fill it up to the size exactly.
  while (int(text.size() + tail.size()) < size) {
    const int room = size - int(text.size() + tail.size());
    text += room >= 4 ? QByteArray("#") + QByteArray(std::min(room, 70) - 3, '=') + "\r\n" : QByteArray(room, ' ');
  }
  return text + tail;
}

}  // namespace

// The program the Cog rows work in: started as main starts it, with the
// COG editing installed before the first document window.
TestEnv& cogEnv(Workbench& bench) {
  if (!bench.cog) {
    bench.cog = std::make_unique<TestEnv>(false);
    bench.cog->runtime.fonts = QFontDatabase::families();
    bench.cogEditing = std::make_unique<CogEditing>(*bench.cog->program);
    MDIForm_Load(*bench.cog->program);
    drain();
  }
  return *bench.cog;
}

const QString& scriptFile(Workbench& bench) {
  if (bench.cogScript65000.isEmpty()) {
    const QString name = bench.folder.filePath(QStringLiteral("bigdoors.cog"));
    QFile out(name);
    if (!out.open(QIODevice::WriteOnly) || out.write(cogScript(kScriptBytes)) != kScriptBytes)
      qFatal("cannot write the benchmark's script");
    bench.cogScript65000 = name;
  }
  return bench.cogScript65000;
}

frmNotePad* openScriptAlone(Workbench& bench) {
  TestEnv& env = cogEnv(bench);
  keepLive(env, 1);
  if (!LoadDocumentFile(*env.program, scriptFile(bench))) return nullptr;
  return env.frame->ActiveForm();
}

void closeScriptUnchanged(Workbench& bench, frmNotePad* document) {
  TestEnv& env = cogEnv(bench);
  env.program->DocumentStates[document->Tag().toInt()].Changed = False16;
  closeDocument(env, document);
}

}  // namespace bench
