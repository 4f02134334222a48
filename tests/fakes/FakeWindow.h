#pragma once

#include "commands/WindowHooks.h"

#include <functional>

#include <QList>
#include <QStringList>

// A window that records what the commands asked of it.
struct FakeWindow final : WindowHooks
{
    QList<bool> busy;
    QList<int> selected; // indexes, in order
    QList<int> modes; // the selection modes, alike
    int exports = 0;
    int finished = 0;
    QStringList progressTexts;
    // The answer to each report of long work; no cancel when unset.
    std::function<bool(const QString &format, qsizetype done, qsizetype total)> cancel;

    void busyCursor(bool on) override { busy.append(on); }
    void suspendTimeline(bool) override { }
    void processEvents() override { }
    void stopPlayback() override { }
    void clearPreview() override { }
    void selectObject(int index, int mode) override
    {
        selected.append(index);
        modes.append(mode);
    }
    void exportToDevice() override { ++exports; }
    void statusProgress(const QString &text) override { progressTexts.append(text); }
    bool workProgress(const QString &format, qsizetype done, qsizetype total, qint64) override
    {
        return cancel && cancel(format, done, total);
    }
    void workFinished() override { ++finished; }
};
