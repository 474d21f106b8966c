// The two lists of the retention-factors window: the food groups of the shared
// profiles (RFGroups) and the processes of one group (RFProcess), each a list
// box that fills the control.
#pragma once

#include <QWidget>
#include <cstdint>

class QListWidget;

// One entry per run of consecutive profiles with the same food group, so a
// group whose profiles are split by another group's is listed again.
class RFGroups : public QWidget {
    Q_OBJECT
public:
    explicit RFGroups(QWidget *parent = nullptr);
    // Fills the list from the shared server's profiles; empty without the server.
    void ReadProperties();
    // The selected group; "" when none.
    QString Text() const;
    // Selects the first group of that name (any case), or none.
    void setText(const QString &text);
    QListWidget *List() const { return mList; }
    Q_INVOKABLE void DisableUI();

signals:
    // The selection changed, by the user or by setText.
    void Click();

private:
    QListWidget *mList = nullptr;
};

// The processes of one food group, each with its profile id, and "No Retention
// Factor" (-1) at the end. A selection made by code is not announced.
class RFProcess : public QWidget {
    Q_OBJECT
public:
    explicit RFProcess(QWidget *parent = nullptr);
    void setRFGroup(const QString &group);
    // The selected entry's profile id; -1 when none is selected.
    int32_t RetentionFactorID() const;
    void setRetentionFactorID(int32_t id);
    QListWidget *List() const { return mList; }
    Q_INVOKABLE void DisableUI();

signals:
    // The user selected an entry.
    void Click();

private:
    QListWidget *mList = nullptr;
    bool mBusy = false;
};
