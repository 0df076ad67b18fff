#pragma once
// The selective painter's own exceptions: its masks or its layer images are not there when an
// operation needs them. Thrown by the painter's t-methods; the window catches std::exception.
#include <exception>

class CSePa_ExceptionMasksNotAvailable : public std::exception {
public:
    const char* what() const noexcept override { return "System error: Masks are not available."; }
};

class CSePa_ExceptionImagesNotAvailable : public std::exception {
public:
    const char* what() const noexcept override { return "System error: Images are not available."; }
};
