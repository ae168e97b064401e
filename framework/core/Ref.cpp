/*
 * Raises the exception behind Ref's nil check, naming the type as typeid does.
 */
#include "framework/core/Ref.h"

#include "framework/core/Exceptions.h"

namespace fw {

Object::~Object() = default;

void ThrowNilObject(const char* what) {
  throw NilObjectException(QStringLiteral("Nil object: %1").arg(QLatin1String(what)));
}

}  // namespace fw
