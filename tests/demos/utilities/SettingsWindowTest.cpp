// The settings window opened from its card, with the application data in a
// folder of the test's own: the log of the first opening and the message
// box, the opening on a damaged settings file, Write and Read (a name that
// differs only in case, an unknown name), and the two presets with a ticked
// row.

#include "UtilityDemoTestSupport.h"

#include "demos/utilities/wndSettings.h"
#include "foundation/base/KestovaSettings.h"
#include "framework/core/Dictionary.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/values/XML.h"
#include "tests/support/SettingsFileTexts.h"
#include "tests/support/SpecialFiles.h"

#include <QElapsedTimer>
#include <QFile>

using demotest::RowsAsText;
using fw::DesktopListBox;

namespace {

class SettingsWindow : public utilitydemotest::UtilityDemoTest {
 protected:
  // The log rows added since the last call.
  QStringList newRows(wndSettings* w) {
    const QStringList all = RowsAsText(*w->lstLog());
    const QStringList fresh = all.mid(seen_);
    seen_ = int(all.size());
    return fresh;
  }
  void write(wndSettings* w, const QString& name, const QString& value) {
    w->fldSetting()->Text(name);
    w->fldValue()->Text(value);
    w->btnWrite()->Press();
  }
  void read(wndSettings* w, const QString& name) {
    w->fldSetting()->Text(name);
    w->btnRead()->Press();
  }

 private:
  int seen_ = 0;
};

QStringList saveRows(const QStringList& found) {
  QStringList rows{"LOG\tSaving", "LOG\tLoading data to Object"};
  for (const QString& f : found) rows << "LOG\tFound Setting: " + f;
  rows << "LOG\tSaving XML file" << "LOG\tSaved.";
  return rows;
}

}  // namespace

TEST_F(SettingsWindow, FirstOpeningLogsTheLoadAndTheSaveOfName) {
  wndSettings* w = OpenFromCard<wndSettings>(QStringLiteral("Settings"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(messages, QStringList{"Test"});
  // No report of the file's creation: the store made it before the window
  // listened.
  EXPECT_EQ(newRows(w), QStringList({"LOG\tLocating Settings File", "LOG\tSettings File Exists",
                                     "LOG\tLoading Settings to XMLDocument", "LOG\tReading Settings Data to Object",
                                     "LOG\tFinished Loading Settings from XMLDocument"}) +
                            saveRows({"Name with value 'Test'"}));
  EXPECT_EQ(w->lstPresets()->RowCount(), 2);
  EXPECT_EQ(w->lstPresets()->SelectedRowIndex(), -1);
  EXPECT_EQ(w->lstPresetValues()->RowCount(), 0);
  EXPECT_FALSE(w->btnPresetLoad()->Enabled());
  // The newest row is the first in view, as far as the list scrolls.
  EXPECT_EQ(w->lstLog()->ScrollPosition(), std::min<int64_t>(w->lstLog()->LastRowIndex(), w->lstLog()->ScrollPosition()));
  EXPECT_GT(w->lstLog()->ScrollPosition(), 0);

  // A second window on the same file finds "Name".
  wndSettings* again = OpenFromCard<wndSettings>(QStringLiteral("Settings"));
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(RowsAsText(*again->lstLog()).contains("LOG\tFound Setting: Name with value 'Test'"));
}

// A damaged settings file placed before the window opens: the store keeps
// it aside while it is made, before the window listens; the window's own
// Load then tells that it could not be read and the name it was kept under,
// each a LOG row and then an ERROR row, before it makes a new file. The
// next window on the new file tells nothing of it.
class SettingsWindowOnADamagedFile : public SettingsWindow, public ::testing::WithParamInterface<const char*> {};

TEST_P(SettingsWindowOnADamagedFile, LogsTheErrorRowsNamingBothFiles) {
  const QByteArray damaged(GetParam());
  const QString path = dataDir_.filePath(fw::SpecialFolder::ExecutableFile()->Name() + QStringLiteral(".xml"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
  }
  wndSettings* w = OpenFromCard<wndSettings>(QStringLiteral("Settings"));
  ASSERT_NE(w, nullptr);
  const QString failure = kestova::test::SettingsLoadFailure(path, damaged);
  const QString kept = kestova::test::SettingsKeptAs(path + QStringLiteral(".unreadable"));
  EXPECT_EQ(newRows(w).join('\n').toStdString(),
            (QStringList{"LOG\tLocating Settings File", "LOG\t" + failure, "ERROR\t" + failure, "LOG\t" + kept,
                         "ERROR\t" + kept, "LOG\tSaving", "LOG\tFile does not exist, creating...",
                         "LOG\tLoading data to Object", "LOG\tSaving XML file", "LOG\tSaved.",
                         "LOG\tSettings File Exists", "LOG\tLoading Settings to XMLDocument",
                         "LOG\tReading Settings Data to Object", "LOG\tFinished Loading Settings from XMLDocument"} +
             saveRows({"Name with value 'Test'"}))
                .join('\n')
                .toStdString());
  EXPECT_EQ(messages, QStringList{"Test"});
  // Nothing lost: the damaged bytes are kept whole beside the new file.
  QFile copy(path + QStringLiteral(".unreadable"));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll(), damaged);

  wndSettings* again = OpenFromCard<wndSettings>(QStringLiteral("Settings"));
  ASSERT_NE(again, nullptr);
  const QStringList rows = RowsAsText(*again->lstLog());
  EXPECT_FALSE(rows.join('\n').contains("ERROR")) << rows.join('\n').toStdString();
  EXPECT_TRUE(rows.contains("LOG\tFound Setting: Name with value 'Test'"));
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsWindowOnADamagedFile,
                         ::testing::Values("<settings><setting namestring=\"Name\" valuestring=\"Te",
                                           "\x89PNG\r\n\x1a\n<settings>&&<<\xff\xfe]]></settings"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.index == 0 ? "Truncated" : "Garbled");
                         });

TEST_F(SettingsWindow, WriteAndReadThroughTheStore) {
  wndSettings* w = OpenFromCard<wndSettings>(QStringLiteral("Settings"));
  ASSERT_NE(w, nullptr);
  newRows(w);
  write(w, "Colour", "Blue");
  EXPECT_EQ(newRows(w), saveRows({"Name with value 'Test'", "Colour with value 'Blue'"}));
  // Names ignore case.
  read(w, "COLOUR");
  EXPECT_EQ(newRows(w), QStringList{"LOG\tBlue"});
  EXPECT_EQ(w->fldValue()->Text(), "Blue");
  // An unknown name is stored as "Nil" and saved first; then it exists.
  read(w, "Missing");
  EXPECT_EQ(newRows(w), saveRows({"Name with value 'Test'", "Colour with value 'Blue'", "Missing with value 'Nil'"}) +
                            QStringList{"LOG\tNil"});
  read(w, "Missing");
  EXPECT_EQ(newRows(w), QStringList{"LOG\tNil"});
  // An empty value is written; an empty name does nothing.
  write(w, "Empty", "");
  EXPECT_EQ(newRows(w), saveRows({"Name with value 'Test'", "Colour with value 'Blue'", "Missing with value 'Nil'",
                                  "Empty with value ''"}));
  write(w, "", "x");
  read(w, "");
  EXPECT_TRUE(newRows(w).isEmpty());
}

TEST_F(SettingsWindow, PresetsShowAndLoadButForTickedRows) {
  wndSettings* w = OpenFromCard<wndSettings>(QStringLiteral("Settings"));
  ASSERT_NE(w, nullptr);
  DesktopListBox* values = w->lstPresetValues();
  EXPECT_EQ(values->ColumnTypeAt(2), DesktopListBox::CellTypes::CheckBox);
  w->lstPresets()->SelectedRowIndex(0);
  EXPECT_EQ(RowsAsText(*values), QStringList({"Value1\tFirst value from Preset1\t", "Value2\tSecond Value from Preset1\t"}));
  EXPECT_EQ(values->CellCheckBoxStateAt(0, 2), DesktopListBox::VisualStates::Unchecked);
  EXPECT_TRUE(w->btnPresetLoad()->Enabled());

  w->lstPresets()->SelectedRowIndex(1);
  values->CellCheckBoxStateAt(0, 2, DesktopListBox::VisualStates::Checked);
  newRows(w);
  w->btnPresetLoad()->Press();
  EXPECT_TRUE(newRows(w).isEmpty());  // loading neither reports nor saves
  EXPECT_FALSE(w->mySettings()->Values()->HasKey("Value1"));
  read(w, "Value2");
  EXPECT_EQ(newRows(w).last(), "LOG\tSecond Value from Preset2");

  // No selection: the values empty, Load stays enabled and loads nothing.
  w->lstPresets()->SelectedRowIndex(-1);
  EXPECT_EQ(values->RowCount(), 0);
  EXPECT_TRUE(w->btnPresetLoad()->Enabled());
  w->btnPresetLoad()->Press();
  EXPECT_FALSE(w->mySettings()->Values()->HasKey("Value1"));
}

// Write on a full disk: the window logs the failure as an ERROR row and
// never "Saved.", and the file keeps every byte it had; with room again
// the next Write saves both.
TEST_F(SettingsWindow, WriteOnAFullDiskLogsTheFailureAndKeepsTheFile) {
  wndSettings* w = OpenFromCard<wndSettings>(QStringLiteral("Settings"));
  ASSERT_NE(w, nullptr);
  const QString path = dataDir_.filePath(fw::SpecialFolder::ExecutableFile()->Name() + QStringLiteral(".xml"));
  const auto bytes = [&] {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QByteArray old = bytes();
  ASSERT_TRUE(old.contains("Test"));
  newRows(w);
  {
    kestova::test::FullDisk disk(0);
    write(w, "Colour", "Blue");
  }
  const QStringList rows = newRows(w);
  EXPECT_FALSE(rows.contains("LOG\tSaved.")) << rows.join('\n').toStdString();
  const QString failure = QStringLiteral("Could Not Save XML File: ") + path + QStringLiteral("\n\nError: ") +
                          QString::number(int(fw::XMLDocument::ErrorCodes::FileNotWritable));
  EXPECT_TRUE(rows.contains("ERROR\t" + failure)) << rows.join('\n').toStdString();
  EXPECT_EQ(bytes(), old);

  write(w, "Shade", "Dark");
  EXPECT_EQ(newRows(w),
            saveRows({"Name with value 'Test'", "Colour with value 'Blue'", "Shade with value 'Dark'"}));
  EXPECT_TRUE(bytes().contains("Blue"));
}

// A pipe, a folder or a device in the settings file's place: the window
// opens at once and tells what it could not read.
class SettingsWindowOnASpecialItem : public SettingsWindow,
                                     public ::testing::WithParamInterface<kestova::test::SpecialItem::Kind> {};

TEST_P(SettingsWindowOnASpecialItem, OpensAtOnceAndTellsWhatItRefused) {
  const QString path = dataDir_.filePath(fw::SpecialFolder::ExecutableFile()->Name() + QStringLiteral(".xml"));
  const kestova::test::SpecialItem item(GetParam(), path);
  ASSERT_TRUE(item.Made());
  QElapsedTimer timer;
  timer.start();
  wndSettings* w = OpenFromCard<wndSettings>(QStringLiteral("Settings"));
  ASSERT_NE(w, nullptr);
  EXPECT_LT(timer.elapsed(), 4000);
  EXPECT_FALSE(item.Released()) << "the window waited on the pipe";
  const QStringList rows = RowsAsText(*w->lstLog());
  EXPECT_TRUE(rows.join('\n').contains("ERROR\tCould Not Load XML File: " + path)) << rows.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, SettingsWindowOnASpecialItem,
                         ::testing::Values(kestova::test::SpecialItem::Kind::Pipe,
                                           kestova::test::SpecialItem::Kind::Folder,
                                           kestova::test::SpecialItem::Kind::ZeroDevice,
                                           kestova::test::SpecialItem::Kind::Terabyte),
                         [](const auto& info) { return std::string(kestova::test::SpecialItem::Name(info.param)); });
