/*
 * Words a failure in English from its kind and subject; the message-only constructor leaves kind
 * Other and subject empty.
 */
#include "platform/errors.h"

#include <utility>

namespace orvanta {
namespace {

std::string EnglishMessage(ErrorKind kind, const std::string& subject) {
  switch (kind) {
    case ErrorKind::NotADate:
      return "'" + subject + "' is not a valid date";
    case ErrorKind::CannotWrite:
      return "Unable to write to " + subject;
    case ErrorKind::Other:
      break;
  }
  return subject;
}

}  // namespace

Exception::Exception(std::string message) : message_(std::move(message)) {}

// message_ is declared before subject_, so EnglishMessage reads subject before the move takes it.
Exception::Exception(ErrorKind kind, std::string subject)
    : message_(EnglishMessage(kind, subject)), kind_(kind), subject_(std::move(subject)) {}

}  // namespace orvanta
