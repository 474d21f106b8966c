// Key filters behind every numeric entry box and grid cell, what a paste into
// such a box keeps by the box's own typed-character rule, and the creation of a
// text file that asks to retry when the file cannot be made.
#pragma once

#include <QFile>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace GlobalX {

// Number boxes: digits, Backspace, Escape, Enter and one "." or ",". Word values:
// beginnings of "YES" and "NO" (with traceValues also "TRACE", "MOE", "Contaminant").
bool IsNumericKeyAllowed(int16_t keyCode, const QString &currentText, bool wordValues, bool traceValues);
bool IsDigitKey(int16_t keyCode);

// A box's rule for a typed character: whether the box takes it, given the text
// the box holds at that moment.
using TypedCharacterRule = std::function<bool(int16_t character, const QString &text)>;

// What a paste of that text into a box with the caret between before and after
// (its text either side, a selection already gone) keeps: the characters the
// rule takes when they are typed there one after another, each asked with the
// text as typing them would have left it. Line ends, tabs and other control
// characters type no text and are never kept.
QString TypedPartOf(const QString &pasted, const QString &before, const QString &after,
                    const TypedCharacterRule &takes);

// A new text file written in Windows-1252, as the tab-separated label files are.
class AnsiTextFile {
public:
    explicit AnsiTextFile(std::unique_ptr<QFile> file);
    void Write(const QString &text);
    void WriteLine(const QString &text = {});
    // Flushes and closes; false when anything could not be written.
    bool Close();
    QString Path() const;

private:
    std::unique_ptr<QFile> file_;
    bool ok_ = true;
};

// Creates (or empties) the file in the folder. While that fails, asks
// "Unable to create file <name>: <reason>" with Retry and Cancel; nothing on Cancel.
std::unique_ptr<AnsiTextFile> CreateTextFile(const QString &folder, const QString &fileName);

} // namespace GlobalX
