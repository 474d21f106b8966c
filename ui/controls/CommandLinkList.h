// A vertical list of command links: one link per item of MainInstructions ("|"
// between items), each with the matching item of SecondaryInstructions as its
// second line. Clicking a link raises Click with its 0-based index.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAbstractButton;
class QCommandLinkButton;

class CommandLinkList : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString MainInstructions READ MainInstructions WRITE SetMainInstructions)
    Q_PROPERTY(QString SecondaryInstructions READ SecondaryInstructions WRITE SetSecondaryInstructions)

public:
    explicit CommandLinkList(QWidget *parent = nullptr);

    QString MainInstructions() const;
    // Shows exactly as many links as the text has items.
    void SetMainInstructions(const QString &texts);
    QString SecondaryInstructions() const;
    // Missing items give an empty second line.
    void SetSecondaryInstructions(const QString &texts);
    // Both lists at once, for items that may themselves hold "|".
    void SetLinks(const QStringList &mainTexts, const QStringList &secondLines);

    // Clears the hover highlight of every link.
    void HideButtons();
    Q_INVOKABLE void DisableUI();

    int LinkCount() const;
    // The link of that index (tests drive it like a user); null outside the list.
    QAbstractButton *Link(int index) const;

signals:
    void Click(int index);

private:
    QStringList mainTexts_;
    QStringList secondLines_;
    QList<QCommandLinkButton *> links_;
};
