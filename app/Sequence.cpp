// SPDX-License-Identifier: MIT
#include "Sequence.h"

#include "Failure.h"

bool runSequence(const std::vector<SequenceStep> &steps, const std::function<void(const QString &)> &report)
{
    for (const SequenceStep &step : steps) {
        try {
            step.run();
        } catch (...) {
            // Called inside the catch block, while the exception the step threw is still being
            // handled.
            report(currentFailureMessage());
            return false;
        }
    }
    return true;
}
