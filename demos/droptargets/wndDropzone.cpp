/*
 * Lays out a drop zone beside a list box and rewrites the zone's message and the list as files
 * come and go. The zone itself holds the files, so the handlers ask it for LastFileIndex and File
 * instead of keeping a count. Its opening event states which files may be dropped; a link click
 * adds one file or empties the zone; a drop of several files rebuilds the list from the zone.
 */
#include "demos/droptargets/wndDropzone.h"

#include "app/shell/FileTypeSets.h"
#include "controls/dropzone/KestovaDropzone.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/Waiting.h"
#include "framework/io/FolderItem.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/Dialogs.h"
#include "framework/ui/Place.h"

using fw::Locks;

namespace {
// The line goes into the mark-up as it is given, so a file name in it must have passed through
// SafeCaptionName first. "Selected: a.txt" becomes that line with a Clear link on the line below.
QString selectedCaption(const QString& firstLine) {
  return firstLine + QStringLiteral("\n<link>Clear</link>");
}
}  // namespace

wndDropzone::wndDropzone(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  // A white group is given, but the window paints no background of its own.
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  Width(kDesignWidth);
  Height(kDesignHeight);
  MinimumWidth(250);
  MinimumHeight(250);

  auto* zone = fw::Place(new KestovaDropzone, QStringLiteral("KestovaDropzone1"), 20, 20, 438, 360, Locks::All);
  AddControl(zone);
  zone->Caption(OpeningCaption());
  zone->TextSize(22);
  zone->TextFont(QString());
  zone->CustomColors(false);
  zone->TextColor(fw::Color::RGB(0, 0, 0));
  zone->IconColor(fw::Color::RGB(0, 0, 0));
  zone->LinkColor(fw::Color::RGB(0x15, 0x2A, 0xFE));
  zone->Transparent(true);
  zone->AllowFocus(false);
  zone->AllowFocusRing(false);
  zone->AllowTabs(false);
  kestovaDropzone1_ = zone;
  zone->LinkClick = [this, zone](int index) { kestovaDropzone1LinkClick(*zone, index); };
  zone->Opening = [this, zone] { kestovaDropzone1Opening(*zone); };
  zone->FilesDropped = [this, zone] { kestovaDropzone1FilesDropped(*zone); };

  auto* list = fw::Place(new fw::DesktopListBox, QStringLiteral("lstFiles"), 470, 20, 204, 360,
                         Locks::Top | Locks::Right | Locks::Bottom);
  list->ColumnCount(1);
  list->HasHeader(false);
  list->InitialValue(QStringLiteral("Selected Files"));
  list->HasBorder(true);
  list->HasVerticalScrollbar(true);
  list->AllowAutoHideScrollbars(true);
  list->TabIndex(1);
  AddControl(list);
  lstFiles_ = list;
}

wndDropzone::~wndDropzone() = default;

QString wndDropzone::OpeningCaption() {
  return QStringLiteral(
      "Click <link>Here</link> to select a file, or drop a file directly on the icon above.\n"
      "Or click <link>here</link>!");
}

// Works on a copy, so the caller's name is unchanged, and swaps character for character, so the
// length stays: "a<b>.txt" becomes "a‹b>.txt", and a carriage return with line feed becomes two
// spaces.
QString wndDropzone::SafeCaptionName(const QString& name) {
  QString safe = name;
  for (QChar& c : safe) {
    const char16_t u = c.unicode();
    if (u == u'<')
      c = QChar(0x2039);  // single left-pointing angle quotation mark: reads alike, opens no tag
    else if (u == u'\n' || u == u'\r' || u == u'\v' || u == u'\f' || u == 0x85 || u == 0x2028 || u == 0x2029)
      c = QLatin1Char(' ');
  }
  return safe;
}

void wndDropzone::kestovaDropzone1Opening(KestovaDropzone& zone) { zone.AcceptFileDrop(AnyTypes::All()); }

// The link's number does not matter: with no file held every link chooses
// one, with files held every link clears.
void wndDropzone::kestovaDropzone1LinkClick(KestovaDropzone& zone, int /*index*/) {
  if (zone.LastFileIndex() == -1) {
    fw::OpenDialog dialog;
    const fw::Ref<fw::FolderItem> file = dialog.ShowModal();
    // The dialog can outlast the window, so this test stands before zone and lstFiles_ are
    // touched; both belong to it.
    if (fw::Closed(this) || !file) return;  // the window closed meanwhile, or cancelled
    zone.AddFile(file, -1);
    lstFiles_->AddRow(file->Name());
    zone.Caption(selectedCaption(QStringLiteral("Selected: ") + SafeCaptionName(file->Name())));
    return;
  }
  zone.RemoveAllFiles();
  lstFiles_->RemoveAllRows();
  zone.Caption(OpeningCaption());
}

// Runs after the drop's files were appended to those held before.
void wndDropzone::kestovaDropzone1FilesDropped(KestovaDropzone& zone) {
  // Rows are rebuilt from the whole zone; without this, files already listed before the drop would
  // appear twice.
  lstFiles_->RemoveAllRows();
  const int last = zone.LastFileIndex();
  // The index counts from zero: three files held give last = 2, rows for 0 to 2, and a message
  // that says 3.
  if (last > 0) {
    for (int i = 0; i <= last; ++i) lstFiles_->AddRow(zone.File(i)->Name());
    zone.Caption(selectedCaption(QStringLiteral("Selected: %1 files.").arg(zone.LastFileIndex() + 1)));
  } else if (last == 0) {
    zone.Caption(selectedCaption(QStringLiteral("Selected: ") + SafeCaptionName(zone.File(0)->Name())));
  }
}
