// The upload form that would send a web database's file to a server and tell
// its web service. Nothing opens it, and no transfer client is built: its one
// operation makes a fatal report and, where the report returns, sends nothing.
#pragma once

#include <QWidget>

class PublishFileFrm : public QWidget {
    Q_OBJECT
public:
    PublishFileFrm();
    ~PublishFileFrm() override;

    // The upload of the file at fname; false, as nothing is ever sent.
    bool PublishFile(const QString &fname);

    Q_INVOKABLE void DisableUI();
};
