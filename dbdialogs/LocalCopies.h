// Local copies of data-source foods: every data-source food that a document of
// the open database uses becomes a document of the database named after it
// with " *", mapped to the food, and every use is pointed at that copy. The
// window shows the progress and offers the stop through LocalCopiesProgress.
#pragma once

#include <QString>
#include <cstdint>

class DatabaseControl;

class LocalCopiesProgress {
public:
    virtual ~LocalCopiesProgress() = default;
    virtual void Show() {}
    virtual void Start(int maximum) { (void)maximum; }
    // After each pair: the place to repaint and let the user's events run.
    virtual void Increment() {}
    virtual void Hide() {}
    // The user asked to stop; the process ends before the next pair.
    virtual bool IsStopped() { return false; }
};

namespace LocalCopies {

struct Outcome {
    int created = 0;
    bool stopped = false;
    // False when the template or the folder was missing (already reported).
    bool ran = false;
};

// Makes the copies with the page's current choices. folderId -1 with a
// non-blank folderText creates that folder first; folderId comes back as used.
// Errors of the choices and failed saves are reported in boxes.
Outcome CreateLocalCopies(DatabaseControl &control, int32_t templateId, int32_t &folderId, const QString &folderText,
                          LocalCopiesProgress &progress);

// The whole command after the user's Yes: the special-database refusal, the
// process and the closing report. Answers the copies made.
int RunCommand(DatabaseControl &control, int32_t templateId, int32_t &folderId, const QString &folderText,
               LocalCopiesProgress &progress);

// The closing report for n copies made.
QString ReportText(int created);

// The question asked before anything is made.
QString ConfirmationText();

} // namespace LocalCopies
