// Error classes of the program: one family. Every error a handler or a
// program can report carries a message in the user's language (German as
// written, base/text.h) that is shown as it stands.
#pragma once

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A text that is not a number of the expected kind.
class EConvertError : public Exception {
public:
    using Exception::Exception;
    static EConvertError KeinGleitkommawert(const std::string& text);
    static EConvertError KeinIntegerwert(const std::string& text);
};

// An invalid floating-point operation, such as turning NaN into a clock text.
class EInvalidOp : public Exception {
public:
    EInvalidOp();
};

// An index outside a list or table.
class EListError : public Exception {
public:
    explicit EListError(long index);
};
