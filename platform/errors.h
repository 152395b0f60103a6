// Exception carries a user-facing message; EConvertError marks a text that is
// not a valid date. Neither logs anything or knows how it will be shown.
#pragma once

#include <exception>
#include <string>

namespace orvanta {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message);
  const std::string& message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace orvanta
