// A captured error: a procedure keeps a copy of the error it caught, cleans up
// with errors ignored, and raises it again with the place it happened written
// into the description ("L=<location> E=<number>").
#pragma once

#include "common/CxError.h"
#include "common/Variant.h"

#include <QString>
#include <cstdint>

class CxErrObj {
public:
    // Captures the exception being handled when created inside a catch block;
    // elsewhere it holds 0 and two empty texts.
    CxErrObj();
    explicit CxErrObj(const CxError &error);

    // Copies the exception being handled (a CxError as it is, any other as an
    // internal error 51); outside a catch block: 0 and two empty texts.
    void Capture();
    void Capture(const CxError &error);
    // Raises the captured number and source with "L=<location> E=<number>".
    [[noreturn]] void Raise(const QString &location) const;
    // The program keeps no "current error" beside the exception itself, so there
    // is nothing to clear; the captured values stay.
    void Clear() {}

    int32_t Number() const { return number_; }
    const QString &Description() const { return description_; }
    const QString &Source() const { return source_; }

    // "<major>.<minor>.<revision>.<module, 4 characters>.<handler>:<number>",
    // where a number among the component-defined errors is written as "x" and
    // its offset above -2147221504.
    QString FullErrorCode(const QString &moduleText, const QString &handlerText) const;
    // The same, without ".<handler>" for an empty handler and without any head
    // when both texts are empty.
    Variant ErrCode(const QString &moduleText, const QString &handlerText) const;

private:
    QString numberText() const;

    int32_t number_ = 0;
    QString description_;
    QString source_;
};
