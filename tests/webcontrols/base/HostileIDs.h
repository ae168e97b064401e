#pragma once
// Object IDs a program may set that a page script must carry as data: each
// would end a quoted text, a page global's name or the page's script
// element, and several would then set the page global window.kestovaIDRan.
// One page takes them all: every ID is distinct, also ignoring case.
//
//   for (const QString& id : kestova::test::HostileIDs()) { ...add, change, focus, remove...; }
//   EXPECT_EQ(Eval(kestova::test::NoIDRanScript()), fw::Variant(true));

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <QStringList>

namespace kestova::test {

inline const QStringList& HostileIDs() {
  static const QStringList ids = {
      QStringLiteral("quote'id"),
      QStringLiteral("double\"quote"),
      QStringLiteral("back\\slash"),
      QStringLiteral("');window.kestovaIDRan=1;('"),
      QStringLiteral("\");window.kestovaIDRan=1;(\""),
      QStringLiteral("x={};window.kestovaIDRan=1;var y"),
      QStringLiteral("line") + QChar(0x2028) + QStringLiteral("separator"),
      QStringLiteral("</script><script>window.kestovaIDRan=1</script>"),
      QStringLiteral("new\nline"),
      QStringLiteral("with space.and#signs"),
  };
  return ids;
}

// A page expression, true while no ID ran as code.
inline QString NoIDRanScript() { return QStringLiteral("typeof window.kestovaIDRan === 'undefined';"); }

// The text as a page-script string literal (JSON's, which script reads as
// it is), written apart from the controls' own escaper.
inline QString ScriptLiteral(const QString& text) {
  const QString array = QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
  return array.mid(1, array.size() - 2);
}

}  // namespace kestova::test
