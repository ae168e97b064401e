// Runs the fuzz target over files and folders given on the command line,
// the way libFuzzer replays a corpus: each file is one input. A crash ends
// the run (and fails the test); an input slower than -timeout=N seconds
// (10 by default) is reported and fails the run, as libFuzzer would.

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
  LLVMFuzzerInitialize(&argc, &argv);
  double timeout = 10;
  QStringList files;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "-timeout=", 9) == 0) {
      timeout = std::atof(argv[i] + 9);
      continue;
    }
    const QString path = QString::fromLocal8Bit(argv[i]);
    if (QFileInfo(path).isDir()) {
      QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
      QStringList found;
      while (it.hasNext()) found << it.next();
      found.sort();
      files << found;
    } else if (QFileInfo::exists(path)) {
      files << path;
    }
  }
  int slow = 0;
  for (const QString& f : files) {
    QFile file(f);
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QByteArray bytes = file.readAll();
    QElapsedTimer timer;
    timer.start();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    if (timer.elapsed() > timeout * 1000) {
      std::fprintf(stderr, "slow input (%lld ms): %s\n", timer.elapsed(), qPrintable(f));
      ++slow;
    }
  }
  std::printf("ran %lld inputs\n", static_cast<long long>(files.size()));
  return slow == 0 ? 0 : 1;
}
