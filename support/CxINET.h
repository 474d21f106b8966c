// The program's internet access: one GET of an address through a transfer
// control (common/InternetTransfer.h), every way it can fail folded into one
// code and one message a window can show. Success is a response of status 200,
// or content with no header block at all:
//   the transfer itself raised a small-numbered error and nothing arrived:
//     that number, its description + "-132";
//   the control reported a failure after the response began: minus its code;
//   reading the headers raised: that number, its description + " (-65)";
//   a status other than 200: 1091 with the status text;
//   nothing at all arrived (no connection, no host, time-out): 1092.
#pragma once

#include <QString>
#include <cstdint>

class InternetTransfer;

class CxINET {
public:
    static constexpr int16_t kErrStatusNotOK = 1091;
    static constexpr int16_t kErrNothingReceived = 1092;

    // Holds the control (owned by the window that hosts it) and lets the
    // system's proxy and connection settings apply. Comes before the rest.
    void Init(InternetTransfer *control);

    int16_t RequestTimeOut() const;
    void SetRequestTimeOut(int16_t seconds);

    // The text received, also when a failure code is set.
    QString OpenURL(const QString &address);
    // One header of the last response as the control reports it; "" and the
    // failure in ErrCode and ErrMsg when the control raises.
    QString GetHeader(const QString &name);

    int16_t ErrCode() const { return errCode_; }
    QString ErrMsg() const { return errMsg_; }
    int16_t Status() const { return status_; }
    QString StatusMsg() const { return statusMsg_; }

private:
    QString openUrl(const QString &address);

    InternetTransfer *inet_ = nullptr;
    int16_t status_ = 0;
    QString statusMsg_;
    int16_t errCode_ = 0;
    QString errMsg_;
};
