// The module kestova_fw_spell: a dictionary's checker over hunspell
// (SpellEngine.h).

#include "framework/ui/SpellEngine.h"

#include <hunspell.hxx>

#include <string>
#include <type_traits>

namespace {

class HunspellEngine final : public fw::SpellEngine {
 public:
  HunspellEngine(const char* affixFile, const char* wordFile) : hunspell_(affixFile, wordFile) {}
  QByteArray Encoding() const override { return QByteArray::fromStdString(hunspell_.get_dict_encoding()); }
  bool Correct(const QByteArray& word) override { return hunspell_.spell(word.toStdString()); }

 private:
  Hunspell hunspell_;
};

}  // namespace

extern "C" Q_DECL_EXPORT fw::SpellEngine* kestova_new_spell_engine(const char* affixFile, const char* wordFile) {
  return new HunspellEngine(affixFile, wordFile);
}

// The module's factory has the seam's type.
static_assert(std::is_same_v<decltype(&kestova_new_spell_engine), fw::SpellEngineFactory>);
