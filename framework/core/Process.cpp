/*
 * Runs a child to its end in blocking waits; each early return hands back the default result, Ran
 * false and ExitCode -1.
 */
#include "framework/core/Process.h"

#include <QProcess>

namespace fw {

ProcessResult RunProgram(const QString& program, const QStringList& arguments, int timeoutMilliseconds) {
  ProcessResult result;
  QProcess process;
  // A child reading input meets end-of-file at once.
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  process.start(program, arguments, QIODevice::ReadOnly);
  if (!process.waitForStarted(timeoutMilliseconds)) return result;
  if (!process.waitForFinished(timeoutMilliseconds)) {
    process.kill();
    // Reaps the killed child, waiting one second at most.
    process.waitForFinished(1000);
    return result;
  }
  if (process.exitStatus() != QProcess::NormalExit) return result;
  result.Ran = true;
  result.ExitCode = process.exitCode();
  result.Output = QString::fromUtf8(process.readAllStandardOutput());
  return result;
}

}  // namespace fw
