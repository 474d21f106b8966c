// The one exception type of the system: an error number, the source that raised
// it and its description, as the runtime and the database engine report them.
#pragma once

#include <QString>
#include <cstdint>
#include <exception>
#include <string>

class CxError : public std::exception {
public:
    // An empty description takes the runtime's standard text for the number;
    // an empty source takes the program's own name.
    explicit CxError(int32_t number, QString description = {}, QString source = {});

    int32_t Number() const noexcept { return number_; }
    const QString &Description() const noexcept { return description_; }
    const QString &Source() const noexcept { return source_; }

    const char *what() const noexcept override { return what_.c_str(); }

    // The runtime's standard description of an error number ("Subscript out of
    // range" for 9 ...), or "Application-defined or object-defined error".
    static QString StandardDescription(int32_t number);
    static QString DefaultSource();

private:
    int32_t number_;
    QString description_;
    QString source_;
    std::string what_;
};

// Runtime error numbers raised by the system's own code.
namespace CxErr {
constexpr int32_t InvalidProcedureCall = 5;
constexpr int32_t Overflow = 6;
constexpr int32_t SubscriptOutOfRange = 9;
constexpr int32_t DivisionByZero = 11;
constexpr int32_t TypeMismatch = 13;
constexpr int32_t BadFileNameOrNumber = 52;
constexpr int32_t FileNotFound = 53;
constexpr int32_t BadFileMode = 54;
constexpr int32_t FileAlreadyOpen = 55;
constexpr int32_t DeviceIOError = 57;
constexpr int32_t FileAlreadyExists = 58;
constexpr int32_t DiskFull = 61;
constexpr int32_t InputPastEndOfFile = 62;
constexpr int32_t PermissionDenied = 70;
constexpr int32_t PathFileAccessError = 75;
constexpr int32_t PathNotFound = 76;
constexpr int32_t ObjectNotSet = 91;
constexpr int32_t InvalidUseOfNull = 94;
constexpr int32_t InvalidPropertyValue = 380;
constexpr int32_t ObjectRequired = 424;
constexpr int32_t CannotCreateObject = 429;
constexpr int32_t NoSuchMember = 438;
constexpr int32_t FileOrDllNotFound = 48;
constexpr int32_t DllEntryNotFound = 453;
constexpr int32_t DuplicateKey = 457;
} // namespace CxErr
