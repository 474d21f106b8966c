// The Data Manager's control: what its runs show (the caption, the bar of the
// folder's files, the bar of the file's rows) and the Stop button, over the
// windowless work of DataManager. The keyword list is kept hidden, as the
// runs only read it. The folder prompt is a QInputDialog; tests replace it.
#pragma once

#include "interview/studytools/DataManager.h"

#include <QWidget>
#include <functional>
#include <memory>

class DBClass;
class ProgressBarEx;
class QLabel;
class QListWidget;
class QPushButton;

class ImportExportXLS : public QWidget, private DataManagerView {
    Q_OBJECT

public:
    explicit ImportExportXLS(QWidget *parent = nullptr);
    ~ImportExportXLS() override;

    // The selected keyword; "" when none is.
    QString value() const;
    DBClass *DB() const { return work_.DB(); }
    // Keeps the session and refills the keyword list.
    void SetDB(DBClass *session);
    static QString FirstKeyword(const QString &name) { return DataManager::FirstKeyword(name); }
    void FillKeywordList();

    // The runs; each has the program's error handler.
    void ImportXLSData() { work_.ImportXLSData(); }
    void ImportCheck() { work_.ImportCheck(); }

    Q_INVOKABLE void DisableUI();

    DataManager &Work() { return work_; }
    QLabel *Caption() const { return caption_; }
    QWidget *BPane() const { return pane_; }
    ProgressBarEx *Progress() const { return progress_; }
    ProgressBarEx *ProgressBar2() const { return progress2_; }
    QPushButton *StopCmd() const { return stop_; }
    QListWidget *List() const { return list_; }

    // The folder prompt's input box: the answer, "" for Cancel.
    using InputBoxFunction = std::function<QString(QWidget *owner, const QString &prompt, const QString &title,
                                                   const QString &defaultAnswer)>;
    void SetInputBox(InputBoxFunction box);

signals:
    // A click in the keyword list.
    void Click();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    class Bar;

    // What the runs show and ask.
    DataManagerBar *FilesBar() override;
    DataManagerBar *RowsBar() override;
    void SetCaption(const QString &text) override;
    void Repaint() override;
    QString InputBox(const QString &prompt, const QString &title, const QString &defaultAnswer) override;

    void StopCmd_Click();
    void UserControl_Resize();
    void UserControl_AmbientChanged();

    DataManager work_;
    QLabel *caption_;
    QWidget *pane_;
    ProgressBarEx *progress_;
    ProgressBarEx *progress2_;
    QPushButton *stop_;
    QListWidget *list_;
    std::unique_ptr<Bar> filesBar_;
    std::unique_ptr<Bar> rowsBar_;
    InputBoxFunction inputBox_;
};
