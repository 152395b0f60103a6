#include "platform/errors.h"

#include <utility>

namespace orvanta {

Exception::Exception(std::string message) : message_(std::move(message)) {}

}  // namespace orvanta
