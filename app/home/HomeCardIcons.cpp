// HomeCard: the icon pictures, from the icon cache or rendered.
//
//   1. Icon text
//   2. Cache lookup (generateIcon)
//   3. Rendering step (delayedRefresh)

#include "app/home/HomeCard.h"

#include "app/shell/App.h"
#include "foundation/icons/KestovaFontAwesome.h"
#include "foundation/svg/KestovaSVG.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"
#include "framework/io/DatabaseRow.h"
#include "framework/io/SQLiteDatabase.h"

#include <QStringList>

#include <map>

namespace {

const QString kSelectIcon = QStringLiteral("SELECT * FROM icons WHERE identifier = ?;");
const QString kDeleteIcon = QStringLiteral("DELETE FROM icons WHERE identifier = ?;");
const QString kWriteIcon = QStringLiteral("INSERT OR REPLACE INTO icons (identifier, idle, hover) VALUES (?,?,?);");

fw::Ref<fw::Picture>& sharedDocsIcon() {
  static fw::Ref<fw::Picture> picture;
  return picture;
}

// The documentation icon as the rendering step draws it, by scale factor:
// the same picture for every card, so it is rendered once per scale factor
// rather than once per card.
std::map<double, fw::Ref<fw::Picture>>& renderedDocsIcons() {
  static std::map<double, fw::Ref<fw::Picture>> pictures;
  return pictures;
}

// The documentation row is the same for every card: written by the first
// card that renders it, not by all of them (each write is a commit to disk).
bool& docsRowWritten() {
  static bool written = false;
  return written;
}

fw::Ref<fw::ColorGroup> single(int r, int g, int b) {
  return fw::New<fw::ColorGroup>(fw::Color::RGB(r, g, b));
}

// One row per identifier, whatever the table's declaration: a cache file
// whose identifier is not unique would otherwise gain a row at every write.
// A row that already holds these very pictures (the usual case: the same
// icon rendered at the same size as at the last start) is left as it is: the
// write would change nothing but cost a commit, which waits for the disk.
void writeDocumentationRow(const fw::Ref<fw::SQLiteDatabase>& db, const fw::Ref<fw::Picture>& docs) {
  const QString key = QString::fromLatin1(HomeCard::kDocumentationIconKey);
  const QByteArray idle = docs->ToData(fw::Picture::Formats::PNG);
  const QByteArray hover = docs->ToData(fw::Picture::Formats::PNG);
  const fw::Ref<fw::RowSet> stored =
      db->SelectSQL(QStringLiteral("SELECT idle, hover, COUNT(*) AS n FROM icons WHERE identifier = ?;"), key);
  if (stored->Column(QStringLiteral("n"))->IntegerValue() == 1 &&
      stored->Column(QStringLiteral("idle"))->BlobValue() == idle &&
      stored->Column(QStringLiteral("hover"))->BlobValue() == hover)
    return;
  db->BeginTransaction();
  try {
    db->ExecuteSQL(kDeleteIcon, key);
    db->ExecuteSQL(kWriteIcon, {fw::SQLValue(key), fw::SQLValue(idle), fw::SQLValue(hover)});
    db->CommitTransaction();
  } catch (const fw::RuntimeException&) {
    db->RollbackTransaction();
    throw;
  }
}

fw::Ref<fw::Picture> decode(const fw::Ref<fw::RowSet>& rows, const char* column) {
  return fw::Picture::FromData(rows->Column(QString::fromLatin1(column))->BlobValue());
}

}  // namespace

const fw::Ref<fw::Picture>& HomeCard::DocsIcon() { return sharedDocsIcon(); }

void HomeCard::ResetSharedIcons() {
  sharedDocsIcon() = nullptr;
  renderedDocsIcons().clear();
  docsRowWritten() = false;
}

// ---------------------------------------------------------------------------
// 1. Icon text
// ---------------------------------------------------------------------------

bool HomeCard::ParseIconText(const QString& text, int64_t& style, QString& name) {
  if (text.isEmpty()) return false;
  const QStringList fields = text.split(QLatin1Char(' '));
  if (fields.size() == 1) {
    style = int64_t(KestovaFontAwesome::IconTypes::Regular);
    name = fields[0];
    return true;
  }
  const QString word = fields[0].toLower();
  if (word == QLatin1String("fas") || word == QLatin1String("fa-solid"))
    style = int64_t(KestovaFontAwesome::IconTypes::Solid);
  else if (word == QLatin1String("fab") || word == QLatin1String("fa-brands"))
    style = int64_t(KestovaFontAwesome::IconTypes::Brands);
  else
    style = int64_t(KestovaFontAwesome::IconTypes::Regular);
  name = fields[1];
  return true;
}

// ---------------------------------------------------------------------------
// 2. Cache lookup
// ---------------------------------------------------------------------------

fw::Ref<fw::SQLiteDatabase> HomeCard::database() {
  App* app = App::Current();
  if (!app || !app->products())
    throw fw::NilObjectException(QStringLiteral("The product database is not connected"));
  return app->products();
}

void HomeCard::generateIcon() {
  const fw::Ref<fw::SQLiteDatabase> db = database();
  const fw::Ref<fw::RowSet> product = db->SelectSQL(kSelectIcon, productName_);
  const fw::Ref<fw::RowSet> docs = db->SelectSQL(kSelectIcon, QString::fromLatin1(kDocumentationIconKey));
  // From here on a paint without an icon does not look again: the pictures
  // either come from the cache now or from the rendering step.
  iconRequested_ = true;
  if (!product->AfterLastRow() && !docs->AfterLastRow()) {
    icon_ = decode(product, "idle");
    iconHover_ = decode(product, "hover");
    sharedDocsIcon() = decode(docs, "idle");
    return;
  }
  QPointer<HomeCard> self(this);
  KestovaSVG::Initialize([self] {
    if (self) self->delayedRefresh();
  });
}

// ---------------------------------------------------------------------------
// 3. Rendering step
// ---------------------------------------------------------------------------

const fw::Ref<fw::Picture>& HomeCard::IconHover() {
  renderHoverIcon();
  return iconHover_;
}

void HomeCard::renderHoverIcon() {
  if (!hoverIconPending_) return;
  hoverIconPending_ = false;
  int64_t style = 0;
  QString name;
  if (!ParseIconText(productIcon_, style, name)) return;
  try {
    const double s = ScaleFactor();
    iconHover_ = KestovaFontAwesome::Render(KestovaFontAwesome::IconTypes(style), name, single(0xFF, 0xFF, 0xFF),
                                           32 * s, 32 * s);
  } catch (const fw::RuntimeException&) {
  }
}

void HomeCard::delayedRefresh() {
  int64_t style = 0;
  QString name;
  if (!ParseIconText(productIcon_, style, name)) return;
  // Any failure (an unknown or empty icon name, a failed cache write) ends
  // the step quietly; the pictures made before it stay.
  try {
    const double s = ScaleFactor();
    const auto type = KestovaFontAwesome::IconTypes(style);
    if (!icon_) icon_ = KestovaFontAwesome::Render(type, name, single(0x00, 0x7C, 0xFB), 32 * s, 32 * s);
    if (!iconHover_) hoverIconPending_ = true;
    fw::Ref<fw::Picture>& rendered = renderedDocsIcons()[s];
    if (!rendered)
      rendered = KestovaFontAwesome::Render(KestovaFontAwesome::IconTypes::Solid,
                                            QStringLiteral("arrow-up-right-from-square"), single(0x49, 0x50, 0x57),
                                            14 * s, 14 * s);
    sharedDocsIcon() = rendered;
    const fw::Ref<fw::Picture> docs = sharedDocsIcon();
    App* app = App::Current();
    // A program installed read-only renders its icons without caching them.
    if (docs && app && app->IconCacheWritable() && !docsRowWritten()) {
      writeDocumentationRow(database(), docs);
      docsRowWritten() = true;  // only once the commit went through; a failed write is tried again
    }
    if (icon_ && canvas_) canvas_->Refresh();
  } catch (const fw::RuntimeException&) {
  }
}
