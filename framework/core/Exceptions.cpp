/*
 * Keeps the message both as QString and as UTF-8, so what() can return a pointer without
 * converting anything.
 */
#include "framework/core/Exceptions.h"

namespace fw {

RuntimeException::RuntimeException(QString message, int errorNumber)
    : message_(std::move(message)), errorNumber_(errorNumber), utf8_(message_.toStdString()) {}

RuntimeException::~RuntimeException() = default;

void RuntimeException::Message(const QString& m) {
  message_ = m;
  utf8_ = m.toStdString();
}

}  // namespace fw
