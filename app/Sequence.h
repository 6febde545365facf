// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>
#include <vector>

struct SequenceStep {
    QString name;
    std::function<void()> run;
    // A step that reads no file and whose skipping would leave a wrong display.
    bool runsAfterFailure = false;
};

// Runs the steps in order. The first failure ends the run there and is handed
// to report; the later steps are skipped, but for those that run after a
// failure. Returns whether every step ran.
bool runSequence(const std::vector<SequenceStep> &steps, const std::function<void(const QString &)> &report);
