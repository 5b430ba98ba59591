#pragma once
#include <exception>

// Thrown to end an event handler quietly: the application swallows it, so neither the exception
// handler nor the user ever hears of it.
class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};
