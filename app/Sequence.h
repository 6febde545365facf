// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>
#include <vector>

struct SequenceStep {
    QString name;
    std::function<void()> run;
};

// Runs the steps in order. The first failure ends the run there and is handed
// to report; the later steps are skipped. Returns whether every step ran.
bool runSequence(const std::vector<SequenceStep> &steps, const std::function<void(const QString &)> &report);
