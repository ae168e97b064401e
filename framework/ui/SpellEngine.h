#pragma once
// The seam between SpellChecking.cpp and the module kestova_fw_spell
// (spell/HunspellEngine.cpp), which holds hunspell and is loaded with the
// first dictionary. Linked, hunspell would be loaded at every start of every
// program that shows a window, though only an input that checks spelling,
// on a machine with a dictionary, uses it. The module implements the virtual
// functions and calls nothing of ours.

#include <QByteArray>

namespace fw {

// One dictionary's checker.
class SpellEngine {
 public:
  virtual ~SpellEngine() = default;
  // The character set of the dictionary's words, as its affix file names it
  // ("UTF-8", "ISO8859-1").
  virtual QByteArray Encoding() const = 0;
  // Whether the word, written in that character set, is spelled right.
  virtual bool Correct(const QByteArray& word) = 0;
};

// An engine over a dictionary's affix and word files, their paths in the
// file system's encoding.
using SpellEngineFactory = SpellEngine* (*)(const char* affixFile, const char* wordFile);
inline constexpr char kSpellEngineFactoryName[] = "kestova_new_spell_engine";

}  // namespace fw
