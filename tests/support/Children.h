#pragma once

#include <QObject>
#include <QString>

#include <vector>

namespace testsupport {

// The children (at any depth) of the class T, with the object name when one
// is given. Qt's findChildren matches by meta-object, and our controls carry
// none of their own: it would take any widget for one of them.
template <typename T>
std::vector<T*> ChildrenOf(const QObject* parent, const QString& name = {}) {
  std::vector<T*> out;
  for (QObject* child : parent->findChildren<QObject*>())
    if (auto* typed = dynamic_cast<T*>(child); typed && (name.isEmpty() || child->objectName() == name))
      out.push_back(typed);
  return out;
}

// The first of them; Nil when there is none.
template <typename T>
T* ChildOf(const QObject* parent, const QString& name = {}) {
  const std::vector<T*> all = ChildrenOf<T>(parent, name);
  return all.empty() ? nullptr : all.front();
}

}  // namespace testsupport
