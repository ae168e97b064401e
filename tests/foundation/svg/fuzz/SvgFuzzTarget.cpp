// The SVG renderer's fuzz target in libFuzzer's form: every input is SVG
// text, drawn at its viewBox size and at a small size, as the service does.
// The renderer must answer everything with a picture or Nil, within its
// limits, never crash, hang or exhaust memory.
//
// Built two ways: with clang and -fsanitize=fuzzer for fuzzing (see the
// README), and with the normal compiler into fuzz_svg_regress, which runs
// the target over the corpus as a test.

#include "foundation/svg/KestovaSVGTolmar.h"

#include "framework/graphics/Picture.h"

#include <QGuiApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Text and pictures need a GUI application; offscreen needs no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString svg = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  // At the viewBox size, then straight at a small size.
  const fw::Ref<fw::Picture> own = KestovaSVGTolmar::ToPicture(svg, -1, -1);
  if (own) (void)KestovaSVGTolmar::ToPicture(svg, 16, 16);
  return 0;
}
