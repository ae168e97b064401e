#pragma once
// Spell checking for the text inputs (DesktopTextControl::AllowSpellChecking).
// Words are checked by hunspell against the dictionary of the program's
// locale (QLocale(): "de_DE", then "de"), or else American English ("en_US"),
// looked for in the system's hunspell folders. With no dictionary nothing is
// misspelled, and nothing is said about it. The dictionary is loaded with the
// first word checked; hunspell sits in a module loaded with it
// (SpellEngine.h).
//
// Misspelled words are marked with the desktop's red wavy underline
// (QTextCharFormat::SpellCheckUnderline). A text area is checked by a
// syntax highlighter, so an edit checks again only the paragraphs it changed;
// a line editor, whose line is short, is checked whole after each change and
// gets its marks as the input method's formats, the only formats a
// QLineEdit draws; none while the user composes text with an input method.

#include <QList>
#include <QStringList>
#include <QStringView>

class QLineEdit;
class QObject;
class QTextEdit;

namespace fw::SpellChecking {

// A word's place in a text, in characters.
struct Word {
  int start = 0;
  int length = 0;
  bool operator==(const Word&) const = default;
};

// The misspelled words of the text, in order. Words holding a digit are not
// checked.
QList<Word> MisspelledWords(QStringView text);

// Starts marking the misspelled words of the editor, which follows its edits.
// The marker belongs to the editor (to a text editor's document) and dies
// with it; StopMarking ends it sooner.
QObject* MarkMisspelledWords(QTextEdit& editor);
QObject* MarkMisspelledWords(QLineEdit& editor);

// Takes a marker's marks away and deletes it; null does nothing.
void StopMarking(QObject* marker);

// Test seam: the folders searched for dictionaries (<name>.aff beside
// <name>.dic) instead of the system's; an empty list restores those. The
// next word checked looks for the dictionary again.
void SetDictionaryFolders(const QStringList& folders);

}  // namespace fw::SpellChecking
