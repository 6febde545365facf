// SPDX-License-Identifier: MIT
// Must not compile: the state files are read and written without widgets.
#include <QListView>
