// The entity codec's cost grows with its text: decoding 1 MB holding 50,000
// references over 100 KB holding 5,000, and encoding the same two texts.
// Each ratio is measured side by side: both texts in every round, the
// counter ratio the median of the rounds' ratios. Both are about 10; a
// decoder that searched again from the text's start after each reference
// (or copied the text for each) would give about 100.

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "foundation/htmlexporter/KestovaHTMLExporter.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using kestova::bench::Median;
using kestova::bench::ThreadSeconds;

// `references` blocks of 20 characters, each with one reference (named,
// decimal or one the decoder keeps) among plain and accented text.
QString pageText(int references) {
  static const char16_t* const kBlocks[] = {
      u"caf\u00e9 &amp; tea... ", u"a &lt; b, so b > a ", u"&eacute;t\u00e9 \u20ac 12!! ", u"&#233;l\u00e8ve  ok  ",
      u"hex &#x41; stays . ", u"&nbsp;two  spaces ",
  };
  QString text;
  text.reserve(references * 20);
  for (int i = 0; i < references; ++i) {
    QString block = QString::fromUtf16(kBlocks[i % std::size(kBlocks)]);
    block.resize(20, u' ');
    text += block;
  }
  return text;
}

double timeCall(QString (*convert)(const QString&), const QString& text) {
  const double start = ThreadSeconds();
  benchmark::DoNotOptimize(convert(text));
  return ThreadSeconds() - start;
}

void sizeRatio(benchmark::State& state, QString (*convert)(const QString&)) {
  const QString large = pageText(50000);
  const QString small = pageText(5000);
  convert(small);  // the table's first fill stays out of the rounds
  std::vector<double> ratios;
  for (auto _ : state) ratios.push_back(timeCall(convert, large) / timeCall(convert, small));
  state.counters["ratio"] = Median(ratios);
}

}  // namespace

static void BM_HTMLEntityDecodeSizeRatio(benchmark::State& state) {
  sizeRatio(state, KestovaHTMLExporter::HTMLEntityDecode);
}
BENCHMARK(BM_HTMLEntityDecodeSizeRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);

static void BM_HTMLEntityEncodeSizeRatio(benchmark::State& state) {
  sizeRatio(state, KestovaHTMLExporter::HTMLEntityEncode);
}
BENCHMARK(BM_HTMLEntityEncodeSizeRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);
