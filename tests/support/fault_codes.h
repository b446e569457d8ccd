#pragma once
// Checks that an error the fault layer injects reaches the FileError a piece of file work throws:
// its code is the errno, and its reason the system's words for it.

#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "platform/fault_layer.h"
#include "platform/files.h"

namespace pv::test {

// Fails each file operation of `run` in turn with `error`, `fresh` setting the files up again
// before every run. The operations whose FileError lost the error, one per line; empty when each
// failure carried it. An operation whose failure is no failure of the work (a folder's sync is
// best effort) is passed over, but at least one must fail.
inline std::string errorsNotCarried(const std::function<void()>& fresh,
                                    const std::function<void()>& run, int error) {
    fresh();
    std::uint64_t operations = 0;
    {
        FaultPlan plan;
        run();
        operations = plan.count();
    }
    std::string lost;
    int failures = 0;
    for (std::uint64_t k = 1; k <= operations; ++k) {
        fresh();
        FaultPlan plan;
        plan.failAt(k, error);
        const std::optional<FileError> failure = fileFailure(run);
        if (!failure)
            continue;
        ++failures;
        if (failure->code() != errnoCode(error) || failure->reason() != std::strerror(error))
            lost += plan.log().at(k - 1) + ": \"" + failure->reason() + "\" (" +
                    std::to_string(failure->code().value()) + ")\n";
    }
    return failures ? lost : "no operation failed\n";
}

}  // namespace pv::test
