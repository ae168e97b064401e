// The file digest on a worker thread, as the updater and its demonstration
// run it (KestovaUpdater::DigestRun, MD5 only), measured side by side: a
// 200 MB file over a 20 MB one, both in every round, the counter ratio the
// median of the rounds' ratios. The file is streamed in blocks, so the time
// grows with the size and the ratio is near 10. The counter
// recordsPerMegabyte shows the progress records are at most one per
// megabyte (one per 1,000,000-byte block). Measured: about 9 (the start of
// the worker and the first reads weigh a little more in the small case).

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Thread.h"
#include "services/updater/KestovaUpdater.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

using kestova::bench::Median;
using kestova::bench::ProcessSeconds;

void writeFile(const QString& path, qint64 bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  const QByteArray block(1 << 20, 'b');
  for (qint64 left = bytes; left > 0; left -= block.size())
    file.write(block.constData(), qMin<qint64>(left, block.size()));
}

// Processor seconds of one digest on a worker, until its completion record
// has reached this thread; records counts the progress records.
double timeDigest(const QString& path, int& records) {
  fw::Thread thread;
  bool complete = false;
  records = 0;
  thread.Run = [path](fw::Thread& t) { KestovaUpdater::DigestRun(t, path, false); };
  thread.UserInterfaceUpdate = [&](fw::Thread&, const std::vector<fw::Ref<fw::Dictionary>>& batch) {
    for (const auto& r : batch) {
      if (r->HasKey(QStringLiteral("%"))) ++records;
      else complete = true;
    }
  };
  const double start = ProcessSeconds();
  thread.Start();
  while (!complete) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  return ProcessSeconds() - start;
}

}  // namespace

static void BM_UpdaterDigestRatio(benchmark::State& state) {
  QTemporaryDir dir;
  const QString small = dir.filePath(QStringLiteral("small")), large = dir.filePath(QStringLiteral("large"));
  writeFile(small, 20000000);
  writeFile(large, 200000000);
  std::vector<double> ratios;
  int smallRecords = 0, largeRecords = 0;
  for (auto _ : state) ratios.push_back(timeDigest(large, largeRecords) / timeDigest(small, smallRecords));
  state.counters["ratio"] = Median(ratios);
  state.counters["recordsPerMegabyte"] = double(largeRecords) / 200.0;
}
BENCHMARK(BM_UpdaterDigestRatio)->Unit(benchmark::kMillisecond)->Iterations(5);
