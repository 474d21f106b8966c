// What a synchronisation run needs of the window it runs in: the task list, the
// progress bar, the window's showing and painting, the event pump through which
// the Cancel button is heard, the cancel flag and the closing messages. The
// "Updating Linked Data" window fills it; tests fill it with a recorder, so the
// runs need no window.
#pragma once

#include "common/MessageBoxes.h"
#include "common/diagnostics/DebugMod.h"

#include <QString>
#include <cstdint>

class LinkRunHost {
public:
    virtual ~LinkRunHost() = default;

    // ---- The task list: names separated by "|" ("&&" shows one ampersand);
    // StartTasks makes the first current, NextTask marks it done and moves on.
    virtual void SetTasks(const QString &labels) = 0;
    virtual void StartTasks() = 0;
    virtual void NextTask() = 0;

    // ---- The window
    virtual void ShowWindow() = 0;
    virtual void Repaint() = 0;
    virtual void HideWindow() = 0;

    // ---- The progress bar: rows done in the current step, hidden until a step
    // shows it.
    virtual void ShowProgress(bool visible) = 0;
    virtual void SetProgressMax(int32_t maximum) = 0;
    virtual int32_t ProgressMax() const = 0;
    virtual void SetProgressValue(int32_t value) = 0;
    virtual int32_t ProgressValue() const = 0;

    // ---- Events and cancel. DoEvents pumps once where the run pumps; the
    // Cancel button and closing the window set the flag meanwhile, and so does a
    // step that cannot go on. It raises 9999 when an error report or a forced
    // close began during the pump, which ends the run like any error.
    virtual void DoEvents() { DebugMod::SafeDoEvents(); }
    virtual bool IsCancelled() const = 0;
    virtual void SetCancelled(bool cancelled) = 0;

    // ---- The closing messages, and the error that ends a step.
    virtual void ErrorBox(const QString &text) { GlobalX::ErrorBox(text); }
    virtual void InformationBox(const QString &text, const QString &title) { GlobalX::InformationBox(text, title); }

    // How every run starts: its tasks listed, nothing cancelled, the progress
    // bar hidden, the window shown and painted, events let through, then the
    // first task marked.
    void BeginRun(const QString &taskLabels)
    {
        SetTasks(taskLabels);
        SetCancelled(false);
        ShowProgress(false);
        ShowWindow();
        Repaint();
        DoEvents();
        StartTasks();
    }
};
