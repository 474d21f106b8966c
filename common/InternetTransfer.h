// The internet transfer control: what performs one synchronous GET for the
// program's internet access (support/CxINET.h). The window that fetches owns
// one; the real one speaks HTTP through Qt's network stack (support/), and the
// test harness installs a maker whose controls fail at once, so that no test
// reaches a network unless it asks for the real control itself.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class InternetTransfer {
public:
    // Through the system's proxy and connection settings, or straight out.
    enum class AccessType { SystemDefault, Direct };
    enum class Protocol { Default, Https };

    virtual ~InternetTransfer() = default;

    virtual AccessType Access() const = 0;
    virtual void SetAccess(AccessType access) = 0;
    virtual Protocol ProtocolInUse() const = 0;
    virtual void SetProtocol(Protocol protocol) = 0;
    // Seconds a request may take; 0 or less leaves it to the transfer itself.
    virtual int RequestTimeout() const = 0;
    virtual void SetRequestTimeout(int seconds) = 0;

    // True while a request is under way (a fetch waits on the GUI thread, so
    // code run by its events may find the control busy).
    virtual bool StillExecuting() const = 0;
    // Ends the request under way, if any, as a failed transfer: StillExecuting
    // is false once it returns.
    virtual void Cancel() = 0;

    // One GET of the address: the content received, as text. Raises CxError
    // when nothing usable arrived: failures of the transfer itself (address,
    // connection, time-out) carry numbers above 32767, failures of the control
    // (it cannot be used at all) small ones.
    virtual QString OpenUrl(const QString &address) = 0;
    // A header of the last response by name; an empty name gives the whole
    // block, "HTTP/1.1 <status> <reason>" and each header line, CR LF ended.
    // "" for a response that had none.
    virtual QString GetHeader(const QString &name) = 0;
    // A failure the control reported after a response had begun (the
    // connection lost before the content was complete), 0 when none, and its text.
    virtual int ResponseCode() const = 0;
    virtual QString ResponseInfo() const = 0;
};

namespace Internet {

using TransferMaker = std::function<std::unique_ptr<InternetTransfer>()>;
// Installs the maker of every new transfer control (an empty one restores the
// real control) and returns the previous one.
TransferMaker SetTransferMaker(TransferMaker maker);
// The installed maker, empty when the real control is to be made.
const TransferMaker &InstalledTransferMaker();

// Numbers of the transfer failures that the controls raise.
constexpr int32_t kErrTransferFailed = 35750; // address, connection or protocol
constexpr int32_t kErrRequestTimedOut = 35761;
// The control cannot be used: no transfer is possible at all.
constexpr int32_t kErrTransferUnavailable = 429;

} // namespace Internet
