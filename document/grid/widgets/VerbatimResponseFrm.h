// The modal dialog that takes an answer in the respondent's words: the question
// above a multi-line box holding the row's note one entry a line, the caret
// after the asked entry's ":" with its old answer selected. Close (or Ctrl+Enter)
// keeps the text, Cancel (or Esc) drops it; while an answer is required, Close
// waits for one. It opens where it was last closed (settings section
// "VerbatimResponse").
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class VerbatimResponseFrm : public QDialog {
    Q_OBJECT
public:
    explicit VerbatimResponseFrm(QWidget *parent = nullptr);
    // The unload: the placement is saved.
    ~VerbatimResponseFrm() override;

    // The text (lines separated by CR LF), the caret's position in it counted
    // from 0, and whether an answer is required.
    void Init(const QString &text, int16_t position, bool required);
    // The question, then the question and the box laid out again.
    void SetPrompt(const QString &text);
    void LayoutPrompt();

    bool IsCancelled() const { return mCancelled; }
    bool IsResponseRequired() const { return mResponseRequired; }
    void setIsResponseRequired(bool on);
    // The box's text, lines separated by CR LF.
    QString Text() const;
    Q_INVOKABLE void DisableUI();

    QLabel *PromptLabel() const { return mPrompt; }
    QPlainTextEdit *AnswerBox() const { return mResponse; }
    QPushButton *CloseButton() const { return mClose; }
    QPushButton *CancelButton() const { return mCancel; }

    // Esc and the window's close box are Cancel.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void updateClose();
    void arrange();

    QLabel *mPrompt = nullptr;
    QPlainTextEdit *mResponse = nullptr;
    QLabel *mHint = nullptr;
    QPushButton *mClose = nullptr;
    QPushButton *mCancel = nullptr;
    bool mCancelled = true;
    bool mResponseRequired = false;
};
