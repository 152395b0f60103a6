// Exception carries a user-facing message; EConvertError marks a text that is
// not a valid date. Neither logs anything or knows how it will be shown.
// Each also says what kind of failure it is and what it is about, so that
// the windows can word it in the user's language; the message is the
// program's own English.
#pragma once

#include <exception>
#include <string>

namespace orvanta {

enum class ErrorKind {
  Other,
  NotADate,     // subject: the text as the user typed it
  CannotWrite,  // subject: the file's name
};

class Exception : public std::exception {
 public:
  explicit Exception(std::string message);
  Exception(ErrorKind kind, std::string subject);
  const std::string& message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }
  ErrorKind kind() const noexcept { return kind_; }
  const std::string& subject() const noexcept { return subject_; }

 private:
  std::string message_;
  ErrorKind kind_ = ErrorKind::Other;
  std::string subject_;
};

// "'<text>' is not a valid date".
class EConvertError : public Exception {
 public:
  explicit EConvertError(std::string text) : Exception(ErrorKind::NotADate, std::move(text)) {}
};

// "Unable to write to <file name>".
class WriteError : public Exception {
 public:
  explicit WriteError(std::string fileName) : Exception(ErrorKind::CannotWrite, std::move(fileName)) {}
};

}  // namespace orvanta
