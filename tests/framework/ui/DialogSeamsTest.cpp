// The open and colour dialogs through their answerers (no modal loop), and
// the clipboard's text.

#include "framework/core/Color.h"
#include "framework/io/FileType.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/Clipboard.h"
#include "framework/ui/Dialogs.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

using namespace fw;

namespace {

Ref<FileType> RegisterType(const QString& name, const QString& extensions) {
  auto type = New<FileType>();
  type->Name(name);
  type->Extensions(extensions);
  (void)type->ToString();
  return type;
}

// ---- Open dialog -------------------------------------------------------------------------

struct OpenCase {
  const char* name;
  const char* filter;
  QStringList nameFilters;
  const char* chosen;  // nullptr: the user cancels
};

class OpenDialogAnswers : public ::testing::TestWithParam<OpenCase> {
 protected:
  void TearDown() override { OpenDialog::SetAnswerer(nullptr); }
};

TEST_P(OpenDialogAnswers, TheAnswererGetsTheFilterAndItsChoiceIsReturned) {
  const OpenCase& c = GetParam();
  // Types live only while the test holds them (the registry keeps none).
  const Ref<FileType> png = RegisterType("PNG Files", ".png");
  const Ref<FileType> jpeg = RegisterType("JPEG Files", ".jpeg;.JPG");
  QString seenFilter;
  QStringList seenNameFilters;
  int asked = 0;
  OpenDialog::SetAnswerer([&](const OpenDialog& dialog) -> Ref<FolderItem> {
    ++asked;
    seenFilter = dialog.Filter();
    seenNameFilters = dialog.NameFilters();
    return c.chosen ? FolderItem::FromPath(QString::fromLatin1(c.chosen)) : nullptr;
  });
  OpenDialog dialog;
  if (c.filter) dialog.Filter(QString::fromLatin1(c.filter));
  const Ref<FolderItem> file = dialog.ShowModal();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(seenFilter, QString::fromLatin1(c.filter ? c.filter : ""));
  EXPECT_EQ(seenNameFilters, c.nameFilters);
  if (c.chosen) {
    ASSERT_TRUE(file);
    EXPECT_EQ(file->NativePath(), QString::fromLatin1(c.chosen));
  } else {
    EXPECT_FALSE(file) << "Nil on cancel";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenDialogAnswers,
    ::testing::Values(OpenCase{"NoFilterChosen", nullptr, {}, "/tmp/any.txt"},
                      OpenCase{"NoFilterCancelled", nullptr, {}, nullptr},
                      OpenCase{"TypesChosen", "PNG Files;jpeg files",
                               {"PNG Files (*.png)", "JPEG Files (*.jpeg *.jpg)"}, "/tmp/a.png"},
                      OpenCase{"TypesCancelled", "PNG Files", {"PNG Files (*.png)"}, nullptr},
                      OpenCase{"AnyAndAnExtension", "special/any;.txt", {"All Files (*)", "*.txt"},
                               "/tmp/b.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OpenDialogAnswerer, ReplacingReturnsTheOneInPlace) {
  auto first = [](const OpenDialog&) { return FolderItem::FromPath(QStringLiteral("/tmp/1")); };
  EXPECT_FALSE(OpenDialog::SetAnswerer(first)) << "none at first: the real dialog";
  auto previous = OpenDialog::SetAnswerer(nullptr);
  ASSERT_TRUE(previous);
  EXPECT_EQ(previous(OpenDialog())->NativePath(), "/tmp/1");
}

// ---- Colour dialog -----------------------------------------------------------------------

struct ColorCase {
  const char* name;
  bool allowAlpha;
  std::optional<Color> answer;
};

class ColorDialogAnswers : public ::testing::TestWithParam<ColorCase> {
 protected:
  void TearDown() override { SetColorDialogAnswerer(nullptr); }
};

TEST_P(ColorDialogAnswers, AChoiceFillsTheColourAndACancelLeavesIt) {
  const ColorCase& c = GetParam();
  const Color start = Color::RGB(1, 2, 3);
  std::optional<Color> seenStart;
  QString seenPrompt;
  bool seenAlpha = !c.allowAlpha;
  SetColorDialogAnswerer([&](Color from, const QString& prompt, bool allowAlpha) {
    seenStart = from;
    seenPrompt = prompt;
    seenAlpha = allowAlpha;
    return c.answer;
  });
  Color colour = start;
  const bool chosen = Color::SelectedFromDialog(colour, QStringLiteral("Select a Color"), c.allowAlpha);
  EXPECT_EQ(chosen, c.answer.has_value());
  EXPECT_EQ(colour, c.answer.value_or(start));
  ASSERT_TRUE(seenStart);
  EXPECT_EQ(*seenStart, start);
  EXPECT_EQ(seenPrompt, "Select a Color");
  EXPECT_EQ(seenAlpha, c.allowAlpha);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColorDialogAnswers,
                         ::testing::Values(ColorCase{"Chosen", false, Color::RGB(200, 100, 50)},
                                           ColorCase{"ChosenWithAlpha", true, Color::RGB(9, 8, 7, 128)},
                                           ColorCase{"Cancelled", false, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Clipboard ---------------------------------------------------------------------------

TEST(ClipboardText, WhatIsSetIsReadBackByAnyInstance) {
  Clipboard writer;
  writer.Text(QStringLiteral("Ä line\nand another"));
  EXPECT_EQ(Clipboard().Text(), "Ä line\nand another");
  writer.Text(QString());
  EXPECT_EQ(Clipboard().Text(), "");
}

}  // namespace
