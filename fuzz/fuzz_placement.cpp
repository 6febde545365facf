// SPDX-License-Identifier: MIT
#include "Placement.h"

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void broken(const char *what)
{
    std::fprintf(stderr, "fuzz_placement: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Inputs of every size are fed in; readPlacement must refuse exactly those shorter than
    // placementFileSize and accept all others.
    const QByteArrayView bytes(data, qsizetype(size));
    const std::optional<Placement> placement = readPlacement(bytes);
    if (!placement) {
        if (bytes.size() >= placementFileSize)
            broken("a file of 20 bytes or more was refused");
        return 0;
    }
    if (bytes.size() < placementFileSize)
        broken("a short file gave a placement");

    const QByteArray written = writePlacement(*placement);
    if (written.size() != placementFileSize)
        broken("the written file is not 20 bytes");
    // The four bounds come back byte for byte; the state only as one of its three values.
    if (QByteArrayView(written).first(16) != bytes.first(16))
        broken("the bounds changed on the way through");
    // Byte 16 holds the state; values 0 to 2 must come back as read and any other as 0.
    const auto state = quint8(bytes[16]);
    if (placement->state != (state <= 2 ? state : 0))
        broken("the state is not the low byte, or an unknown one did not become normal");
    // Writing and reading again must give the same placement, so the round trip settles after one
    // pass.
    if (readPlacement(written) != placement)
        broken("the written placement reads back differently");
    return 0;
}
