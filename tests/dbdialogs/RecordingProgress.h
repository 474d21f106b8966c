// A progress sink that keeps what the work told it.
#pragma once

#include "dbdialogs/DatabaseCompaction.h"

#include <QStringList>

class RecordingProgress : public CompactionProgress {
public:
    void SetMax(int32_t maximum) override { max = maximum; }
    void Increment() override { ++value; }
    void SetActionName(const QString &name) override
    {
        if (!name.isEmpty())
            actions << name;
    }
    int32_t max = 0;
    int32_t value = 0;
    QStringList actions;
};
