#pragma once
// The two exceptions of the Helper types: a failed buffer-file run and a missing or invalid buffer.
#include <exception>

namespace Helper {

class CExceptionIOFailure : public std::exception {
public:
    const char* what() const noexcept override { return "System error: Failure during IO process detected."; }
};

class CExceptionInvalidParameter : public std::exception {
public:
    const char* what() const noexcept override { return "System error: Invalid parameter detected."; }
};

}  // namespace Helper
