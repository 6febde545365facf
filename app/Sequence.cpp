// SPDX-License-Identifier: MIT
#include "Sequence.h"

#include "Failure.h"

bool runSequence(const std::vector<SequenceStep> &steps, const std::function<void(const QString &)> &report)
{
    bool failed = false;
    for (const SequenceStep &step : steps) {
        if (failed && !step.runsAfterFailure)
            continue;
        try {
            step.run();
        } catch (...) {
            // Only the first failure is told.
            if (!failed)
                report(currentFailureMessage());
            failed = true;
        }
    }
    return !failed;
}
