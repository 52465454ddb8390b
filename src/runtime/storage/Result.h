#pragma once
/// The outcome of an operation that can fail for reasons outside the program (a missing file, a full disk, a
/// corrupt archive): a value, or a message that says what went wrong in words fit for a log.

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace runtime {

/// A failure on its way to becoming a `Result` or `Status` of any type.
struct Failure {
    std::string message;
};

template <class T> class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : error_(std::move(failure.message)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    /// The value; asking a failed result for it is a programming error.
    T& value()
    {
        requireValue();
        return *value_;
    }
    const T& value() const
    {
        requireValue();
        return *value_;
    }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }

    /// Empty when the result holds a value.
    const std::string& error() const { return error_; }

private:
    void requireValue() const
    {
        if (!value_) {
            throw std::logic_error("a failed result has no value: " + error_);
        }
    }

    std::optional<T> value_;
    std::string error_;
};

/// A result without a value: done, or failed with a message.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Failure failure) : failed_(true), error_(std::move(failure.message)) {}

    static Status success() { return {}; }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_; }

private:
    bool failed_ = false;
    std::string error_;
};

}  // namespace runtime
