#pragma once
// What the settings store says of a file it could not read, made from the
// file's path and bytes as the store makes it: the load failure (with the
// XML reader's error code for those bytes) and the name the file was kept
// under.

#include "framework/core/Exceptions.h"
#include "framework/values/XML.h"

#include <QByteArray>
#include <QString>

namespace kestova::test {

// The error code the XML reader gives for these bytes.
inline int SettingsParseError(const QByteArray& bytes) {
  auto doc = fw::New<fw::XMLDocument>();
  try {
    doc->LoadXML(QString::fromUtf8(bytes));
  } catch (const fw::XMLException&) {
  }
  return doc->LastError();
}

inline QString SettingsLoadFailure(const QString& path, const QByteArray& bytes) {
  return QStringLiteral("Could Not Load XML File: ") + path + QStringLiteral("\n\nError: ") +
         QString::number(SettingsParseError(bytes));
}

inline QString SettingsKeptAs(const QString& keptPath) {
  return QStringLiteral("Kept Unreadable Settings File As: ") + keptPath;
}

}  // namespace kestova::test
