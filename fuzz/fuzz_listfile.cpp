// SPDX-License-Identifier: MIT
#include "EntryListModel.h"
#include "ListFile.h"

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void broken(const char *what)
{
    std::fprintf(stderr, "fuzz_listfile: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    ListFileContent content = readListFile(bytes.toByteArray());
    if (content.complete != !bytes.contains('\0'))
        broken("completeness does not follow the NUL");
    for (qsizetype i = 0; i < content.entries.size(); ++i) {
        const QByteArrayView entry = content.entries.at(i);
        if (entry.contains('\r') || entry.contains('\n') || entry.contains('\0'))
            broken("an entry holds a line break or a NUL");
    }

    // Saving what was read and reading it again gives the same list.
    const QByteArray written = writeListFile(content.entries);
    const ListFileContent again = readListFile(written);
    if (!again.complete || !(again.entries == content.entries))
        broken("the written list reads back differently");
    if (writeListFile(again.entries) != written)
        broken("writing the list again changes the file");

    // The list shows every entry decoded, as the page does; a byte never
    // becomes more than one UTF-16 unit.
    EntryListModel model;
    model.setEntries(content.entries);
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.data(model.index(row)).toString().size() > content.entries.at(row).size())
            broken("an entry decoded to more characters than it has bytes");
    return 0;
}
