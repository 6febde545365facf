// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class ListPage;
class TEntryListBox;

// The page's own buttons, as the window runs them: a list's keys for them run
// the same handlers, with their questions and rules.
struct ListButtons {
    std::function<void()> add;
    std::function<void()> edit;
    std::function<void()> del;
    std::function<void()> copy;
    std::function<void()> up;
    std::function<void()> down;
};

// What a list offers beyond its page's buttons: the keys people expect of a
// list and a right-click menu that shows them, a double-click that copies an
// entry, a drop that moves the selected ones and Enter in its filter. The
// moves are greyed while the list is filtered. A failure in any of them
// reaches the exception box, as in a handler.
void connectListGestures(TEntryListBox &list, ListPage &page, const ListButtons &buttons);
