#pragma once
// Running another program and waiting for it: the program and its arguments
// are passed as they are, never through a shell, so no text in them is read
// as shell syntax. The program is looked up on PATH when its name has no
// "/".
//
//   fw::ProcessResult r = fw::RunProgram("xdg-user-dir", {"DOWNLOAD"});
//   if (r.Ran && r.ExitCode == 0) use(r.Output);

#include <QString>
#include <QStringList>

namespace fw {

struct ProcessResult {
  // False when the program could not be started (missing, not executable),
  // crashed or did not end within the time-out (it is then killed).
  bool Ran = false;
  int ExitCode = -1;
  // Standard output, decoded as UTF-8; standard error is dropped.
  QString Output;
};

// Runs the program to its end on the calling thread, at most timeoutMilliseconds.
ProcessResult RunProgram(const QString& program, const QStringList& arguments, int timeoutMilliseconds = 10000);

}  // namespace fw
