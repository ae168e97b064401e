#pragma once
// The framework's exceptions. Every one is a RuntimeException with a Message
// and an ErrorNumber; callers catch the kind they can handle, and the
// application's barrier reports the rest to UnhandledException.

#include <QString>
#include <exception>
#include <string>

namespace fw {

class RuntimeException : public std::exception {
 public:
  explicit RuntimeException(QString message = {}, int errorNumber = 0);
  ~RuntimeException() override;

  const QString& Message() const { return message_; }
  void Message(const QString& m);
  int ErrorNumber() const { return errorNumber_; }
  void ErrorNumber(int n) { errorNumber_ = n; }
  // The class name, as shown in reports ("NilObjectException").
  virtual const char* TypeName() const { return "RuntimeException"; }
  const char* what() const noexcept override { return utf8_.c_str(); }

 private:
  QString message_;
  int errorNumber_ = 0;
  std::string utf8_;
};

#define FW_DECLARE_EXCEPTION(Name)                                           \
  class Name : public RuntimeException {                                     \
   public:                                                                   \
    using RuntimeException::RuntimeException;                                \
    const char* TypeName() const override { return #Name; }                  \
  };

FW_DECLARE_EXCEPTION(NilObjectException)
FW_DECLARE_EXCEPTION(OutOfBoundsException)
FW_DECLARE_EXCEPTION(KeyNotFoundException)
FW_DECLARE_EXCEPTION(InvalidArgumentException)
FW_DECLARE_EXCEPTION(TypeMismatchException)
FW_DECLARE_EXCEPTION(UnsupportedOperationException)
FW_DECLARE_EXCEPTION(UnsupportedFormatException)
FW_DECLARE_EXCEPTION(JSONException)
FW_DECLARE_EXCEPTION(XMLException)
FW_DECLARE_EXCEPTION(IOException)
FW_DECLARE_EXCEPTION(DatabaseException)
FW_DECLARE_EXCEPTION(NetworkException)

#undef FW_DECLARE_EXCEPTION

}  // namespace fw
