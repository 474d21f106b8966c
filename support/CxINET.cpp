// One fetch through the transfer control and the failure code it ends with.
#include "support/CxINET.h"

#include "common/CxError.h"
#include "common/InternetTransfer.h"
#include "common/WebAddresses.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "support/UpdateReply.h"

#include <limits>

namespace {

// Runs a fetch on the transfer control given to Init and sorts its outcome into a status, an error
// code and texts kept in the object. OpenURL wraps openUrl, which checks in a fixed order: an
// error thrown by the transfer, the control's response code, then the HTTP status line from the
// headers. The first check that fails sets errCode_ and ends the fetch. Some failures still return
// the text received, so callers judge by the error code and not by whether the result is empty.
const QString kCxINETModule = QStringLiteral("CxINET");
// Shared by the getter and the setter of the timeout, which also report under one name.
constexpr int32_t kProcCxinetTimeOut = 56301;
constexpr int32_t kProcCxinetOpenURL = 56302;
constexpr int32_t kProcCxinetGetHeader = 56303;

// Asked before a number is narrowed to the 16-bit errCode_. Without it a large number would wrap
// into a different code: 70000 would become 4464.
bool cxinetFits16Bits(int32_t number)
{
    return number >= std::numeric_limits<int16_t>::min() && number <= std::numeric_limits<int16_t>::max();
}

// Macros and placeholders made into the address, the scheme kept. An address
// holding a "<" that is no placeholder is passed on as it is, so that a
// mistyped setting ends as a failed fetch rather than a failed assertion.
QString cxinetExpandAddress(const QString &address)
{
    if (Win32API::HoldsUnknownUrlPlaceholder(address))
        return address;
    return Win32API::ExpandUrlMacros(address, true);
}

} // namespace

void CxINET::Init(InternetTransfer *control)
{
    // Comes before any other call. Null is accepted, but the other methods then assert and give
    // back zero or empty values.
    inet_ = control;
    if (inet_)
        inet_->SetAccess(InternetTransfer::AccessType::SystemDefault);
}

int16_t CxINET::RequestTimeOut() const
{
    int16_t seconds = 0;
    DebugMod::RunWithHandler(kProcCxinetTimeOut, kCxINETModule, QStringLiteral("RequestTimeOut"), [&] {
        WER::ReportAssert(inet_ != nullptr, QStringLiteral("CXI9283983"));
        if (inet_)
            seconds = static_cast<int16_t>(inet_->RequestTimeout());
    });
    return seconds;
}

void CxINET::SetRequestTimeOut(int16_t seconds)
{
    DebugMod::RunWithHandler(kProcCxinetTimeOut, kCxINETModule, QStringLiteral("RequestTimeOut"), [&] {
        WER::ReportAssert(inet_ != nullptr, QStringLiteral("CXI9283983"));
        if (inet_)
            inet_->SetRequestTimeout(seconds);
    });
}

QString CxINET::OpenURL(const QString &address)
{
    QString received;
    DebugMod::RunWithHandler(kProcCxinetOpenURL, kCxINETModule, QStringLiteral("OpenURL"),
                             [&] { received = openUrl(address); });
    return received;
}

QString CxINET::openUrl(const QString &address)
{
    // Cleared before the check for a control, so no result of an earlier fetch survives; without a
    // control the call returns empty text with errCode_ 0.
    status_ = 0;
    errCode_ = 0;
    errMsg_.clear();
    statusMsg_.clear();
    WER::ReportAssert(inet_ != nullptr, QStringLiteral("CXI9283983"));
    if (!inet_)
        return QString();

    // A fetch always starts on an idle control.
    while (inet_->StillExecuting()) {
        // Cancelling may not take effect at once, so events are handled between attempts until the
        // control reports that it is idle.
        inet_->Cancel();
        DebugMod::SafeDoEvents();
    }
    inet_->SetAccess(InternetTransfer::AccessType::SystemDefault);
    // Undoes the Https choice an earlier fetch may have left on the control.
    inet_->SetProtocol(InternetTransfer::Protocol::Default);
    WER::ReportAssert(inet_->Access() == InternetTransfer::AccessType::SystemDefault &&
                          inet_->ProtocolInUse() == InternetTransfer::Protocol::Default,
                      QStringLiteral("CXI87872387"));
    // Looks at the address as given, before macros are expanded, and the comparison is
    // case-sensitive.
    if (address.startsWith(QLatin1String("https://")))
        inet_->SetProtocol(InternetTransfer::Protocol::Https);
    DebugMod::SafeDoEvents();
    const QString url = cxinetExpandAddress(address);

    // Failures of the transfer itself carry large numbers and are dropped here:
    // what arrived, if anything, decides below.
    bool failed = false;
    int32_t failure = 0;
    QString failureText;
    QString received;
    try {
        received = inet_->OpenUrl(url);
    } catch (const CxError &error) {
        received.clear();
        // A number outside 16 bits leaves failed false, and the fetch goes on to the response code
        // and the headers.
        if (cxinetFits16Bits(error.Number())) {
            failed = true;
            failure = error.Number();
            failureText = error.Description();
        }
    }
    if (failed && received.isEmpty()) {
        errCode_ = static_cast<int16_t>(failure);
        errMsg_ = failureText + QStringLiteral("-132");
        inet_->Cancel();
        return QString();
    }

    DebugMod::SafeDoEvents();
    WER::ReportAssert(!inet_->StillExecuting(), QStringLiteral("US878237"));
    DebugMod::SafeDoEvents();

    if (const int response = inet_->ResponseCode(); response != 0) {
        // Stored negated, to stay apart from positive codes: 12029 becomes -12029. A value that
        // does not fit, such as 40000, is stored as -32768.
        errCode_ = static_cast<int16_t>(cxinetFits16Bits(-response) ? -response : std::numeric_limits<int16_t>::min());
        errMsg_ = inet_->ResponseInfo();
        inet_->Cancel();
        return received;
    }

    failed = false;
    QString headers;
    try {
        // An empty name asks for the whole header block, whose status line is parsed below. An
        // error with a large number is dropped, leaving headers empty.
        headers = inet_->GetHeader(QString());
    } catch (const CxError &error) {
        if (cxinetFits16Bits(error.Number())) {
            failed = true;
            failure = error.Number();
            failureText = error.Description();
        }
    }
    if (failed) {
        errCode_ = static_cast<int16_t>(failure);
        errMsg_ = failureText + QStringLiteral(" (-65)");
        inet_->Cancel();
        return received;
    }

    if (!headers.isEmpty()) {
        QString statusText;
        Internet::ParseStatusLine(headers, status_, statusText);
        // Nothing but 200 passes: a 404, but also a 204, ends as kErrStatusNotOK, with any body
        // still returned.
        if (status_ != 200) {
            errCode_ = kErrStatusNotOK;
            errMsg_ = statusText;
            statusMsg_ = statusText;
            inet_->Cancel();
            return received;
        }
    } else if (received.isEmpty()) {
        // Neither headers nor body arrived. A body without headers counts as success, with status_
        // left at 0.
        errCode_ = kErrNothingReceived;
        errMsg_ = QStringLiteral("Cannot connect (2233)");
    }
    return received;
}

QString CxINET::GetHeader(const QString &name)
{
    QString value;
    DebugMod::RunWithHandler(kProcCxinetGetHeader, kCxINETModule, QStringLiteral("GetHeader"), [&] {
        // Replaces the error left by OpenURL, so read that one first; status_ and statusMsg_ are
        // kept.
        errCode_ = 0;
        errMsg_.clear();
        WER::ReportAssert(inet_ != nullptr, QStringLiteral("CXI9283983"));
        if (!inet_)
            return;
        try {
            value = inet_->GetHeader(name);
        } catch (const CxError &error) {
            // For a number outside 16 bits errCode_ stays 0, and errMsg_ alone tells of the
            // failure.
            if (cxinetFits16Bits(error.Number()))
                errCode_ = static_cast<int16_t>(error.Number());
            errMsg_ = error.Description();
            value.clear();
        }
    });
    return value;
}
