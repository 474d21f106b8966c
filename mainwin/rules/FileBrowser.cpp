// The document history's cursor moves and cuts; see FileBrowser.h.
#include "mainwin/rules/FileBrowser.h"

#include "common/diagnostics/WER.h"

#include <cmath>

void FileBrowser::Clear()
{
    // The placeholder at index 0 keeps both lists non-empty, so count() is 0 here and reading
    // ids_[cursor_] in Add stays in range.
    names_ = {QString()};
    ids_ = {0};
    cursor_ = 0;
}

void FileBrowser::cutAfter(int16_t index)
{
    // One more than the index stays because the placeholder takes a slot; both lists are cut alike
    // so that an index means the same entry in each.
    names_.resize(index + 1);
    ids_.resize(index + 1);
}

void FileBrowser::Add(const QString &name, int32_t id)
{
    if (name.isEmpty()) {
        if (cursor_ <= count()) {
            cutAfter(cursor_);
            cursor_ = static_cast<int16_t>(count() + 1);
        }
        return;
    }
    // After a document without an entry the cursor is at count + 1; it steps back first, since
    // ids_[cursor_] would otherwise read past the end.
    if (cursor_ > count())
        cursor_ = count();
    if (ids_[cursor_] == id)
        return;
    cutAfter(cursor_);
    if (count() == kMaxEntries) {
        // Full: the oldest entry makes room, so the cursor stays on the last one.
        names_.remove(1);
        ids_.remove(1);
        --cursor_;
    }
    names_.append(name);
    ids_.append(id);
    ++cursor_;
}

QString FileBrowser::Doc(int16_t index) const
{
    if (index < 0 || index > count())
        return QString();
    return names_[index];
}

int32_t FileBrowser::id(int16_t index) const
{
    if (index < 0 || index > count())
        return -1;
    return ids_[index];
}

void FileBrowser::setCursor(int16_t index)
{
    if (index <= 0)
        index = 0;
    WER::ReportAssert(index <= count(), QStringLiteral("FB8978979"));
    cursor_ = index;
}

int16_t FileBrowser::Offset(int16_t n) const
{
    const double half = n / 2.0;
    double start = 0;
    // With 10 entries and n = 4, cursor 5 gives 5 - 2 + 1 = 4 (window 4 to 7); cursor 9 has fewer
    // than two entries after it, so the start is 10 - 4 + 1 = 7.
    if (half > count() - cursor_)
        start = count() - n + 1;
    else
        start = std::nearbyint(cursor_ - half + 1); // halves to the even neighbour
    return static_cast<int16_t>(start < 1 ? 1 : start);
}
